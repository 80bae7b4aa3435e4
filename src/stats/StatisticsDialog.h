#pragma once

#include <memory>

#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class GridImage;
class ScoreExchange;
class TextBox;

// The player's thirteen statistics with their online ranks; "Refresh" sends them to the
// score service and shows the ranks it returns. Opening it stores the average price and
// the number of magic plants found back into the game.
class StatisticsDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kRefreshId = 2;
  static constexpr int kFirstRankId = 3;  // + row
  static constexpr int kRows = 13;
  static constexpr int kWidth = 490;
  static constexpr int kHeight = 350;

  // The collection screen opens it with the green frame.
  explicit StatisticsDialog(bool greenFrame);
  ~StatisticsDialog() override;

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return -1; }
  ModalDescription describe() const override { return {"statistics", 0}; }

  // What a tester sees: a row's value and rank texts, whether an exchange is under way.
  std::string valueText(int row) const;
  std::string rankText(int row) const;
  bool isExchanging() const { return exchange_ != nullptr; }
  int speciesDiscovered() const { return species_; }

 protected:
  void onUpdate() override;
  void onDrawOverlay() override;
  void drawContent() override {}

 private:
  void fillRanks();
  void finishExchange(bool success);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  TextBox* values_[kRows] = {};
  TextBox* ranks_[kRows] = {};
  int species_ = 0;
  bool refreshRequested_ = false;
  bool sendPending_ = false;
  std::unique_ptr<ScoreExchange> exchange_;
};

}  // namespace greenmoot
