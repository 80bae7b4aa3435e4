#pragma once

#include <array>
#include <cstdint>

#include "platform/PlatformEvent.h"
#include "ui/Glide.h"
#include "ui/Screen.h"

namespace greenmoot {

class Crowd;
class EffectPool;
class GameState;
class ImageBank;
class PlantManager;
class SoundManager;
class TextService;

// The garden shop in front of the greenhouse: the plants marked for sale stand on its
// tables, visitors stroll, look and buy, and once a second each plant may find a buyer.
// The player can move plants between tables, ask their price and play with the ornaments.
class NurseryScreen final : public Screen {
 public:
  static constexpr int kMainCommand = 4;
  static constexpr int kPlaces = 15;
  static constexpr int kHeldBase = 1000;  // heldObject while a plant is carried

  NurseryScreen();
  ~NurseryScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // One round of the once-a-second sale step with `shoppers` shoppers about.
  void runSales(int shoppers);
  // The price a buyer sees for the plant at display place `place`.
  int perceivedPriceAt(int place);

  // What a tester sees: the asking price on the information line (-1 for none), the sales
  // not yet announced, the crowd it aims for.
  int shownPrice() const { return shownPrice_; }
  int pendingAnnouncements() const {
    return (ringWrite_ - ringRead_ + static_cast<int>(saleRing_.size())) %
           static_cast<int>(saleRing_.size());
  }
  int visitorTarget() const { return visitorTarget_; }
  bool gliding() const { return glide_.active(); }

 protected:
  void onDraw() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  void secondTick();
  void playAmbience();
  void sell(int shelf, int pot);
  void leave(bool click);
  void startFountain();
  void pressAt(int x, int y);
  void clickOrnaments(int x, int y);
  bool pickUp(int x, int y);
  void releaseAt(int x, int y);
  void startGlide(int place, PixelPoint from);
  bool shownAtPlace(int place);
  void drawScenery(bool front);
  void drawPlants(bool firstRow);
  void drawPlace(int place);
  void drawInfoLine();
  void drawSaleAnnouncement();
  void drawCarried();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  PlantManager& plants_;
  Crowd& crowd_;
  EffectPool& effects_;

  int shownPrice_ = -1;
  std::int64_t infoUntil_ = 0;
  struct SoldPlant {
    int shelf = 0;
    int pot = 0;
  };
  std::array<SoldPlant, 8> saleRing_{};
  int ringRead_ = 0;
  int ringWrite_ = 0;
  std::int64_t saleMessageUntil_ = 0;
  int visitorTarget_ = 0;
  int shoppers_ = 0;
  std::int64_t nextTick_ = 0;
  int tipCounter_ = 0;
  bool fountainRunning_ = false;
  bool pressActive_ = false;
  bool showAskingPrice_ = false;
  bool showHours_ = false;
  PixelPoint pressPoint_{};
  PixelPoint pointer_{};  // where a carried plant is drawn
  Glide glide_;
};

}  // namespace greenmoot
