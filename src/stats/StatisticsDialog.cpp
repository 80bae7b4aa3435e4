/*
 * Shows the player's statistics with their online ranks and uploads them when Refresh is clicked.
 * The constructor writes the average price and the magic plant count back into the player, counts
 * species, and builds thirteen rows of value and rank text boxes. A refresh runs across three
 * calls. onNotify sets refreshRequested_, the next onDrawOverlay shows the sending message and
 * marks the send pending, and onUpdate starts a ScoreExchange and polls it on each later update.
 * On success the ranks and the service's id are written into the player and the rank column is
 * refilled.
 */
#include "stats/StatisticsDialog.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "dialogs/DialogLook.h"
#include "dialogs/StatusLine.h"
#include "media/Logger.h"
#include "media/Picture.h"
#include "state/GameState.h"
#include "stats/ScoreClient.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kOkCaption = 17;
constexpr int kRefreshCaption = 20;
constexpr int kStatisticsHeading = 26;  // "YOUR STATISTICS"
constexpr int kRankHeading = 27;        // "INTERNET RANK"
constexpr int kFirstRowLabel = 28;      // "Real Hours Played"; rows 1.. are 32..43
constexpr int kYourRank = 29;
constexpr int kNoRank = 30;   // "n/a"
constexpr int kSending = 22;  // "Sending and receiving stats..."
constexpr int kUpdated = 23;
constexpr int kFailed = 24;
constexpr int kStatusStyle = 4;
// Row 12 comes after the twelve statistic rows and shows the species count; for its rank it uses
// row 11's.
constexpr int kSpeciesRow = 12;
constexpr int kMagicRow = 11;

// Row 0 uses text 28 and each row r ≥ 1 uses 31 + r, so rows 1 to 12 take texts 32 to 43.
int rowLabel(int row) { return row == 0 ? kFirstRowLabel : 31 + row; }
int rowY(int row) { return 40 + 20 * row; }

// Counts the nonzero cells whose two indices both lie from 1 to 23, which gives at most 529; cells
// with index 0 in either place are not counted.
int countSpecies(const PlayerBlock& player) {
  int count = 0;
  for (std::size_t foliage = 1; foliage <= 23; ++foliage) {
    for (std::size_t flower = 1; flower <= 23; ++flower) {
      count += player.speciesDiscovered[foliage][flower] != 0 ? 1 : 0;
    }
  }
  return count;
}

TextBox* addText(Dialog& dialog, const Rect& box, std::string_view text, int x, int y,
                 TextAlignment alignment, int id = 0) {
  // A zero id makes a plain label, and the rank boxes pass kFirstRankId + row to the other
  // constructor. The dialog takes ownership, and the returned pointer is kept so the text can be
  // read or changed later.
  auto label = id == 0
                   ? std::make_unique<TextBox>(&dialog, box.left + x, box.top + y, text, alignment)
                   : std::make_unique<TextBox>(&dialog, id, box.left + x, box.top + y, text,
                                               nullptr, alignment, false);
  label->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  return static_cast<TextBox*>(dialog.addChild(std::move(label)));
}

}  // namespace

StatisticsDialog::StatisticsDialog(bool greenFrame)
    : Dialog(true), tiles_(loadDialogTiles(greenFrame)) {
  setFrame(*tiles_, kWidth, kHeight);
  const Rect box = layoutBox(frameArea(), kWidth, kHeight);
  const TextService& texts = TextService::instance();
  GameState& state = GameState::instance();
  PlayerBlock& player = state.player;

  // Two statistics are worked out here and kept, so the next save and upload carry them.
  player.averagePrice = player.plantsSold > 0 ? player.plantSalesMoney / player.plantsSold : 0;
  int magic = 0;
  for (const std::uint8_t restored : player.magicPlantRestored) {
    magic += restored != 0 ? 1 : 0;
  }
  player.magicPlantsFound = magic;
  species_ = countSpecies(player);

  // The rows show what an upload would send, and the species count last.
  const ScoreSubmission shown =
      submissionOf(player, static_cast<std::int32_t>(state.hoursPlayed()), species_);
  std::int64_t values[kRows] = {};
  for (int row = 0; row < kScoreStatistics; ++row) {
    values[row] = shown.values[static_cast<std::size_t>(row)];
  }
  values[kSpeciesRow] = species_;

  addText(*this, box, texts.text(kStatisticsHeading), 155, 10, TextAlignment::kCentred);
  addText(*this, box, texts.text(kRankHeading), 391, 10, TextAlignment::kCentred);
  for (int row = 0; row < kRows; ++row) {
    const int y = rowY(row);
    addText(*this, box, texts.text(rowLabel(row)), 22, y, TextAlignment::kLeft);
    values_[row] = addText(*this, box, std::to_string(values[row]), 300, y, TextAlignment::kRight);
    addText(*this, box, texts.text(kYourRank), 319, y, TextAlignment::kLeft);
    ranks_[row] =
        addText(*this, box, texts.text(kNoRank), 462, y, TextAlignment::kRight, kFirstRankId + row);
  }

  Button* ok = static_cast<Button*>(
      addChild(makeDialogButton(this, kOkId, kDialogButtonPicture, texts.text(kOkCaption))));
  Button* refresh = static_cast<Button*>(addChild(
      makeDialogButton(this, kRefreshId, kDialogButtonPicture, texts.text(kRefreshCaption))));
  const int w = ok->width();
  const int h = ok->height();
  // The two buttons span two and a half widths, with Refresh one and a half widths right of OK.
  // With w = 100 the span is 250 and OK sits 120 from the box's left edge.
  const int left = box.left + (kWidth - 5 * w / 2) / 2;
  // Measured from the frame's bottom edge as drawn (whole tiles, a little taller than the
  // box), so our taller buttons stay clear of the last row.
  const int top = frameArea().height() - (h / 4 + h) - 11;
  ok->moveTo(left, top);
  refresh->moveTo(left + 3 * w / 2, top);

  const auto& ranks = player.onlineRanks;
  // Ranks replace "n/a" only when the first, sixth or seventh stored rank is positive; otherwise
  // every rank box keeps "n/a".
  if (ranks[0] > 0 || ranks[5] > 0 || ranks[6] > 0) {
    fillRanks();
  }
}

StatisticsDialog::~StatisticsDialog() = default;

std::string StatisticsDialog::valueText(int row) const { return values_[row]->text(); }
std::string StatisticsDialog::rankText(int row) const { return ranks_[row]->text(); }

// The species row has no rank of its own: it shows the magic plants' rank.
void StatisticsDialog::fillRanks() {
  const auto& ranks = GameState::instance().player.onlineRanks;
  for (int row = 0; row < kRows; ++row) {
    // Row 12 reads onlineRanks[11]; every other row reads its own entry.
    const int rank = ranks[static_cast<std::size_t>(row == kSpeciesRow ? kMagicRow : row)];
    ranks_[row]->setText(std::to_string(rank));
  }
}

bool StatisticsDialog::onKey(int type, int code, int) {
  // Only a key press of Escape or Enter closes the dialog; for anything else it returns false,
  // leaving the key unhandled here.
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  close();
  return true;
}

bool StatisticsDialog::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  if (argument == kOkId) {
    close();
  } else if (argument == kRefreshId && exchange_ == nullptr && !sendPending_) {
    refreshRequested_ = true;
  }
  return true;
}

void StatisticsDialog::onDrawOverlay() {
  StatusLine& status = StatusLine::instance();
  // A request becomes a pending send only after the sending message has been set here, so the
  // message is already up when onUpdate starts the exchange.
  if (refreshRequested_) {
    status.renew(kSending, kStatusStyle);
    sendPending_ = true;
    refreshRequested_ = false;
  }
  status.draw();
}

void StatisticsDialog::onUpdate() {
  Dialog::onUpdate();
  GameState& state = GameState::instance();
  if (sendPending_) {
    sendPending_ = false;
    const ScoreSubmission submission =
        submissionOf(state.player, static_cast<std::int32_t>(state.hoursPlayed()), species_);
    // With no name no exchange is started, and the failure message is shown at once.
    if (submission.name.empty()) {
      finishExchange(false);
      return;
    }
    exchange_ = std::make_unique<ScoreExchange>(scoreServiceAddress(), submission);
  }
  if (exchange_ == nullptr) {
    return;
  }
  const std::optional<ScoreOutcome> outcome = exchange_->poll();
  if (!outcome) {
    // The message stays up for as long as the exchange takes.
    if (StatusLine::instance().currentId() != kSending) {
      StatusLine::instance().renew(kSending, kStatusStyle);
    }
    return;
  }
  // The outcome is held by value, so it outlives the exchange; clearing exchange_ makes
  // isExchanging false and lets Refresh work again.
  exchange_.reset();
  if (outcome->success) {
    PlayerBlock& player = state.player;
    const ScoreValues ranks = outcome->record.ranks();
    // The twelve returned ranks overwrite onlineRanks, and the record's id becomes the player's
    // scoreId.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      player.onlineRanks[i] = ranks[i];
    }
    player.scoreId = outcome->record.id;
  } else {
    Logger::instance().log("Statistics upload failed: %s", outcome->error.c_str());
  }
  finishExchange(outcome->success);
}

void StatisticsDialog::finishExchange(bool success) {
  // On failure the ranks already shown stay as they were.
  StatusLine::instance().renew(success ? kUpdated : kFailed, kStatusStyle);
  if (success) {
    fillRanks();
  }
}

}  // namespace greenmoot
