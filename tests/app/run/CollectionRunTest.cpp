/*
 * End-to-end run of the built game, headless, against a score service started on this machine. The
 * test writes a config that points ScoreServer at the service and builds a frame-timed script:
 * catch the first bug, open the collection, refresh the statistics and close the dialog, with
 * dumps and screenshots along the way. It runs the script under a fixed seed and clock, then
 * checks the dumped JSON, the saved slot and the service log.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"
#include "app/run/ScoreServiceProcess.h"
#include "support/ScratchFolder.h"

namespace greenmoot::collection_run {
namespace {

using nlohmann::json;
using test::readFile;
using test::runGameBinary;
using test::saveOf;
using test::Script;

// Where things are, as "x y".
namespace spot {
constexpr const char* kNet = "175 158";
constexpr const char* kStats = "134 534";
constexpr const char* kRefresh = "510 450";
constexpr const char* kOk = "287 450";
}  // namespace spot

// The script waits for this status id and then checks it in the refreshed dump.
constexpr int kUpdated = 23;  // "Statistics successfully updated!"

// A new player catches the first bug that comes, finds it in the collection, and sends
// the statistics to our score service running on this machine: every rank and the
// service's id come back and are saved with the game.
TEST(CollectionRun, ACaughtBugIsCollectedAndTheStatisticsGetRanks) {
  test::ScratchFolder folder;
  test::ScoreServiceProcess service(folder / "scores.db", folder / "service.log");
  ASSERT_TRUE(service.running()) << readFile(folder / "service.log");
  // The file sits under the folder's config directory, which XDG_CONFIG_HOME points at for the
  // run.
  folder.write("config/greenmoot/vrk.ini", "[vrk]\nScoreServer=" + service.address() + "\n");

  Script play(folder.path());
  // Offsets count from f, which is 26 before the frame newPlayerWithoutTutorial returns. A return
  // of 100 gives f = 74, so the net click lands on frame 104.
  int f = play.newPlayerWithoutTutorial("Ada") - 26;
  const auto at = [&](int offset, const std::string& command) { play.at(f + offset, command); };
  at(30, std::string("click ") + spot::kNet);
  at(31, "until bug 1 within 9000");
  at(32, "until dialogs 0 within 600");
  at(80, "click bug");
  at(82, "until dialogs 0 within 600");
  play.dump(f + 83, "caught");
  at(84, "key 4");
  at(85, "until screen 5 within 60");
  play.screenshot(f + 100, "collection");
  at(101, std::string("click ") + spot::kStats);
  at(102, "until dialogs 1 within 30");
  play.screenshot(f + 125, "statistics-new");
  at(126, std::string("click ") + spot::kRefresh);
  at(127, "until status 23 within 300");
  play.dump(f + 130, "refreshed");
  play.screenshot(f + 131, "statistics-ranks");
  at(132, std::string("click ") + spot::kOk);
  at(133, "until dialogs 0 within 60");
  at(140, "quit");
  folder.write("play.txt", play.text());

  const std::string environment = "XDG_CONFIG_HOME='" + (folder / "config").string() + "' ";
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt", environment),
            0)
      << readFile(folder / "errors.txt");

  const json caught = json::parse(readFile(folder / "caught.json"));
  const json& bug = caught["runtime"]["bug"];
  ASSERT_TRUE(bug.is_object());
  EXPECT_EQ(bug["caught"], true);
  const int kind = bug["kind"].get<int>();
  // The collection holds exactly the one kind caught.
  EXPECT_EQ(caught["player"]["bugCollected"], json::array({kind}));
  EXPECT_EQ(caught["player"]["bugsCaught"], 1);

  const json refreshed = json::parse(readFile(folder / "refreshed.json"));
  EXPECT_EQ(refreshed["runtime"]["statusLine"]["id"], kUpdated);
  const json saved = saveOf(folder, 1)["player"];
  EXPECT_GT(saved["scoreId"].get<int>(), 0);
  // There are twelve ranks, all 1, since no other player exists in the fresh database.
  ASSERT_EQ(saved["onlineRanks"].size(), 12u);
  for (const json& rank : saved["onlineRanks"]) {
    EXPECT_EQ(rank, 1);  // the only player there is leads every table
  }
  EXPECT_EQ(saved["bugsCaught"], 1);
  // Stopping the service must succeed, and its log must show the request path the game called.
  EXPECT_EQ(service.stop(), 0) << readFile(folder / "service.log");
  EXPECT_NE(readFile(folder / "service.log").find("/scoresGM.php"), std::string::npos);
}

}  // namespace
}  // namespace greenmoot::collection_run
