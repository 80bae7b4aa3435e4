// The visitors' heads, seven turns per style:
//   0 up-right from behind, 1 down-right, 2 down-left, 3 up-left from behind,
//   4 straight at the viewer, 5 looking up, 6 looking down.
// A head is a skull and jaw over a short neck that ends on the body's collar (row 17 of
// the cell), with the hair, beard, glasses and hat of its style. The older head set the
// crowd still loads is the same people painted plainly: flat colours and no shading.
#include <algorithm>
#include <cmath>

#include "Registry.h"
#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

// Paints the visitor head sprite sheets. paintHeads walks every style row and every frame, and for
// each cell it calls paintSprite with a callback into paintHead. paintHead builds a HeadPainter
// from the row's HeadStyle and the frame's View and runs paint once. paint stacks the layers back
// to front in a fixed order on the cairo context, so later layers cover earlier ones. The simple
// flag, used for the old sheets, makes fill draw flat with a firmer line and skips the shading,
// sheen and texture passes.
constexpr int kFrames = 7;
// The downward shift of the whole head, applied first thing in paint, in cell pixels.
constexpr double kDrop = 1.0;

// A head's turn as plain numbers. yaw and pitch scale the offsets of face, ears, hair and hat, and
// back switches off the face layers.
struct View {
  bool back = false;
  double yaw = 0;    // turned towards the screen's right (+) or left (-)
  double pitch = 0;  // looking down (+) or up (-)
};

// Frame 4, and any number outside 0–6, falls to the default: facing front with no turn. The turned
// frames all use a yaw of ±0.55. For frame 5 the constructor gives ey_ = 8.6 and lift_ = −0.8,
// which raises the eyes and the hairline.
View viewOf(int frame) {
  switch (frame) {
    case 0: return {true, 0.55, 0};
    case 1: return {false, 0.55, 0};
    case 2: return {false, -0.55, 0};
    case 3: return {true, -0.55, 0};
    case 5: return {false, 0, -1};
    case 6: return {false, 0, 1};
    default: return {false, 0, 0};
  }
}

// How a haircut sits: its volume over the skull, the front hairline and fringe, how far
// down it comes beside the face and at the back.
struct CutShape {
  // Added to the skull radius in outerHair, so the hair's outline stands this far beyond the
  // skull.
  double volume = 0.5;
  // Height of the hairline at the face's centre in front views, before lift_. windowPath arches
  // the hairline from this value or cuts the fringe at it.
  double hairline = 5.5;
  int fringe = 0;  // 0 arched, 1 straight bangs, 2 swept to one side
  // Lowest row of hair beside the face in front views. Above 10.5, outerHair adds a block of hair
  // below the skull.
  double sides = 9.2;
  // The same bottom edge for back views. Above 13.5 it also hides the back ear and the cheek notch
  // of windowPath.
  double back = 12.2;
  bool behind = false;  // long hair hanging behind the shoulders
  bool bumpy = false;   // curls
};

// Values are positional, in field order: volume, hairline, fringe, sides, back, behind, bumpy.
// Bald's hairline of 0 lifts the face window's top corners to row 2, and hair() then clears the
// crown, so only a rim shows. The trailing {} gives the struct defaults to a value outside the
// listed cuts.
CutShape cutShape(Cut cut) {
  switch (cut) {
    case Cut::Crop: return {0.45, 5.5, 0, 9.0, 12.0, false, false};
    case Cut::SidePart: return {0.65, 5.3, 2, 9.2, 12.0, false, false};
    case Cut::Curly: return {1.0, 5.8, 0, 9.6, 12.4, false, true};
    case Cut::Spiky: return {0.5, 5.8, 0, 8.8, 11.8, false, false};
    case Cut::Bald: return {0.3, 0, 0, 10.8, 13.2, false, false};
    case Cut::Buzz: return {0.2, 5.2, 0, 8.8, 11.6, false, false};
    case Cut::Quiff: return {0.55, 5.2, 0, 9.0, 12.0, false, false};
    case Cut::Shaggy: return {0.95, 6.9, 1, 12.2, 13.8, false, false};
    case Cut::TiedBack: return {0.45, 5.2, 0, 9.0, 11.6, false, false};
    case Cut::Bob: return {0.95, 6.8, 1, 13.4, 14.2, false, false};
    case Cut::Long: return {0.75, 5.3, 2, 15.6, 17.6, true, false};
    case Cut::Ponytail: return {0.45, 5.3, 0, 9.2, 11.8, false, false};
    case Cut::Bun: return {0.45, 5.3, 0, 9.2, 11.8, false, false};
    case Cut::Afro: return {2.0, 5.9, 0, 11.2, 13.4, false, true};
    case Cut::Pixie: return {0.6, 6.5, 2, 9.6, 12.0, false, false};
    case Cut::Braids: return {0.45, 5.3, 0, 10.0, 12.2, false, false};
    case Cut::Wavy: return {1.0, 5.5, 2, 15.2, 17.6, true, true};
    case Cut::Pigtails: return {0.55, 6.6, 1, 9.6, 12.0, false, false};
  }
  return {};
}

// Paints one head into the current cairo context. It keeps the style by reference, so the
// HeadStyle must outlive the painter. paintHead meets this by painting in the same statement that
// builds the painter from headStyle's static table.
class HeadPainter {
 public:
  // r_ is the skull radius and c_ the skull centre. fx_ moves the face column with yaw, ey_ moves
  // the eye line with pitch, and lift_ raises or lowers the hairline and hats. For frame 1 (yaw
  // 0.55), fx_ = 11.21; for frame 6 (pitch 1), ey_ = 10.6 and lift_ = 0.8.
  HeadPainter(cairo_t* cr, Sex sex, const HeadStyle& style, const View& view, bool simple)
      : cr_(cr),
        sex_(sex),
        h_(style),
        v_(view),
        simple_(simple),
        cut_(cutShape(style.cut)),
        r_(sex == Sex::Man ? 5.6 : 5.4) {
    c_ = {10, 8.2};
    fx_ = 10 + v_.yaw * 2.2;
    ey_ = 9.6 + v_.pitch * 1.0;
    lift_ = v_.pitch * 0.8;
  }

  // The layer order does the work. hair() is clipped to everything outside the face window, so it
  // must come after the face and features to cut them off at the hairline. The back ear goes after
  // the hair to sit on it, the glasses after the hair to show over a fringe, and the hat last of
  // all. The translation below is not undone here.
  void paint() {
    // The head sits low in its cell: the chin a pixel or two above the collar.
    cairo_translate(cr_, 0, kDrop);
    // In back views hair() paints the hair in full, so the hanging layer is drawn only for front
    // views, and never under a headscarf.
    if (!v_.back && h_.hat != Hat::Headscarf) {
      hairBehind();
    }
    neck();
    if (!v_.back) {
      ears();
    }
    face();
    // Beard and features are placed from the front-view mouth and eye positions, so back views
    // skip them.
    if (!v_.back) {
      beard();
      features();
    }
    // A headscarf hides the hair altogether.
    const bool scarf = h_.hat == Hat::Headscarf;
    if (!scarf) {
      hair();
    }
    // backEar draws at most one ear and decides for itself whether that ear shows.
    if (v_.back) {
      backEar();
    }
    if (!scarf) {
      hairExtras();
    }
    if (!v_.back && h_.glasses) {
      glasses();
    }
    hat();
  }

 private:
  // Lit and outlined, or flat with a firmer line for the plain set.
  void fill(const Shape& shape, const Rgba& colour, double line = 0.45) {
    if (simple_) {
      litShape(cr_, shape, colour, std::max(line, 0.55), 0, 0);
    } else {
      litShape(cr_, shape, colour, line);
    }
  }

  void circle(cairo_t* c, Pt p, double radius) const {
    // A new sub-path keeps the arc from being joined by a line to an earlier point, so several
    // circles can share one fill.
    cairo_new_sub_path(c);
    cairo_arc(c, p.x, p.y, radius, 0, 2 * kPi);
  }

  void oval(cairo_t* c, Pt p, double rx, double ry, double angle = 0) const {
    cairo_new_sub_path(c);
    // The scale applies only while the arc is added and is undone by the restore. The path comes
    // out as an ellipse in cell coordinates, and later line widths stay unscaled.
    cairo_save(c);
    cairo_translate(c, p.x, p.y);
    cairo_rotate(c, angle);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
  }

  // A skull circle plus a narrower jaw oval below it, shifted a little with yaw. It is used both
  // to fill the face and to clip beards.
  void faceShape(cairo_t* c) const {
    circle(c, c_, r_);
    const bool man = sex_ == Sex::Man;
    oval(c, {10 + v_.yaw * 0.5, 10.7}, r_ - (man ? 0.9 : 1.1), man ? 3.9 : 3.7);
  }

  // A buzz cut blends in skin colour, so the short hair reads as thin over the scalp.
  Rgba hairTone() const { return h_.cut == Cut::Buzz ? mix(h_.hair, h_.skin, 0.3) : h_.hair; }

  void hairBehind() {
    // The slab moves against the yaw, towards the back of the turned head. With r_ = 5.4 the bumpy
    // row puts curls at x 4.4, 6.8, 9.2, 11.6 and 14.0. The next step, 16.4, passes the loop's end
    // at 15.7.
    if (cut_.behind) {
      const double dx = -v_.yaw * 0.8;
      fill(
          [&](cairo_t* c) {
            cairo_new_sub_path(c);
            roundedRect(c, c_.x - r_ - 1.1 + dx, 5.5, 2 * r_ + 2.2, 12.4, 2.6);
            if (cut_.bumpy) {
              for (double x = c_.x - r_ - 0.2; x <= c_.x + r_ + 0.3; x += 2.4) {
                circle(c, {x + dx, 17.2}, 1.3);
              }
            }
          },
          h_.hair.darker(0.12));
    }
    if (h_.cut == Cut::Ponytail || h_.cut == Cut::TiedBack) {
      // Seen from the front the tail peeks out behind the head's far side.
      const double length = h_.cut == Cut::Ponytail ? 13.0 : 10.8;
      // At yaw 0.55 the tail runs from x 5.6 at the top to about 4.2, past the face's far edge. At
      // yaw 0 it lies behind the skull and is covered by the face drawn later.
      const Pt top{c_.x - v_.yaw * 8.0, 6.2};
      const Pt end{c_.x - v_.yaw * 10.5, length};
      fill([&](cairo_t* c) { capsule(c, top, end, 1.7, 1.1); }, h_.hair.darker(0.1));
    }
  }

  void neck() {
    const double w = sex_ == Sex::Man ? 1.8 : 1.5;
    const double x = 10 + v_.yaw * 0.3;
    const auto shape = [&](cairo_t* c) {
      cairo_new_sub_path(c);
      // The neck runs from row 11 to row 19, under the face drawn next, so only the part below the
      // jaw stays visible.
      cairo_rectangle(c, x - w, 11.0, 2 * w, 8.0);
    };
    fill(shape, h_.skin.darker(0.06), 0.4);
    if (simple_) {
      return;
    }
    // The shade under the jaw.
    cairo_save(cr_);
    // The shade is drawn only inside the neck rectangle. It sits higher in back views, where no
    // jaw covers the top of the neck.
    shape(cr_);
    cairo_clip(cr_);
    oval(cr_, {10 + v_.yaw * 0.5, v_.back ? 11.6 : 14.0}, 2.6, 1.7);
    setColour(cr_, h_.skin.darker(0.32).withAlpha(0.75));
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  void ear(Pt at) {
    fill([&](cairo_t* c) { oval(c, at, 0.95, 1.35); }, h_.skin, 0.4);
    // The inner darker oval is skipped in the plain set. An earring is a honey dot 1.5 below the
    // ear's centre, drawn in both sets.
    if (!simple_) {
      oval(cr_, at + Pt{0.1, 0.1}, 0.4, 0.7);
      setColour(cr_, h_.skin.darker(0.25).withAlpha(0.8));
      cairo_fill(cr_);
    }
    if (h_.earrings) {
      circle(cr_, at + Pt{0, 1.5}, 0.5);
      setColour(cr_, palette::kHoney);
      cairo_fill(cr_);
    }
  }

  void ears() {
    // Only the ear on the side away from the turn shows, pulled inwards by the yaw. Yaw 0.55 puts
    // a man's screen-left ear at x about 5.4, and yaw 0 draws both ears.
    if (v_.yaw >= 0) {
      ear({c_.x - r_ + v_.yaw * 1.9, 9.8 + v_.pitch * 0.4});
    }
    if (v_.yaw <= 0) {
      ear({c_.x + r_ + v_.yaw * 1.9, 9.8 + v_.pitch * 0.4});
    }
  }

  void backEar() {
    // Long cuts (back above 13.5: Shaggy, Bob, Long and Wavy) and headscarves hide the ear from
    // behind.
    if (cut_.back > 13.5 || h_.hat == Hat::Headscarf) {
      return;
    }
    // From behind, the visible ear lies on the side the head turns towards, set 0.7 in from the
    // skull's edge.
    const double side = v_.yaw > 0 ? 1 : -1;
    ear({c_.x + side * (r_ - 0.7), 9.7});
  }

  void face() {
    fill([&](cairo_t* c) { faceShape(c); }, h_.skin, 0.4);
    if (simple_ || v_.back) {
      return;
    }
    // Rosy cheeks.
    for (int k = -1; k <= 1; k += 2) {
      circle(cr_, {eyeColumn(k) + 0.5 - k * 0.4, eyeRow() + 3.0}, 1.0);
      setColour(cr_, palette::kBerry.withAlpha(sex_ == Sex::Woman ? 0.26 : 0.16));
      cairo_fill(cr_);
    }
  }

  // The face is drawn on whole pixels: at this size a soft eye is no eye at all.
  void pixels(double x, double y, double w, double h, const Rgba& colour) {
    // The new path drops anything left pending on the context, so only this rectangle is filled.
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    setColour(cr_, colour);
    cairo_fill(cr_);
  }

  // Pixel columns of the two eyes (left, right) and their top row.
  double eyeColumn(int k) const {
    // The eyes close up as the head turns. At yaw 0 they sit in columns 7 and 12. At yaw 0.55 the
    // spacing is 2.025 and they land in columns 9 and 13.
    const double spacing = 2.3 - 0.5 * std::abs(v_.yaw);
    return std::floor(fx_ + v_.yaw * 0.3 + k * spacing);
  }
  // One row above ey_, floored: row 8 for level views, 7 looking up, 9 looking down.
  double eyeRow() const { return std::floor(ey_ - 1.0); }
  // The mouth moves further with yaw than the eyes do, following the turned face.
  double mouthColumn() const { return std::round(fx_ + v_.yaw * 0.7); }
  double mouthRow() const {
    // Four rows below the eyes when level, three when looking up or down. In the front view the
    // mouth sits on row 12.
    return eyeRow() + (v_.pitch > 0.5 ? 3 : 4) - (v_.pitch < -0.5 ? 1 : 0);
  }

  void features() {
    const Rgba eye = palette::kInk.darker(0.25);
    const double row = eyeRow();
    for (int k = -1; k <= 1; k += 2) {
      const double col = eyeColumn(k);
      // Looking down, each eye becomes a two-pixel lid one row lower. The left lid starts a column
      // further left, so the pair spreads apart.
      if (v_.pitch > 0.5) {
        // Looking down: the lids closed to short lines.
        pixels(k < 0 ? col - 1 : col, row + 1, 2, 1, eye.withAlpha(0.85));
      } else {
        pixels(col, row, 1, 2, eye);
      }
    }
    // The nose pixel appears only past a yaw of 0.1, and never in the plain set.
    if (!simple_ && std::abs(v_.yaw) > 0.1) {
      // The nose shows in a three-quarter view.
      const double col = std::floor(fx_ + v_.yaw * 2.4);
      pixels(col, row + 2, 1, 1, h_.skin.darker(0.2).withAlpha(0.8));
    }
    const double mc = mouthColumn();
    // Women's lips start from berry with a little skin colour; men's start from darkened skin with
    // a little berry.
    const Rgba lips = sex_ == Sex::Woman ? mix(palette::kBerry, h_.skin, 0.15)
                                         : mix(h_.skin.darker(0.5), palette::kBerry, 0.2);
    pixels(mc - 1, mouthRow(), 2, 1, lips.withAlpha(0.9));
  }

  void beard() {
    const Rgba hair = h_.hair;
    const double mc = mouthColumn();
    const double mr = mouthRow();
    // A four-pixel bar on the row above the mouth, with softer ends dropping to the mouth row on
    // each side. The two mouth pixels between them stay clear.
    const auto moustache = [&] {
      pixels(mc - 2, mr - 1, 4, 1, hair);
      pixels(mc - 2, mr, 1, 1, hair.withAlpha(0.8));
      pixels(mc + 1, mr, 1, 1, hair.withAlpha(0.8));
    };
    switch (h_.beard) {
      case Beard::None: return;
      case Beard::Moustache: moustache(); return;
      case Beard::Goatee:
        // The goatee is an oval centred two rows under the mouth, with the moustache drawn over
        // it.
        fill([&](cairo_t* c) { oval(c, {mc, mr + 2.0}, 1.3, 1.2); }, hair, 0.3);
        moustache();
        return;
      case Beard::Stubble:
      case Beard::Full: {
        // Full and stubble share one shape, clipped to faceShape so it stays inside the face
        // outline. The shape covers the jaw from just above the mouth down, plus a cheek strip up
        // each side from row 9. The strip on the side away from the turn reaches further in, by
        // 1.5 × yaw.
        cairo_save(cr_);
        faceShape(cr_);
        cairo_clip(cr_);
        // Round the jaw below the mouth and up the cheeks to the ears.
        const auto shape = [&](cairo_t* c) {
          cairo_new_sub_path(c);
          cairo_rectangle(c, c_.x - r_ - 1, mr - 0.3, 2 * r_ + 2, 8);
          cairo_new_sub_path(c);
          cairo_rectangle(c, c_.x - r_ - 1, 9.0, 2.7 + std::max(0.0, v_.yaw) * 1.5, 6);
          cairo_new_sub_path(c);
          cairo_rectangle(c, c_.x + r_ - 1.7 - std::max(0.0, -v_.yaw) * 1.5, 9.0, 2.7, 6);
        };
        // The full beard is outlined by fill and, once the clip is lifted, gets the moustache on
        // top. Stubble is a flat 30% wash with no outline and no moustache.
        if (h_.beard == Beard::Full) {
          fill(shape, hair, 0.3);
        } else {
          cairo_new_path(cr_);
          shape(cr_);
          setColour(cr_, hair.withAlpha(0.3));
          cairo_fill(cr_);
        }
        cairo_restore(cr_);
        if (h_.beard == Beard::Full) {
          moustache();
        }
        return;
      }
    }
  }

  // The face window: everything the hair leaves bare, as one closed path.
  void windowPath(cairo_t* c) const {
    // Callers add an enclosing rectangle and clip with the even-odd rule, so the clip is
    // everything outside this path. From behind, the window is the neck below a curved nape. When
    // the hair is short, it also takes in a cheek notch on the side the head turns to.
    cairo_new_sub_path(c);
    if (v_.back) {
      const double nape = cut_.back - 1.4;
      const bool cheekRight = v_.yaw > 0 && cut_.back < 13.5;
      const bool cheekLeft = v_.yaw < 0 && cut_.back < 13.5;
      cairo_move_to(c, -6, 24);
      if (cheekLeft) {
        cairo_line_to(c, -6, 8.8);
        cairo_line_to(c, c_.x - r_ + 1.0, 8.8);
        cairo_line_to(c, c_.x - r_ + 1.0, nape);
      } else {
        cairo_line_to(c, -6, nape);
        cairo_line_to(c, c_.x - r_ + 0.6, nape);
      }
      cairo_curve_to(c, c_.x - 2, nape + 1.7, c_.x + 2, nape + 1.7, c_.x + r_ - 0.6, nape);
      if (cheekRight) {
        cairo_line_to(c, c_.x + r_ - 1.0, nape);
        cairo_line_to(c, c_.x + r_ - 1.0, 8.8);
        cairo_line_to(c, 26, 8.8);
      } else {
        cairo_line_to(c, 26, nape);
      }
      cairo_line_to(c, 26, 24);
      cairo_close_path(c);
      return;
    }
    // In a Crop front view, xl is 5.8 and xr is 14.2. The window's sides start at row 9.0 and its
    // top corners at 7.5, arching up to 5.5 at the peak above the face's centre.
    const double xl = fx_ - 4.2 + v_.yaw * 1.2;
    const double xr = fx_ + 4.2 + v_.yaw * 1.2;
    const double h = cut_.hairline + lift_;
    const double peak = fx_ + v_.yaw * 0.6;
    double topL = h + 2.0;
    double topR = h + 2.0;
    // Straight bangs lower both corners to h + 0.5 and flatten the curve. A swept fringe tips the
    // line: high on the left (h − 0.1) and low on the right (h + 1.9).
    if (cut_.fringe == 1) {
      topL = topR = h + 0.5;
    } else if (cut_.fringe == 2) {
      topL = h - 0.1;
      topR = h + 1.9;
    }
    const double sides = cut_.sides + lift_ * 0.5;
    // The window reaches six columns past each side and down to row 24, so the clip leaves the
    // neck and ears below the side hair uncovered.
    cairo_move_to(c, xl - 6, 24);
    cairo_line_to(c, xl - 6, sides);
    cairo_line_to(c, xl, sides);
    cairo_line_to(c, xl, topL);
    if (cut_.fringe == 1) {
      cairo_curve_to(c, xl + 2, h + 1.0, xr - 2, h + 1.0, xr, topR);
    } else if (cut_.fringe == 2) {
      cairo_curve_to(c, xl + 2.5, h - 0.8, xr - 2.0, h + 0.3, xr, topR);
    } else {
      cairo_curve_to(c, xl + 0.3, h + 0.3, peak - 2.4, h, peak, h);
      cairo_curve_to(c, peak + 2.4, h, xr - 0.3, h + 0.3, xr, topR);
    }
    cairo_line_to(c, xr, sides);
    cairo_line_to(c, xr + 6, sides);
    cairo_line_to(c, xr + 6, 24);
    cairo_close_path(c);
  }

  void outerHair(cairo_t* c) const {
    // The hair shifts against the yaw in front views and slightly with it from behind. An afro
    // sits 0.6 higher.
    const double dx = v_.back ? v_.yaw * 0.3 : -v_.yaw * 0.5;
    const Pt centre{c_.x + dx, c_.y - 0.15 - (h_.cut == Cut::Afro ? 0.6 : 0)};
    const double radius = r_ + cut_.volume;
    if (cut_.bumpy) {
      // Curls are a base circle 0.7 smaller, ringed by eleven bumps from angle 0.92π to 2.08π. In
      // cairo's y-down frame that arc runs over the top of the head, and the bumps alternate
      // between radius 1.45 and 1.7.
      circle(c, centre, radius - 0.7);
      for (int k = 0; k <= 10; ++k) {
        const double a = kPi * (0.92 + k * 0.116);
        const Pt p = centre + Pt{std::cos(a), std::sin(a)} * (radius - 1.0);
        circle(c, p, 1.45 + (k % 2) * 0.25);
      }
    } else {
      circle(c, centre, radius);
    }
    // Hair that ends below row 10.5 gets a rounded block from the skull's centre row down to that
    // bottom edge. A Bob seen from the front reaches row 13.4; a Crop, ending at 9.0, gets no
    // block.
    const double bottom = v_.back ? cut_.back : cut_.sides + lift_ * 0.5;
    if (bottom > 10.5) {
      const double half = radius - 0.15;
      cairo_new_sub_path(c);
      roundedRect(c, centre.x - half, c_.y, 2 * half, bottom - c_.y, 1.8);
    }
  }

  // Clips to everything outside the face window.
  void clipOffFace() {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, -10, -10, 40, 40);
    windowPath(cr_);
    // cairo_clip reads the current fill rule, so even-odd is set only for the clip and winding is
    // restored at once for later fills of overlapping sub-paths.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  }

  void hair() {
    const Rgba tone = hairTone();
    cairo_save(cr_);
    clipOffFace();
    if (h_.cut == Cut::Bald) {
      // Only a fringe of hair round the back and over the ears: clear the crown.
      cairo_new_path(cr_);
      cairo_rectangle(cr_, -10, -10, 40, 40);
      oval(cr_, {c_.x, c_.y - (v_.back ? 2.6 : 2.8)}, r_ + 1.5, v_.back ? 4.5 : 5.2);
      cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_clip(cr_);
      cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    }
    fill([&](cairo_t* c) { outerHair(c); }, tone);
    cairo_restore(cr_);
    // Bald and buzz cuts, and every head in the plain set, get no sheen.
    if (simple_ || h_.cut == Cut::Bald || h_.cut == Cut::Buzz) {
      return;
    }
    // A sheen up-left, and a strand or two of a swept fringe.
    cairo_save(cr_);
    // The sheen and strand are clipped to the hair outline and to the area outside the face
    // window, so they cannot spill onto the face or the background.
    clipOffFace();
    outerHair(cr_);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    // From 1.12π to 1.42π is the upper-left part of the circle in cairo's y-down angles.
    cairo_arc(cr_, c_.x - 0.6, c_.y - 0.6, r_ - 1.4, 1.12 * kPi, 1.42 * kPi);
    cairo_set_line_width(cr_, 0.9);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    setColour(cr_, tone.lighter(0.4).withAlpha(0.55));
    cairo_stroke(cr_);
    if (!v_.back && cut_.fringe == 2) {
      strokeLine(cr_, {fx_ - 2.4, 4.2 + lift_}, {fx_ + 1.8, 6.2 + lift_}, 0.4,
                 tone.darker(0.35).withAlpha(0.5));
    }
    cairo_restore(cr_);
  }

  void hairExtras() {
    const Rgba hair = hairTone();
    // Ties on ponytails, pigtails and braids take the hairband's colour when there is a hairband,
    // and berry otherwise.
    const Rgba tie = h_.hat == Hat::Hairband ? h_.hatColour : palette::kBerry;
    switch (h_.cut) {
      case Cut::Spiky:
        fill(
            [&](cairo_t* c) {
              // Five spikes cross the crown. The outer ones start lower and are shorter, and each
              // tip leans by 0.5 × (k + 0.3), so even the middle spike leans slightly right.
              for (int k = -2; k <= 2; ++k) {
                const double x = c_.x + k * 2.0 + (v_.back ? 0 : -v_.yaw * 0.4);
                const double base = c_.y - r_ + 1.4 + std::abs(k) * 0.5 + lift_ * 0.5;
                cairo_new_sub_path(c);
                cairo_move_to(c, x - 1.3, base);
                cairo_line_to(c, x + 0.5 * (k + 0.3), base - 2.6 + std::abs(k) * 0.3);
                cairo_line_to(c, x + 1.3, base);
                cairo_close_path(c);
              }
            },
            hair, 0.35);
        return;
      case Cut::Quiff:
        fill(
            [&](cairo_t* c) {
              // In front views the quiff follows the face column; from behind it stays centred.
              const double x = v_.back ? c_.x : fx_ - 0.4 + v_.yaw * 0.5;
              oval(c, {x, c_.y - r_ + 0.4 + lift_ * 0.6}, 3.0, 1.6, -0.15);
            },
            hair, 0.35);
        return;
      case Cut::Bun:
        fill(
            [&](cairo_t* c) {
              // The bun sits on top of the skull and moves against the yaw.
              circle(c, {c_.x - v_.yaw * 1.0, c_.y - r_ - 0.3}, 2.2);
            },
            hair, 0.35);
        return;
      case Cut::Ponytail:
      case Cut::TiedBack:
        // Front views draw the tail in hairBehind. Here it is drawn only from behind, over the
        // hair, with a tie dot at its top.
        if (v_.back) {
          const double length = h_.cut == Cut::Ponytail ? 16.0 : 13.0;
          fill(
              [&](cairo_t* c) {
                capsule(c, {c_.x + v_.yaw * 0.6, c_.y - 1.2}, {c_.x + v_.yaw * 1.6, length}, 1.7,
                        1.0);
              },
              hair, 0.35);
          circle(cr_, {c_.x + v_.yaw * 0.65, c_.y - 0.6}, 0.9);
          setColour(cr_, tie);
          cairo_fill(cr_);
        }
        return;
      case Cut::Pigtails:
        for (int k = -1; k <= 1; k += 2) {
          // Pigtails sit at row 10.4, r_ + 1.3 out from the centre, each tilted by k × 0.35. From
          // behind the turn is mirrored, so the sign of the yaw shift flips.
          const Pt at{c_.x + k * (r_ + 1.3) - (v_.back ? -v_.yaw : v_.yaw) * 0.6, 10.4};
          fill([&](cairo_t* c) { oval(c, at, 1.5, 2.0, k * 0.35); }, hair, 0.35);
          circle(cr_, at + Pt{-k * 1.0, -1.2}, 0.65);
          setColour(cr_, tie);
          cairo_fill(cr_);
        }
        return;
      case Cut::Braids:
        for (int k = -1; k <= 1; k += 2) {
          // From behind, the braids hang close together; from the front, they frame the face at
          // the skull's edge.
          const double x = v_.back ? c_.x + k * 2.2 : c_.x + k * (r_ - 0.3) - v_.yaw * 0.6;
          const Pt top{x, 9.6};
          const Pt end{x + k * 0.4, 16.4};
          fill([&](cairo_t* c) { capsule(c, top, end, 1.05, 0.8); }, hair, 0.3);
          if (!simple_) {
            // Cross strokes fall at t 0.25, 0.47 and 0.69; the next step, 0.91, ends the loop.
            for (double t = 0.25; t < 0.9; t += 0.22) {
              const Pt p = lerp(top, end, t);
              strokeLine(cr_, p + Pt{-0.7, -0.3}, p + Pt{0.7, 0.3}, 0.35,
                         hair.darker(0.4).withAlpha(0.7));
            }
          }
          circle(cr_, end + Pt{0, 0.2}, 0.6);
          setColour(cr_, tie);
          cairo_fill(cr_);
        }
        return;
      default: return;
    }
  }

  void glasses() {
    // Two rims round the eyes, wide enough to leave the eyes clear, and a bridge.
    const Rgba frame = palette::kInk.withAlpha(simple_ ? 0.9 : 0.8);
    // Rims are 3.7 high and start 0.9 above the eye row. In the level front view (eye row 8,
    // columns 7 and 12) they span rows 7.1 to 10.8 and columns 5.6–9.4 and 10.6–14.4, with the
    // bridge running from 9.4 to 10.6.
    const double top = eyeRow() - 0.9;
    cairo_save(cr_);
    cairo_new_path(cr_);
    double inner[2] = {0, 0};
    for (int k = -1; k <= 1; k += 2) {
      // The rim on the side the head turns to is the far one and is drawn narrower; at yaw 0 both
      // rims are near.
      const bool far = (k > 0) == (v_.yaw > 0) && std::abs(v_.yaw) > 0.1;
      const double col = eyeColumn(k) + 0.5;
      const double w = far ? 2.6 : 3.8;
      roundedRect(cr_, col - w / 2, top, w, 3.7, 1.1);
      inner[k < 0 ? 0 : 1] = k < 0 ? col + w / 2 : col - w / 2;
    }
    // Both rims and the bridge form one path with a single stroke. The save and restore put the
    // line width back.
    cairo_move_to(cr_, inner[0], top + 1.2);
    cairo_line_to(cr_, inner[1], top + 1.2);
    setColour(cr_, frame);
    cairo_set_line_width(cr_, 0.55);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // A hat's crown: the skull's dome, grown by `grow`, above the line y = `line`.
  void dome(const Rgba& colour, double grow, double line, double dx = 0) {
    // The fill is clipped to the rows above `line`. The edge line is then clipped to a circle 0.3
    // wider, so it spans only the dome.
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, -10, -10, 40, line + 10);
    cairo_clip(cr_);
    fill([&](cairo_t* c) { circle(c, {c_.x + dx, c_.y - 0.2}, r_ + grow); }, colour);
    cairo_restore(cr_);
    // The lower edge in a darker tone.
    cairo_save(cr_);
    cairo_new_path(cr_);
    circle(cr_, {c_.x + dx, c_.y - 0.2}, r_ + grow + 0.3);
    cairo_clip(cr_);
    strokeLine(cr_, {c_.x + dx - r_ - 2, line - 0.2}, {c_.x + dx + r_ + 2, line - 0.2}, 0.5,
               colour.darker(0.45).withAlpha(0.8));
    cairo_restore(cr_);
  }

  void hat() {
    const Rgba col = h_.hatColour;
    const double lift = lift_;
    // Offsets that follow the face are set to zero in back views.
    const double turn = v_.back ? 0 : v_.yaw;
    switch (h_.hat) {
      case Hat::None: return;
      case Hat::Cap: {
        dome(col, 0.75, 6.5 + lift, -turn * 0.3);
        if (v_.back) {
          // The strap opening at the back.
          oval(cr_, {c_.x + v_.yaw * 0.5, 6.0}, 1.1, 0.55);
          setColour(cr_, h_.hair.darker(0.1));
          cairo_fill(cr_);
        } else {
          // The peak reaches out over the brow, towards the way the head turns.
          fill(
              [&](cairo_t* c) {
                // For a man at yaw 0.55, the peak's half-width is 5.6 − 0.2 − 0.66 = 4.74, and it
                // is centred 1.65 to the right of the face column.
                oval(c, {fx_ + turn * 3.0, 6.7 + lift}, r_ - 0.2 - std::abs(turn) * 1.2, 1.4);
              },
              col.darker(0.2), 0.4);
          // A little leaf badge on the shop cap, a dot on the others.
          circle(cr_, {fx_ + turn * 0.8, 4.4 + lift}, 0.6);
          setColour(cr_, col.lighter(0.45));
          cairo_fill(cr_);
        }
        // The button on top is drawn in every view.
        circle(cr_, {c_.x - turn * 0.3, c_.y - r_ - 0.65 + lift * 0.5}, 0.55);
        setColour(cr_, col.darker(0.2));
        cairo_fill(cr_);
        return;
      }
      case Hat::FlatCap:
        fill(
            [&](cairo_t* c) {
              // A wide oval crown, tilted slightly with the turn. The front peak below is drawn
              // only when the face is toward the viewer.
              oval(c, {c_.x - turn * 0.2, 4.9 + lift}, r_ + 1.2, 2.5, -turn * 0.1);
            },
            col);
        if (!v_.back) {
          fill(
              [&](cairo_t* c) {
                oval(c, {fx_ + turn * 1.4, 6.5 + lift}, 3.4, 0.85);
              },
              col.darker(0.15), 0.35);
        }
        return;
      case Hat::Beanie: {
        // The crown ends at row 6.9, under a band from 5.1 to 7.1, topped by a cream bobble. The
        // ribs on the band are spaced 1.1 apart and drawn only in the lit set.
        dome(col, 0.9, 6.9 + lift);
        const auto band = [&](cairo_t* c) {
          cairo_new_sub_path(c);
          roundedRect(c, c_.x - r_ - 1.0, 5.1 + lift, 2 * r_ + 2.0, 2.0, 0.9);
        };
        fill(band, col.darker(0.12), 0.35);
        if (!simple_) {
          cairo_save(cr_);
          band(cr_);
          cairo_clip(cr_);
          for (double x = c_.x - r_; x < c_.x + r_ + 1; x += 1.1) {
            strokeLine(cr_, {x, 5.0 + lift}, {x, 7.4 + lift}, 0.3, col.darker(0.4).withAlpha(0.5));
          }
          cairo_restore(cr_);
        }
        fill(
            [&](cairo_t* c) {
              circle(c, {c_.x - turn * 0.4, c_.y - r_ - 1.5 + lift * 0.5}, 1.45);
            },
            palette::kCream, 0.35);
        return;
      }
      case Hat::Straw:
      case Hat::SunHat: {
        const bool sun = h_.hat == Hat::SunHat;
        // Sun hats have a wider, deeper brim set slightly higher than straw hats. Both brims tilt
        // with the turn.
        const double brimY = (sun ? 5.2 : 5.4) + lift;
        const double brimRx = sun ? 9.1 : 8.2;
        const double tilt = turn * 0.06;
        fill(
            [&](cairo_t* c) {
              oval(c, {c_.x + turn * 0.4, brimY}, brimRx, sun ? 2.1 : 1.7, tilt);
            },
            col);
        if (sun) {
          fill(
              [&](cairo_t* c) {
                cairo_new_sub_path(c);
                // The arc from π to 2π is the upper half of the circle in cairo's y-down frame,
                // and close_path draws the flat base.
                cairo_arc(c, c_.x, brimY + 0.4, 3.8, kPi, 2 * kPi);
                cairo_close_path(c);
              },
              col);
        } else {
          fill(
              [&](cairo_t* c) {
                cairo_new_sub_path(c);
                // The crown runs from row 1.1 + lift to 0.5 below the brim's centre line, so its
                // top and bottom both move with lift_.
                roundedRect(c, c_.x - 3.5, 1.1 + lift, 7.0, brimY - 0.6 - lift, 1.8);
              },
              col);
        }
        // The ribbon round the crown.
        const Rgba ribbon = sun ? palette::kBerry : palette::kLeafDark;
        strokeLine(cr_, {c_.x - 3.6, brimY - 0.9}, {c_.x + 3.6, brimY - 0.9}, 0.9, ribbon);
        if (sun && !v_.back) {
          circle(cr_, {c_.x + 2.9 + turn, brimY - 1.1}, 0.8);
          setColour(cr_, palette::kHoney);
          cairo_fill(cr_);
        }
        if (!simple_) {
          // Woven texture on the brim.
          cairo_save(cr_);
          // A smaller oval, stroked inside the brim's clip, gives one woven ring.
          oval(cr_, {c_.x + turn * 0.4, brimY}, brimRx, sun ? 2.1 : 1.7, tilt);
          cairo_clip(cr_);
          oval(cr_, {c_.x + turn * 0.4, brimY}, brimRx * 0.7, sun ? 1.3 : 1.05, tilt);
          cairo_set_line_width(cr_, 0.3);
          setColour(cr_, col.darker(0.35).withAlpha(0.5));
          cairo_stroke(cr_);
          cairo_restore(cr_);
        }
        return;
      }
      case Hat::Bucket:
        fill(
            [&](cairo_t* c) {
              // A trapezoid brim widening from ±4.4 to ±6.4 with a curved lower edge, under a
              // rounded crown. Neither part moves with the turn.
              cairo_new_sub_path(c);
              cairo_move_to(c, c_.x - 4.4, 4.6 + lift);
              cairo_line_to(c, c_.x + 4.4, 4.6 + lift);
              cairo_line_to(c, c_.x + 6.4, 7.1 + lift);
              cairo_curve_to(c, c_.x + 2, 7.9 + lift, c_.x - 2, 7.9 + lift, c_.x - 6.4, 7.1 + lift);
              cairo_close_path(c);
            },
            col.darker(0.08));
        fill(
            [&](cairo_t* c) {
              cairo_new_sub_path(c);
              roundedRect(c, c_.x - 3.9, 1.4 + lift, 7.8, 4.2, 1.9);
            },
            col);
        return;
      case Hat::Beret:
        fill(
            [&](cairo_t* c) {
              // A tilted oval shifted right of centre, with a stalk dot at row 1.7.
              oval(c, {c_.x + 0.9 - turn * 0.3, 4.3 + lift}, 5.9, 2.5, -0.14);
            },
            col);
        circle(cr_, {c_.x + 1.0, 1.7 + lift}, 0.55);
        setColour(cr_, col.darker(0.3));
        cairo_fill(cr_);
        return;
      case Hat::Headscarf: {
        // Over the crown and down over the ears, the face left free; knotted at the nape.
        const auto scarf = [&](cairo_t* c) {
          // The scarf is a circle over the crown plus a rounded block reaching 4.4 below the
          // skull's centre.
          circle(c, {c_.x - turn * 0.4, c_.y - 0.3}, r_ + 0.8);
          cairo_new_sub_path(c);
          roundedRect(c, c_.x - r_ - 0.6 - turn * 0.4, c_.y - 1, 2 * r_ + 1.2, 5.4, 1.6);
        };
        cairo_save(cr_);
        cairo_new_path(cr_);
        cairo_rectangle(cr_, -10, -10, 40, 40);
        // In front views the clip cuts an oval face opening out of the scarf, moving with turn and
        // pitch.
        if (!v_.back) {
          oval(cr_, {fx_ + turn * 0.6, 11.2 + lift * 0.3}, 4.0, 5.1 - lift * 0.4);
        }
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        fill(scarf, col);
        if (!simple_) {
          cairo_new_path(cr_);
          scarf(cr_);
          cairo_clip(cr_);
          cairo_new_path(cr_);
          for (double y = 3.2; y < 13; y += 2.2) {
            // Each row starts at 4.0 plus y mod 2, so the rows are staggered; the first row, at y
            // 3.2, starts at x 5.2.
            for (double x = 4.0 + std::fmod(y, 2.0); x < 17; x += 2.4) {
              circle(cr_, {x, y}, 0.35);
            }
          }
          setColour(cr_, palette::kCream.withAlpha(0.75));
          cairo_fill(cr_);
        }
        cairo_restore(cr_);
        // From behind, the knot sits at the nape. In three-quarter views it sits far out on the
        // side away from the turn: yaw 0.55 puts it at x 4.5. The straight front views get no
        // knot.
        const Pt knot = v_.back ? Pt{c_.x + v_.yaw * 0.6, 12.6} : Pt{c_.x - v_.yaw * 10.0, 11.6};
        if (v_.back || std::abs(v_.yaw) > 0.1) {
          fill(
              [&](cairo_t* c) {
                circle(c, knot, 1.0);
                capsule(c, knot, knot + Pt{-1.0, 3.0}, 0.75, 0.45);
                capsule(c, knot, knot + Pt{1.1, 2.8}, 0.75, 0.45);
              },
              col.darker(0.1), 0.35);
        }
        return;
      }
      case Hat::Hairband: {
        cairo_new_path(cr_);
        // The band follows the hair's outline, 0.35 inside its edge, across the top from 1.08π to
        // 1.92π.
        const double radius = r_ + cut_.volume - 0.35;
        cairo_arc(cr_, c_.x - (v_.back ? -v_.yaw : v_.yaw) * 0.4, c_.y + 0.2 + lift * 0.5, radius,
                  1.08 * kPi, 1.92 * kPi);
        cairo_set_line_width(cr_, 1.0);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        setColour(cr_, col);
        cairo_stroke(cr_);
        return;
      }
      case Hat::Flower: {
        // The flower sits left of centre, and from behind its side shift is mirrored. In the back
        // view turned left it lies behind the head, so nothing is drawn.
        const double side = v_.back ? -v_.yaw : v_.yaw;
        const Pt at{c_.x - 3.4 - side * 0.8, 4.6 + lift};
        if (v_.back && v_.yaw < 0) {
          return;  // behind the head
        }
        fill(
            [&](cairo_t* c) {
              for (int k = 0; k < 5; ++k) {
                // Five petals 72° apart, the first one straight up.
                const double a = k * 2 * kPi / 5 - kPi / 2;
                circle(c, at + Pt{std::cos(a), std::sin(a)} * 0.9, 0.7);
              }
            },
            col, 0.3);
        circle(cr_, at, 0.45);
        setColour(cr_, palette::kHoney);
        cairo_fill(cr_);
        return;
      }
    }
  }

  cairo_t* cr_;
  Sex sex_;
  // Held by reference, so the style must outlive the painter.
  const HeadStyle& h_;
  View v_;
  bool simple_;
  CutShape cut_;
  double r_;
  // Set in the constructor body to (10, 8.2).
  Pt c_;
  // These defaults are overwritten by the constructor.
  double fx_ = 10;
  double ey_ = 9;
  double lift_ = 0;
};

void paintHeads(Canvas& canvas, Sex sex, bool simple) {
  // Each style row becomes a sprite row and each frame a column, with the cell origin at (frame ×
  // kHeadW, row × kHeadH). The plain set passes 0.6 to paintSprite where the lit set passes 0.9.
  for (int row = 0; row < kHeadRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      paintSprite(
          canvas.cr(), frame * kHeadW, row * kHeadH, kHeadW, kHeadH,
          [&](cairo_t* cr) { paintHead(cr, sex, row, frame, simple); }, simple ? 0.6 : 0.9);
    }
  }
}

// Four sheets, lit and plain for each sex. Each is kFrames cells wide and kHeadRows tall on a grid
// layout, paired with the lambda that paints it.
const RegisterPainters kRegistered{
    {{"male_heads.png", kFrames* kHeadW, kHeadRows* kHeadH, Layout::grid(kFrames, kHeadRows)},
     [](Canvas& canvas) { paintHeads(canvas, Sex::Man, false); }},
    {{"female_heads.png", kFrames* kHeadW, kHeadRows* kHeadH, Layout::grid(kFrames, kHeadRows)},
     [](Canvas& canvas) { paintHeads(canvas, Sex::Woman, false); }},
    {{"male_heads_old.png", kFrames* kHeadW, kHeadRows* kHeadH, Layout::grid(kFrames, kHeadRows)},
     [](Canvas& canvas) { paintHeads(canvas, Sex::Man, true); }},
    {{"female_heads_old.png", kFrames* kHeadW, kHeadRows* kHeadH, Layout::grid(kFrames, kHeadRows)},
     [](Canvas& canvas) { paintHeads(canvas, Sex::Woman, true); }},
};

}  // namespace

void paintHead(cairo_t* cr, Sex sex, int style, int frame, bool simple) {
  // A style index past the table wraps round in headStyle, and a frame outside 0–6 gets the
  // straight view from viewOf.
  HeadPainter(cr, sex, headStyle(sex, style), viewOf(frame), simple).paint();
}

}  // namespace greenmoot::artgen::visitors
