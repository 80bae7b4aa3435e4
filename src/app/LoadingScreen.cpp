/*
 * Draws the loading screen and the shared progress meter. The meter drawer is a single instance,
 * made on first use by instance() and deleted by release(), after which instance() makes a fresh
 * one. The loading screen picks a random tip when it is built, has its progress set from outside
 * through setProgress, and adds one to it on each update. When progress reaches kDoneProgress, it
 * deactivates and names the next screen: the greenhouse if a game has started, otherwise the main
 * menu.
 */
#include "app/LoadingScreen.h"

#include <algorithm>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/ScreenId.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Image bank pictures of the loading screen.
constexpr int kBackground = 6;   // "loading.jpg"
constexpr int kTitleLogo = 7;    // "logo1.png"
constexpr int kMakerLogo = 8;    // "vrk_logo.png"
constexpr int kPartnerLogo = 9;  // "pqx_logo.png"

constexpr int kMeterX = 240;
constexpr int kMeterY = 500;
constexpr int kBambooLength = 320;  // the fill at 100 %, in pixels

// The colour of styles 0, 1 and 2.
constexpr float kBarColours[3][3] = {{0.9f, 0.5f, 0.5f}, {0.5f, 0.9f, 0.5f}, {0.5f, 0.5f, 0.9f}};
constexpr float kBarOpacity = 0.9f;
constexpr int kBarWidth = 151;  // at 100 %

constexpr Colour kLabelColour{0, 0, 0, 0};  // opacity 0: the default white

// The pointer lives in a function-local static, so instance, exists and release all share one
// pointer.
ProgressMeterDrawer*& current() {
  static ProgressMeterDrawer* drawer = nullptr;
  return drawer;
}

}  // namespace

ProgressMeterDrawer::ProgressMeterDrawer()
    : frame_("BambooMeterFrame1.png"), segment_("LoadColor.png") {}

ProgressMeterDrawer& ProgressMeterDrawer::instance() {
  if (current() == nullptr) {
    current() = new ProgressMeterDrawer();
  }
  return *current();
}

bool ProgressMeterDrawer::exists() { return current() != nullptr; }

void ProgressMeterDrawer::release() {
  // The pointer is cleared after the delete, so exists reports false and instance builds anew.
  delete current();
  current() = nullptr;
}

int ProgressMeterDrawer::segmentCount(int value) {
  value = std::clamp(value, 1, 100);
  // Segments are value * 320 / 800: 100 gives 40, 3 gives 1 and 2 gives 0, and the clamp keeps 0
  // and negative values at 1.
  return value * kBambooLength / (kSegmentWidth * 100);
}

void ProgressMeterDrawer::draw(int style, int x, int y, int value) const {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return;
  }
  value = std::clamp(value, 1, 100);
  if (style == kBambooStyle) {
    // The frame goes over every new segment, so the fill always sits inside it.
    for (int i = 0; i < segmentCount(value); ++i) {
      graphics->drawImage(segment_, x + kSegmentWidth * i, y);
      graphics->drawImage(frame_, x - 1, y);
    }
  } else if (style >= 0 && style < 3) {
    const float* colour = kBarColours[style];
    // The fill is value * 151 / 100 wide, starting 7 pixels in: at 50 its right edge is x + 82,
    // and at 100 it is x + 158.
    graphics->fillRect(Rect{x + 7, y + 5, x + value * kBarWidth / 100 + 7, y + 28}, colour[0],
                       colour[1], colour[2], kBarOpacity);
    graphics->drawImage(frame_, x, y);
  }
}

LoadingScreen::LoadingScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      texts_(TextService::instance()),
      meter_(ProgressMeterDrawer::instance()),
      tipId_(kFirstTip + randomBelow(kTipCount)),
      loading_{std::string(texts_.text(kLoadingText)), 400, 550},
      tip_{std::string(texts_.text(tipId_)), 395, 368} {}

void LoadingScreen::onUpdate() {
  // setProgress may have set the value earlier in the same tick; this adds one to whatever value
  // it holds.
  ++progress_;
  if (progress_ >= kDoneProgress) {
    setActive(false);
    state_.setScreen(state_.player.gameStartTime != 0 ? SCREEN_GREENHOUSE : SCREEN_MAIN_MENU);
  }
}

void LoadingScreen::onDraw() {
  // The background goes first and the labels last, so the text sits on top of the meter and the
  // logos.
  images_.draw(kBackground);
  meter_.draw(ProgressMeterDrawer::kBambooStyle, kMeterX, kMeterY, progress_);
  images_.drawAt(kTitleLogo, 227, 40, 1.0f, 100);
  images_.drawAt(kMakerLogo, 600, 400, 1.0f, 100);
  images_.drawAt(kPartnerLogo, 20, 400, 1.0f, 100);
  drawLabel(loading_);
  drawLabel(tip_);
}

void LoadingScreen::drawLabel(const Label& label) {
  display().drawTextCentred(label.text, label.centreX, label.top, kLabelColour);
}

}  // namespace greenmoot
