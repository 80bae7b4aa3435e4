// The head styles: thirty men and thirty women (rows 0–29), each a skin tone, a haircut
// and colour, and the odd beard, pair of glasses or hat. Spawned visitors wear rows 0–16,
// so those are the most varied; men's row 16 is the clerk's, in the shop's green cap.
#include <array>

#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

using namespace palette;

// Builds the two fixed tables of head styles, one per sex, that headStyle hands out by row. Each
// row comes from make, which turns a skin index into a colour from kSkins and a HairColour into a
// palette tone through hairColour, and copies the cut, beard, glasses and hat as given. The tables
// are built on the first call to headStyle and kept for the life of the program.
const std::array<Rgba, 6> kSkins = {hex(0xF6D8C0), hex(0xEDC19E), hex(0xD7A078),
                                    hex(0xB87E55), hex(0x8C5A3B), hex(0x63412C)};

// Named hair shades. hairColour is the only place that gives them a colour, so a new shade needs a
// case there too.
enum HairColour {
  kBlack,
  kDarkBrown,
  kBrown,
  kAuburn,
  kGinger,
  kBlond,
  kPlatinum,
  kGrey,
  kWhiteHair
};

// Each shade is a palette colour, taken as is, darkened, or blended from two. The final kInk is
// reached only by a value outside the enum, because every named shade returns inside the switch.
Rgba hairColour(HairColour c) {
  switch (c) {
    case kBlack: return kInk.darker(0.15);
    case kDarkBrown: return mix(kInk, kSoil, 0.45);
    case kBrown: return kSoilLight;
    case kAuburn: return kClayDark;
    case kGinger: return kClay;
    case kBlond: return mix(kHoney, kCreamDark, 0.4);
    case kPlatinum: return mix(kCreamDark, kHoney, 0.25);
    case kGrey: return kStone;
    case kWhiteHair: return mix(kStone, kCream, 0.6);
  }
  return kInk;
}

// skin indexes kSkins unchecked, so it must be 0 to 5. The defaults let most rows stop after the
// cut. A later field such as glasses or a hat needs every earlier one written out, which is why
// rows repeat B::None and false. Earrings have no parameter and are set afterwards.
HeadStyle make(int skin, HairColour hair, Cut cut, Beard beard = Beard::None, bool glasses = false,
               Hat hat = Hat::None, const Rgba& hatColour = kWhite) {
  HeadStyle h;
  h.skin = kSkins[static_cast<std::size_t>(skin)];
  h.hair = hairColour(hair);
  h.cut = cut;
  h.beard = beard;
  h.glasses = glasses;
  h.hat = hat;
  h.hatColour = hatColour;
  return h;
}

// One straw tone, shared by the straw hats and the sun hats of both tables.
const Rgba kStraw = mix(kHoney, kCreamDark, 0.5);

// Rows run in order from 0. The braces fill a std::array of kHeadRows, so a shorter list leaves
// default HeadStyles in the last rows, and a longer one does not compile.
std::array<HeadStyle, kHeadRows> menStyles() {
  using C = Cut;
  using B = Beard;
  return {{
      make(1, kBrown, C::Crop),
      make(3, kBlack, C::Curly),
      make(0, kGinger, C::SidePart, B::None, true),
      make(4, kBlack, C::Buzz, B::Full),
      make(2, kGrey, C::Bald, B::Moustache, true),
      make(0, kBlond, C::Spiky),
      make(5, kBlack, C::Crop, B::Goatee),
      make(1, kDarkBrown, C::Quiff, B::Stubble),
      make(2, kBrown, C::Shaggy),
      make(3, kDarkBrown, C::Crop, B::None, false, Hat::Cap, kBerry),
      make(1, kWhiteHair, C::Bald, B::Full, true),
      make(4, kBlack, C::TiedBack),
      make(0, kAuburn, C::Crop, B::Full, false, Hat::Beanie, kLeaf),
      make(2, kBlack, C::SidePart, B::Moustache),
      make(5, kGrey, C::Bald, B::None, false, Hat::FlatCap, kWoodDark),
      make(1, kBlond, C::Curly, B::None, false, Hat::Straw, kStraw),
      make(2, kBrown, C::Crop, B::Moustache, false, Hat::Cap, kLeafDark.lighter(0.1)),
      make(3, kBlack, C::Spiky, B::None, true),
      make(0, kGrey, C::SidePart, B::Moustache, true),
      make(4, kDarkBrown, C::Curly, B::Goatee),
      make(1, kGinger, C::Shaggy, B::Full),
      make(5, kBlack, C::Buzz, B::None, false, Hat::Bucket, kStone),
      make(2, kAuburn, C::Quiff),
      make(3, kWhiteHair, C::Bald, B::Full),
      make(0, kBrown, C::Crop, B::None, false, Hat::Straw, kStraw),
      make(4, kBlack, C::Crop, B::Moustache, false, Hat::Beanie, kBerry),
      make(1, kDarkBrown, C::TiedBack, B::Full),
      make(2, kBlond, C::SidePart, B::None, false, Hat::Cap, kSkyDeep),
      make(5, kGrey, C::Curly, B::Full, true),
      make(3, kBrown, C::Crop, B::Stubble),
  }};
}

std::array<HeadStyle, kHeadRows> womenStyles() {
  using C = Cut;
  using B = Beard;
  // Built into a named array rather than returned at once, so the earrings can be switched on
  // below.
  std::array<HeadStyle, kHeadRows> w = {{
      make(0, kBlond, C::Ponytail),
      make(3, kBlack, C::Bob),
      make(1, kAuburn, C::Long),
      make(4, kBlack, C::Afro),
      make(2, kBrown, C::Bun, B::None, true),
      make(0, kGinger, C::Pigtails),
      make(5, kBlack, C::Braids),
      make(1, kDarkBrown, C::Wavy, B::None, false, Hat::SunHat, kStraw),
      make(2, kGrey, C::Bun, B::None, true),
      make(3, kDarkBrown, C::Pixie),
      make(0, kPlatinum, C::Bob, B::None, false, Hat::Beret, kBerry),
      make(4, kBlack, C::Ponytail, B::None, false, Hat::Hairband, kHoney),
      make(1, kBrown, C::Long, B::None, false, Hat::Flower, kBerry.lighter(0.2)),
      make(5, kDarkBrown, C::Afro, B::None, false, Hat::Hairband, kLeafLight),
      make(2, kBlack, C::Bun, B::None, false, Hat::Headscarf, kLeaf),
      make(0, kAuburn, C::Wavy),
      make(3, kBrown, C::Pixie, B::None, true),
      make(1, kBlond, C::Long, B::None, false, Hat::SunHat, kCream),
      make(4, kBlack, C::Bun),
      make(0, kWhiteHair, C::Bob, B::None, true),
      make(2, kGinger, C::Ponytail),
      make(5, kBlack, C::Pigtails),
      make(1, kDarkBrown, C::Bob, B::None, false, Hat::Beret, kLeaf),
      make(3, kBlack, C::Long),
      make(2, kBlond, C::Afro),
      make(4, kBrown, C::Wavy, B::None, false, Hat::Flower, kHoney),
      make(0, kBrown, C::Braids),
      make(1, kGrey, C::Pixie, B::None, false, Hat::Headscarf, kPlumLight),
      make(3, kAuburn, C::Bun, B::None, false, Hat::Flower, kCream),
      make(2, kBrown, C::Long, B::None, false, Hat::Hairband, kSkyDeep),
  }};
  // Earrings for a few, a touch of colour at the lobe.
  for (int row : {1, 9, 16, 23, 25}) {
    // ear in VisitorsHeads draws each of these as a dot under the lobe, in both the lit and the
    // plain set.
    w[static_cast<std::size_t>(row)].earrings = true;
  }
  return w;
}

}  // namespace

const HeadStyle& headStyle(Sex sex, int row) {
  // These are function-local statics, so each table is built on the first call only. The returned
  // reference stays valid after the call, and HeadPainter relies on that by holding the style by
  // reference.
  static const std::array<HeadStyle, kHeadRows> men = menStyles();
  static const std::array<HeadStyle, kHeadRows> women = womenStyles();
  const auto& set = sex == Sex::Man ? men : women;
  // A row past the end wraps round: row kHeadRows + 1 gives row 1.
  return set[static_cast<std::size_t>(row % kHeadRows)];
}

}  // namespace greenmoot::artgen::visitors
