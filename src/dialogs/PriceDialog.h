#pragma once

#include <cstdint>
#include <memory>

#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class GridImage;
class TextBox;

// Sets the asking price of the selected plant's species, which every plant of that species
// shares: a number typed in (OK keeps at most 9999) or stepped with the two arrows, which
// write the price at once.
class PriceDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kUpId = 3;
  static constexpr int kDownId = 4;
  static constexpr int kFieldId = 10;
  static constexpr int kMaxDigits = 6;
  static constexpr int kMaxPrice = 9999;  // what OK keeps at most; the arrows go beyond
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 200;
  static constexpr int kOk = 0;       // result of "OK" and Enter
  static constexpr int kCancel = -1;  // result of "Cancel", Escape, or no plant to price

  // For the plant in GameState's selectedPot. Without one (no pot selected, an empty pot,
  // a damaged record) run() returns kCancel at once and nothing changes.
  PriceDialog();
  ~PriceDialog() override;

  // The price the arrows make of `price`: steps that grow with the price; down stops at 1.
  static int stepUp(int price);
  static int stepDown(int price);

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return result_; }
  ModalDescription describe() const override { return {"price", 0}; }
  bool isFinished() const override;

  bool hasPlant() const { return price_ != nullptr; }
  TextBox& field() { return *field_; }
  const Button& button(int id) const;

 protected:
  void onActivate(bool active) override;
  void drawContent() override {}

 private:
  void step(bool up);
  void finish(int result);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  std::int32_t* price_ = nullptr;     // the species' entry in speciesPrice
  TextBox* field_ = nullptr;
  int result_ = kCancel;
  bool answered_ = false;
};

}  // namespace greenmoot
