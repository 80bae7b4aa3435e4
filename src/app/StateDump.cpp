#include "app/StateDump.h"

#include <fstream>

#include "bugs/Bug.h"
#include "dialogs/StatusLine.h"
#include "platform/Clock.h"
#include "records/RecordJson.h"
#include "state/GameState.h"
#include "state/StateJson.h"
#include "ui/ModalScreen.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

nlohmann::json textJson(int id) {
  if (id == 0) {
    return nullptr;
  }
  return nlohmann::json{{"id", id}, {"text", utf8FromLatin1(TextService::instance().text(id))}};
}

// What the player sees that is not saved: the hand, the selection, the status line, the
// open dialog and the bug.
nlohmann::json runtimeJson(const GameState& state) {
  nlohmann::json runtime{{"held", state.player.heldObject}, {"selectedPot", state.selectedPot}};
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
