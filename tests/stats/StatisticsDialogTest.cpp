#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dialogs/StatusLine.h"
#include "platform/Paths.h"
#include "stats/FakeScoreServer.h"
#include "stats/StatisticsDialog.h"
#include "support/PlayScreenTest.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {
namespace {

using namespace std::chrono_literals;

constexpr int kSending = 22;
constexpr int kUpdated = 23;
constexpr int kFailed = 24;

// The room the dialog opens over.
class Room final : public Screen {
 public:
  Room() { setArea(0, 0, 799, 599); }

 protected:
  void onDraw() override {}
};

// The statistics dialog over a plain room of a new game whose player is Ada; the score
// service is a stand-in on a loopback port named in the configuration.
class StatisticsDialogTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    show<Room>(SCREEN_BUG_COLLECTION);
    std::snprintf(player().playerName.data(), player().playerName.size(), "Ada");
    pointAt(server_.address());
  }
  void TearDown() override {
    Paths::setConfigFilesOverride(std::nullopt);
    PlayScreenTest::TearDown();
  }

  void pointAt(const std::string& address) {
    config_.write("vrk.ini", "[vrk]\nScoreServer=" + address + "\n");
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{config_ / "vrk.ini"});
  }
  static std::string record(int id, int base) {
    std::string reply = ";success\n;highscores\nAda,888";
    for (int i = 0; i < 12; ++i) {
      reply.append(",").append(std::to_string(base + i));
    }
    return reply.append(",5,").append(std::to_string(id)).append("\n");
  }

  // Opens the dialog, presses Refresh `refreshes` times (each once the last exchange has
  // ended), notes what the rows and the status line said, and closes it with OK.
  struct Seen {
    std::string ranks[StatisticsDialog::kRows];
    std::string values[StatisticsDialog::kRows];
    std::vector<int> status;  // the status line's texts in the order they came
    int framesWhileExchanging = 0;
  };
  Seen open(int refreshes) {
    frame();  // the room runs a frame between two dialogs, so each is seen as new
    Seen seen;
    int pressed = 0;
    int clickFrame = 0;
    bool closed = false;
    watchDialogs([&](ModalScreen& modal, int frame) {
      auto& dialog = static_cast<StatisticsDialog&>(modal);
      const int status = StatusLine::instance().currentId();
      if (status != 0 && (seen.status.empty() || seen.status.back() != status)) {
        seen.status.push_back(status);
      }
      if (dialog.isExchanging()) {
        ++seen.framesWhileExchanging;
        // Frames cost no real time here, while the service answers in real time.
        std::this_thread::sleep_for(5ms);
      }
      if (closed || frame < kAnswerFrame) {
        return;
      }
      const bool settled = pressed == 0 || (frame >= clickFrame + 3 && !dialog.isExchanging() &&
                                            (status == kUpdated || status == kFailed));
      if (!settled && frame < 20 * kFramesPerSecond) {
        return;
      }
      if (settled && pressed < refreshes) {
        clickControl(*dialog.findChild(StatisticsDialog::kRefreshId));
        ++pressed;
        clickFrame = frame;
        return;
      }
      EXPECT_TRUE(settled) << "the exchange never ended";
      for (int row = 0; row < StatisticsDialog::kRows; ++row) {
        seen.ranks[row] = dialog.rankText(row);
        seen.values[row] = dialog.valueText(row);
      }
      clickControl(*dialog.findChild(StatisticsDialog::kOkId));
      closed = true;
    });
    StatisticsDialog dialog(true);
    dialog.run(&shown(), false);
    return seen;
  }

  FakeScoreServer server_;
  ScratchFolder config_;
};

TEST_F(StatisticsDialogTest, ANewPlayerSeesNoRanksAndNoAveragePrice) {
  player().plantSalesMoney = 500;
  player().plantsSold = 0;
  player().magicPlantRestored = {1, 0, 1, 0, 0, 0};
  player().speciesDiscovered[3][4] = 1;
  player().speciesDiscovered[0][4] = 1;  // kind 0 is no species
  const Seen seen = open(0);
  for (const std::string& rank : seen.ranks) {
    EXPECT_EQ(rank, "n/a");
  }
  EXPECT_EQ(seen.values[3], "0");
  EXPECT_EQ(player().averagePrice, 0);
  EXPECT_EQ(player().magicPlantsFound, 2);
  EXPECT_EQ(seen.values[11], "2");
  EXPECT_EQ(seen.values[12], "1");
  EXPECT_EQ(server_.requests(), 0);
}

TEST_F(StatisticsDialogTest, RefreshFillsEveryRankAndKeepsTheServicesId) {
  player().plantSalesMoney = 900;
  player().plantsSold = 4;
  server_.answer(record(77, 10));
  const Seen first = open(1);
  EXPECT_EQ(player().averagePrice, 225);
  EXPECT_EQ(player().scoreId, 77);
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(first.ranks[row], std::to_string(10 + row)) << row;
    EXPECT_EQ(player().onlineRanks[static_cast<std::size_t>(row)], 10 + row);
  }
  EXPECT_EQ(first.ranks[12], first.ranks[11]);  // species show the magic plants' rank
  EXPECT_EQ(first.status, (std::vector<int>{kSending, kUpdated}));
  EXPECT_EQ(server_.fields()["score_id"], "0");
  EXPECT_EQ(server_.fields()["food_gathered"], "225");

  // Twice: the second exchange sends the id it was given and takes the new ranks.
  server_.answer(record(77, 3));
  const Seen again = open(2);
  EXPECT_EQ(server_.fields()["score_id"], "77");
  EXPECT_EQ(again.ranks[0], "3");
  EXPECT_EQ(again.ranks[12], again.ranks[11]);
  EXPECT_EQ(player().scoreId, 77);
}

// Ranks shown at opening come from the last exchange.
TEST_F(StatisticsDialogTest, RanksOfAnEarlierExchangeShowAtOnce) {
  player().onlineRanks = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  const Seen seen = open(0);
  EXPECT_EQ(seen.ranks[0], "4");
  EXPECT_EQ(seen.ranks[12], "9");
}

// A dead server: the failure comes within the time limit, the dialog keeps drawing frames
// meanwhile, and the ranks stay as they were.
TEST_F(StatisticsDialogTest, ADeadServerIsReportedAndChangesNothing) {
  std::string dead;
  {
    FakeScoreServer gone;
    dead = gone.address();
  }
  pointAt(dead);
  player().onlineRanks = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  player().scoreId = 12;
  const Seen seen = open(1);
  EXPECT_EQ(seen.status.back(), kFailed);
  EXPECT_EQ(player().onlineRanks[0], 4);
  EXPECT_EQ(player().scoreId, 12);
  EXPECT_EQ(seen.ranks[0], "4");
}

TEST_F(StatisticsDialogTest, ASlowServerLeavesTheWindowDrawingWithTheMessageUp) {
  server_.answer(record(5, 1), 200, 600ms);
  const Seen seen = open(1);
  EXPECT_GT(seen.framesWhileExchanging, 3);
  EXPECT_EQ(seen.status, (std::vector<int>{kSending, kUpdated}));
}

TEST_F(StatisticsDialogTest, APlayerWithoutANameIsNotSent) {
  player().playerName.fill(0);
  const Seen seen = open(1);
  EXPECT_EQ(server_.requests(), 0);
  EXPECT_EQ(seen.status.back(), kFailed);
}

}  // namespace
}  // namespace greenmoot::test
