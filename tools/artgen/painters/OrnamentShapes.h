#pragma once
// The nursery ornaments' shapes, drawn once for both places that show them: the shop's icons
// (painters/ItemsOrnaments.cpp) and the larger pictures standing in the nursery
// (painters/NurseryOrnaments.cpp, painters/NurseryGarden.cpp). Each draws in icon units
// around the ornament's foot at (0, 0); the caller places and scales it first.
//
// A look's defaults are the shop icon's. The nursery, scaled up, draws finer lines and
// denser stone grain, and a few of its pictures add or leave out a part; those differences
// are the look's fields, so the shapes themselves stay the same in both.
#include <functional>
#include <optional>

#include "ArtKit.h"

namespace greenmoot::artgen::ornaments {

// Dot sizes of the two speckle layers that give stone its grain.
struct Grain {
  double dark = 0.8;
  double light = 0.6;
};
inline constexpr Grain kNurseryGrain{0.9, 0.7};

// Dark and light speckles over (x, y, w, h), as weathered stone.
void stoneGrain(cairo_t* cr, double x, double y, double w, double h, const Rgba& stone, Rng& rng,
                int count, const Grain& grain);

// Stone Turtle. `head` draws the head and neck, after the legs and before the shell.
struct TurtleLook {
  double tailSide = 1;  // +1: tail to the right, head to the left
  double shellX = 0;    // shifts the shell (and its rim) sideways over the legs
  double shellLine = 1.2;
  double plateLine = 0.8;
  double rimLine = 1.0;
  int texture = 14;
  int moss = 10;
  double mossDot = 1.2;
  Grain grain;
};
void turtle(cairo_t* cr, Rng& rng, const TurtleLook& look, const std::function<void()>& head);

// Sundial: stone pillar, bronze dial and gnomon.
struct SundialLook {
  double stoneLine = 1.2;
  double fluteLine = 0.7;
  int texture = 8;
  bool ivy = false;  // ivy climbing the pillar
  double dialLine = 1.1;
  double markLine = 0.6;
  double gnomonLine = 1.0;
  double glintWidth = 1.0;
  Grain grain;
};
void sundial(cairo_t* cr, Rng& rng, const SundialLook& look);

// Owl Statuette on its plinth.
struct OwlLook {
  double plinthLine = 1.2;
  double bodyLine = 1.2;
  double scallopLine = 0.6;
  double wingLine = 0.9;
  int texture = 12;
  double faceLine = 0.7;
  double beakLine = 0.6;
  bool claws = true;  // claws curled over the plinth's edge
  Grain grain;
};
void owl(cairo_t* cr, Rng& rng, const OwlLook& look);

// Cherub Statuette on its plinth.
struct CherubLook {
  double plinthLine = 1.2;
  double wingLine = 1.0;
  double featherLine = 0.6;
  double legLine = 1.0;
  double bodyLine = 1.1;
  double headLine = 1.1;
  double detailLine = 0.6;  // curls, eyes and mouth
  int speckles = 8;
  double speckleDot = 0.7;
};
void cherub(cairo_t* cr, Rng& rng, const CherubLook& look);

// Charming Lantern: iron post, glowing housing, roof and finial.
struct LanternLook {
  double glowY = -40;
  double glowRadius = 22;
  double glowAlpha = 0.55;
  double baseLine = 1.2;
  double postLine = 1.0;
  double collarLine = 0.8;
  double bracketLine = 1.2;
  double sillLine = 0.9;
  double housingLine = 1.2;
  double frameLine = 1.0;
  double roofLine = 1.0;
  bool roofGleam = true;  // a light edge along the roof's left slope
  double finialLine = 0.7;
};
void lantern(cairo_t* cr, const LanternLook& look);

// Weather Vane from the top of its post up: rod, compass cross, arrow and rooster.
struct WeatherVaneLook {
  double rodLine = 1.6;
  double compassLine = 1.3;
  double knobLine = 0.6;
  double hubLine = 0.7;
  double arrowLine = 1.3;
  double arrowEndLine = 0.8;
  double featherLine = 0.8;
  double bodyLine = 0.9;
  double combLine = 0.6;
  bool wingLine = true;  // the folded wing drawn on the rooster's side
};
void weatherVane(cairo_t* cr, const WeatherVaneLook& look);

// Country Wheelbarrow. `load` draws what is heaped in it, behind the tray's front.
struct BarrowLook {
  std::optional<Rgba> trayTint;  // a wash over the tray's planks
  double trayLine = 0;           // 0: the tray has no ink rim (the shop icon's)
  double lipLine = 1.0;
  double tyreLine = 2.0;
  double spokeLine = 0.9;
  double hubLine = 0.6;
};
void wheelbarrow(cairo_t* cr, Rng& rng, const BarrowLook& look, const std::function<void()>& load);

// Bird House from its floor up. `atDoor` draws what sits at the entrance, under the roof.
struct BirdHouseLook {
  double floorY = -27;  // the house's floor; the shop icon stands it on its post
  double wallLine = 0;  // 0: the walls have no ink rim (the shop icon's)
  bool shade = false;   // a soft top-to-bottom shade over the planks
  double holeLine = 0.8;
  double perchLine = 1.4;
  double roofLine = 1.1;
  double sillLine = 0.8;
};
void birdHouse(cairo_t* cr, Rng& rng, const BirdHouseLook& look,
               const std::function<void()>& atDoor);

// Bench: slatted seat and backrest on cast-iron legs.
struct BenchLook {
  double slatLine = 1.0;
  double seatLine = 0;  // 0: the seat has no ink rim (the shop icon's)
  double seatEdgeLine = 1.0;
  double legLine = 2.4;
  double legScrollLine = 1.1;
  double armLine = 1.8;
  double armScrollLine = 1.0;
  bool seatShadow = true;  // a soft line under the seat's front edge
};
void bench(cairo_t* cr, Rng& rng, const BenchLook& look);

// Cash Register, the modern one: display on a stalk, receipt, keys and drawer.
struct RegisterLook {
  double displayLine = 1.1;
  double receiptLine = 0.8;
  double bodyLine = 1.2;
  double keyLine = 0.6;
  double drawerLine = 1.2;
  bool drawerGleam = true;  // a light line along the drawer's top
};
void cashRegister(cairo_t* cr, const RegisterLook& look);

}  // namespace greenmoot::artgen::ornaments
