#pragma once

#include <memory>

#include "ui/Dialog.h"

namespace greenmoot {

class GridImage;
class TextBox;

// Asks for a nickname when "Play" is chosen and there is no player yet, and starts the
// first game in slot 1 under that name.
class NameDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kFieldId = 3;
  static constexpr int kMaxNameLength = 32;
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 200;

  explicit NameDialog(bool green);
  ~NameDialog() override;

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  // 0 when a player was made, -1 when cancelled.
  int result() const override { return result_; }
  ModalDescription describe() const override { return {"name", 0}; }

  TextBox& field() { return *field_; }

 protected:
  void onActivate(bool active) override;
  void drawContent() override;

 private:
  void confirm();
  void finish(int result);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  TextBox* field_ = nullptr;
  int result_ = -1;
  bool finished_ = false;
};

}  // namespace greenmoot
