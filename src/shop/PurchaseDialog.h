#pragma once

#include <memory>

#include "shop/Purchase.h"
#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class GridImage;

// The shop's purchase dialog: the good's picture, name, description and price, and either
// "Buy" and "Cancel" or, when the purchase is refused, the refusal and "OK".
class PurchaseDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kBuyId = 3;
  static constexpr int kWidth = 460;
  static constexpr int kHeight = 300;

  explicit PurchaseDialog(int catalogueNumber);
  ~PurchaseDialog() override;

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return -1; }
  // The refusal it shows (0 when the good may be bought) and the good it is about.
  ModalDescription describe() const override {
    return {"purchase", quote_.refusalId, quote_.catalogueNumber};
  }

  const PurchaseQuote& quote() const { return quote_; }
  bool bought() const { return bought_; }
  // Null for a button the dialog does not show.
  const Button* button(int id) const;

 protected:
  void drawContent() override;

 private:
  void answer(int buttonId);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  PurchaseQuote quote_;
  bool answered_ = false;
  bool bought_ = false;
};

}  // namespace greenmoot
