// The ten body styles of the men and of the women: clothes that tell ten people apart at a
// glance, in colours taken from the game's palette. Men's style 9 is the clerk's: a shop
// apron over a shirt.
#include <array>

#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

using namespace palette;

const Rgba kDenim = mix(kSkyDeep, kPlum, 0.35).darker(0.18);
const Rgba kNavy = mix(kSkyDeep, kPlum, 0.5).darker(0.42);
const Rgba kShoeDark = kInk.lighter(0.12);
const Rgba kKhaki = mix(kMoss, kCreamDark, 0.45);

Outfit shirt(const Rgba& top, const Rgba& trim, const Rgba& legs, const Rgba& shoes) {
  Outfit o;
  o.top = top;
  o.trim = trim;
  o.legs = legs;
  o.socks = legs;
  o.shoes = shoes;
  return o;
}

std::array<Outfit, kStyles> menOutfits() {
  std::array<Outfit, kStyles> men;
  // A green polo and sand chinos.
  men[0] = shirt(kLeaf, kCream, kWoodLight.darker(0.12), kWoodDark);
  men[0].belt = true;
  men[0].beltColour = kWoodDark;
  // A berry checked shirt and jeans.
  men[1] = shirt(kBerry, kBerry.darker(0.45), kDenim, kShoeDark);
  men[1].pattern = 3;
  men[1].longSleeves = true;
  // Denim overalls over a honey T-shirt, work boots.
  men[2] = shirt(kHoney, kHoney.darker(0.3), kDenim, kSoilLight);
  men[2].overalls = true;
  men[2].overallsColour = kDenim.lighter(0.08);
  men[2].boots = true;
  // A navy jacket over a cream shirt, grey trousers.
  men[3] = shirt(kCream, kCreamDark, kStoneDark, kShoeDark);
  men[3].jacket = true;
  men[3].jacketColour = kNavy;
  // An orange T-shirt, khaki shorts and white socks.
  men[4] = shirt(kClay, kClayDark, kKhaki, kCream.darker(0.05));
  men[4].legCut = 1;
  men[4].socks = kCream;
  // A plum sweater and dark jeans.
  men[5] = shirt(kPlumLight, kPlum, kDenim.darker(0.3), kWood);
  men[5].longSleeves = true;
  // A sky-blue shirt and cream trousers.
  men[6] = shirt(kSkyDeep.lighter(0.25), kWhite, kCreamDark, kClayDark);
  // A honey-brown tweed jacket over a leaf shirt, dark green trousers.
  men[7] = shirt(kLeafLight, kLeaf, kLeafDark.darker(0.2), kShoeDark);
  men[7].jacket = true;
  men[7].jacketColour = kWood.darker(0.12);
  // A striped sailor top, navy trousers and red canvas shoes.
  men[8] = shirt(kCream, kSkyDeep.darker(0.15), kNavy, kBerry);
  men[8].pattern = 1;
  men[8].longSleeves = true;
  // The clerk: a cream shirt, brown trousers and the green shop apron.
  men[9] = shirt(kCream, kCreamDark, kSoil, kWoodDark);
  men[9].longSleeves = true;
  men[9].apron = true;
  men[9].apronColour = kLeafDark.lighter(0.08);
  return men;
}

std::array<Outfit, kStyles> womenOutfits() {
  std::array<Outfit, kStyles> women;
  // A berry summer dress with cream dots.
  women[0] = shirt(kBerry, kCream, kPlum.darker(0.35), kClayDark);
  women[0].pattern = 2;
  women[0].dress = true;
  women[0].skirt = true;
  women[0].skirtLength = 0.52;
  // A sky blouse and a navy skirt.
  women[1] = shirt(kSky, kWhite, kStoneDark.darker(0.2), kShoeDark);
  women[1].longSleeves = true;
  women[1].skirt = true;
  women[1].skirtColour = kNavy;
  women[1].skirtLength = 0.5;
  // A honey yellow dress with a white belt.
  women[2] = shirt(kHoney, kHoney.darker(0.3), kWood.darker(0.25), kWoodDark);
  women[2].dress = true;
  women[2].skirt = true;
  women[2].skirtLength = 0.58;
  women[2].belt = true;
  women[2].beltColour = kCream;
  // A green cardigan over a cream top and a brown skirt.
  women[3] = shirt(kCream, kCreamDark, kSoil, kShoeDark);
  women[3].jacket = true;
  women[3].jacketColour = kLeaf.darker(0.05);
  women[3].skirt = true;
  women[3].skirtColour = kWoodDark;
  women[3].skirtLength = 0.6;
  // A denim pinafore over a berry-striped top.
  women[4] = shirt(kCream, kBerry, kInk.lighter(0.25), kClay);
  women[4].pattern = 1;
  women[4].overalls = true;
  women[4].overallsColour = kDenim.lighter(0.12);
  women[4].skirt = true;
  women[4].skirtColour = women[4].overallsColour;
  women[4].skirtLength = 0.48;
  // A plum jacket over a cream blouse, grey trousers.
  women[5] = shirt(kCream, kCreamDark, kStone.darker(0.1), kShoeDark);
  women[5].jacket = true;
  women[5].jacketColour = kPlum.lighter(0.1);
  // An orange top and cropped white trousers.
  women[6] = shirt(kClayLight.darker(0.05), kClay, kCream, kWood);
  women[6].legCut = 2;
  // A long teal dress with a honey belt.
  women[7] = shirt(kGlassDeep, kGlass, kGlassDeep.darker(0.4), kShoeDark);
  women[7].dress = true;
  women[7].skirt = true;
  women[7].skirtLength = 0.78;
  women[7].belt = true;
  women[7].beltColour = kHoney;
  // A cream blouse and red trousers.
  women[8] = shirt(kCream, kCreamDark, kBerry.darker(0.05), kSoil);
  women[8].longSleeves = true;
  women[8].belt = true;
  women[8].beltColour = kSoil;
  // A leaf-green top and a long lilac skirt.
  women[9] = shirt(kLeafLight, kLeaf, kPlum, kWoodDark);
  women[9].skirt = true;
  women[9].skirtColour = kPlumLight.lighter(0.12);
  women[9].skirtLength = 0.84;
  for (Outfit& o : women) {
    if (o.dress) {
      o.skirtColour = o.top;
    }
  }
  return women;
}

}  // namespace

const Outfit& outfitFor(Sex sex, int style) {
  static const std::array<Outfit, kStyles> men = menOutfits();
  static const std::array<Outfit, kStyles> women = womenOutfits();
  const auto& set = sex == Sex::Man ? men : women;
  return set[static_cast<std::size_t>(style % kStyles)];
}

}  // namespace greenmoot::artgen::visitors
