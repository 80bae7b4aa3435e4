// Writes the seed inputs of every fuzz target with the game's own code, so the corpus holds
// what the game really makes: build-fuzz/bin/fuzz_seeds tests/fuzz/corpus
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "media/Graphics.h"
#include "media/OffscreenWindow.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "stats/ScoreProtocol.h"
#include "support/ScratchFolder.h"

using namespace greenmoot;

namespace {

// Parent folders are created first, so any corpus subfolder can be written without being prepared.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A player with plants at every stage in the first pots, saved by the game.
void makeSaves(const std::filesystem::path& out) {
  // The game's data folder points at a scratch folder that lasts only for this call, so the saves
  // are copied out before it goes.
  const test::ScratchFolder data;
  Paths::setDataFolderOverride(data.path());
  Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
  GameState::useClock(std::make_shared<VirtualClock>(1'767'225'600'000));
  Graphics::create(std::make_unique<OffscreenWindow>(), 800, 600, true);
  GameState& state = GameState::instance();
  state.setNewGameRules(newGameRules());
  buildSpeciesNames(state.speciesNames);
  // This fixes the std::rand sequence, so each run starts from the same random state.
  std::srand(5);
  state.createPlayer(1, "Seedling");
  PlantManager& plants = PlantManager::instance();
  const float ages[] = {0.5f, 3.0f, 12.0f, 22.0f, 30.0f, 60.0f};
  for (int index = 0; index < 6; ++index) {
    // Pot records are indexed linearly, while planting takes a shelf and a pot. Index 5 therefore
    // lands on shelf 1, pot 0, and indices 0 to 4 fill shelf 0.
    PlantRecord& pot = state.player.pots[static_cast<std::size_t>(index)];
    pot.hasSoil = 1;
    pot.water = 700;
    SeedRecord seed = SeedRecord::empty();
    seed.occupied = 1;
    seed.foliageKind = 1 + index * 4;
    seed.flowerKind = 2 + index * 3;
    seed.picture = seedPicture(seed.foliageKind, seed.flowerKind);
    plants.plantSeed(seed, index / 5, index % 5);
    // The ages are written after planting, so the save holds exactly these values.
    pot.age = pot.steppedAge = pot.targetAge = ages[index];
    pot.health = 90;
    // Only the three oldest plants get blossoms: those aged 22, 30 and 60.
    if (ages[index] > 21.0f) {
      plants.plantAt(index / 5, index % 5)->addBlossoms(3, 1);
    }
  }
  state.saveAll();
  std::filesystem::create_directories(out / "fuzz_save_file");
  // These two files are the two kinds of input fuzz_save_file writes its data over.
  std::filesystem::copy_file(Paths::savePath(1), out / "fuzz_save_file" / "player-six-plants",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(Paths::savePath(0), out / "fuzz_save_file" / "settings",
                             std::filesystem::copy_options::overwrite_existing);
  // The singletons are released in the reverse order of their creation.
  PlantManager::release();
  Graphics::release();
  GameState::release();
}

void makePictures(const std::filesystem::path& out) {
  // A small gradient with a see-through corner, and a plain one: a few KB each.
  const int w = 40;
  const int h = 30;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t alpha = x < 8 && y < 8 ? 0x40 : 0xFF;
      // Red reaches at most 39 * 6 = 234 and green at most 29 * 8 = 232, so no channel spills into
      // the next one. The top-left 8 by 8 pixels get alpha 0x40.
      pixels[static_cast<std::size_t>(y * w + x)] = alpha << 24 |
                                                    static_cast<std::uint32_t>(x * 6) << 16 |
                                                    static_cast<std::uint32_t>(y * 8) << 8 | 0x30;
    }
  }
  const std::vector<std::uint32_t> plain(16 * 8, 0xFF208040u);
  for (const char* name : {"fuzz_png", "fuzz_jpeg", "fuzz_bmp"}) {
    std::filesystem::create_directories(out / name);
  }
  writePngRgba(out / "fuzz_png" / "gradient-rgba.png", pixels.data(), w, h);
  writePngRgb(out / "fuzz_png" / "plain-rgb.png", plain.data(), 16, 8);
  // The same two pixel sets are encoded in each format, and the JPEGs differ in their final
  // argument.
  writeJpeg(out / "fuzz_jpeg" / "gradient.jpg", pixels.data(), w, h, 85);
  writeJpeg(out / "fuzz_jpeg" / "plain-low.jpg", plain.data(), 16, 8, 20);
  writeBmp(out / "fuzz_bmp" / "gradient.bmp", pixels.data(), w, h);
  writeBmp(out / "fuzz_bmp" / "plain.bmp", plain.data(), 16, 8);
}

void makeTexts(const std::filesystem::path& out) {
  writeText(out / "fuzz_config_file" / "full-screen.ini",
            "; Greenmoot\n[vrk]\nFullScreen=1\nUseVsync = 0\n");
  writeText(out / "fuzz_config_file" / "forced.ini",
            "[other]\nFullScreen=0\n\n[VRK]\nForceWindowed = 1\nScoreServer = "
            "http://127.0.0.1:8080\n");
  writeText(out / "fuzz_headless_script" / "menu.txt",
            "# start a game\n0 mouse 400 300\n5 click 480 350\n20 text Ada Lovelace  \n"
            "25 key Return\n26 until screen 6 within 60\n30 clock +3600\n40 dump state.json\n"
            "45 screenshot shot.png\n50 quit\n");
  writeText(out / "fuzz_headless_script" / "bug.txt",
            "0 until bug 1 within 900\n1 press bug\n2 release bug\n3 key F1\n4 key a\n9 quit\n");
  ScoreRecord record;
  record.id = 42;
  record.name = "Ada";
  for (std::size_t i = 0; i < record.values.size(); ++i) {
    record.values[i] = static_cast<std::int32_t>(888 - 3 * i);
  }
  // fuzz_score_reply uses its first byte to choose the split point, as byte % (rest + 1). Here 7
  // feeds the reply in two parts at offset 7, and 0 makes the first part empty.
  writeText(out / "fuzz_score_reply" / "success", std::string(1, '\x07') + scoreReply(record));
  writeText(out / "fuzz_score_reply" / "refusal",
            std::string(1, '\x00') + scoreRefusal("digest does not match"));
  ScoreSubmission submission;
  submission.name = "Ada & Bob #1";
  submission.scoreId = 0;
  for (std::size_t i = 0; i < submission.values.size(); ++i) {
    // The values run 1, 11, 21 and so on, and the name carries characters that a query string must
    // escape.
    submission.values[i] = static_cast<std::int32_t>(10 * i + 1);
  }
  submission.speciesDiscovered = 17;
  writeText(out / "fuzz_score_request" / "new-player", scoreQuery(submission));
  // This is the same submission with scoreId 1 in place of 0.
  submission.scoreId = 1;
  submission.name = "Ada & Bob #1";
  writeText(out / "fuzz_score_request" / "known-player", scoreQuery(submission));
}

}  // namespace

int main(int argc, char** argv) {
  // Without exactly one folder argument, the program prints its usage and exits with status 2.
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds CORPUS_FOLDER\n";
    return 2;
  }
  // The path is made absolute once, so the data folder overrides set inside makeSaves do not
  // change where the corpus goes.
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  makeTexts(out);
  makePictures(out);
  makeSaves(out);
  return 0;
}
