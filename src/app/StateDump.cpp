#include "app/StateDump.h"

#include <fstream>

#include "bugs/Bug.h"
#include "dialogs/StatusLine.h"
#include "nursery/Crowd.h"
#include "platform/Clock.h"
#include "records/RecordJson.h"
#include "shop/SeedStorage.h"
#include "state/GameState.h"
#include "state/StateJson.h"
#include "ui/ModalScreen.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kHeldPlantSeed = 20;  // a ripe seed taken from the selected plant

nlohmann::json textJson(int id) {
  if (id == 0) {
    return nullptr;
  }
  return nlohmann::json{{"id", id}, {"text", utf8FromLatin1(TextService::instance().text(id))}};
}

// The seed the hand holds in the greenhouse or seed storage, with the place it comes from
// (-1 for a seed taken from the selected plant), or null.
nlohmann::json heldSeedJson(const GameState& state) {
  const PlayerBlock& player = state.player;
  const SeedRecord* seed = nullptr;
  const int place = storage::placeOf(player.heldObject);
  if (place >= 0 && static_cast<std::size_t>(place) < player.seeds.size()) {
    seed = &player.seeds[static_cast<std::size_t>(place)];
  } else if (player.heldObject == kHeldPlantSeed && state.selectedPot >= 0 &&
             static_cast<std::size_t>(state.selectedPot) < player.pots.size()) {
    seed = &player.pots[static_cast<std::size_t>(state.selectedPot)].crossSeed;
  }
  if (seed == nullptr || seed->occupied == 0) {
    return nullptr;
  }
  nlohmann::json held = seedToJson(*seed);
  held["place"] = place;
  return held;
}

// The nursery's visitors while it is shown: how many, where and what each is doing.
nlohmann::json visitorsJson(const GameState& state) {
  if (state.currentScreen() != SCREEN_NURSERY || !Crowd::exists()) {
    return nullptr;
  }
  const Crowd& crowd = Crowd::instance();
  nlohmann::json list = nlohmann::json::array();
  for (int index = 0; index < Crowd::kRecords; ++index) {
    const Visitor& visitor = crowd.visitor(index);
    if (!visitor.present) {
      continue;
    }
    list.push_back({{"index", index},
                    {"x", visitor.x},
                    {"y", visitor.y},
                    {"activity", visitor.activity},
                    {"action", visitor.current().type},
                    {"pose", visitor.pose},
                    {"facing", visitor.facing},
                    {"leaving", visitor.fadingOut},
                    {"thought", visitor.thoughtUntil != 0 ? visitor.thought : -1}});
  }
  return nlohmann::json{{"count", crowd.count()},
                        {"present", crowd.presentCount()},
                        {"shoppers", crowd.shopperCount()},
                        {"list", list}};
}

// What the player sees that is not saved: the hand and the seed in it, the selection, the
// status line, the open dialog, the bug and the nursery's visitors.
nlohmann::json runtimeJson(const GameState& state) {
  nlohmann::json runtime{{"held", state.player.heldObject}, {"selectedPot", state.selectedPot}};
  runtime["heldSeed"] = heldSeedJson(state);
  runtime["statusLine"] = textJson(StatusLine::instance().currentId());
  if (const ModalScreen* dialog = ModalScreen::innermost()) {
    const ModalDescription description = dialog->describe();
    runtime["dialog"] = nlohmann::json{{"kind", description.kind}, {"textId", description.textId}};
    if (description.subject >= 0) {
      runtime["dialog"]["subject"] = description.subject;
    }
  } else {
    runtime["dialog"] = nullptr;
  }
  if (Bug::exists() && Bug::instance().present()) {
    const Bug& bug = Bug::instance();
    runtime["bug"] = nlohmann::json{{"kind", bug.kind()},
                                    {"x", bug.x()},
                                    {"y", bug.y()},
                                    {"state", bug.state()},
                                    {"caught", bug.caught()}};
  } else {
    runtime["bug"] = nullptr;
  }
  runtime["visitors"] = visitorsJson(state);
  return runtime;
}

}  // namespace

nlohmann::json dumpLiveState(const GameState& state, const Clock& clock, std::uint64_t frame) {
  nlohmann::json dump = liveStateToJson(state);
  dump["frame"] = frame;
  dump["epochSeconds"] = static_cast<double>(clock.epochMillis()) / 1000.0;
  dump["runtime"] = runtimeJson(state);
  return dump;
}

bool writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
  std::ofstream file(path, std::ios::trunc);
  file << value.dump(2) << '\n';
  file.close();
  return !file.fail();
}

}  // namespace greenmoot
