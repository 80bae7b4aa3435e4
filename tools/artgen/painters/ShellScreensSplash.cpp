// The splash pictures shown before loading: the maker, the publisher, the title and a
// teaser of the magic plants. The splash screen asks for upper-case ".JPG" names; the image
// bank lists older spellings of three of them, which get the same pictures in their own
// formats.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Registry.h"
#include "painters/ShellScreensKit.h"

namespace greenmoot::artgen {
namespace {

// Big soft leaves in a corner, faint, as a decorative ground for a logo.
void leafCorner(cairo_t* cr, double x, double y, double from, double to, const Rgba& tone,
                double alpha, Rng& rng) {
  // Draws the seven leaves into a temporary group and composites it once at `alpha`, so
  // overlapping leaves don't stack up darker and the whole cluster fades evenly. The fan spreads i
  // = 0..6 exactly from `from` to `to` before a jitter of up to 0.06 rad; for -1.5 to -0.1 the
  // step is 1.4 / 6 ≈ 0.23 rad.
  cairo_push_group(cr);
  for (int i = 0; i < 7; ++i) {
    const double a = from + (to - from) * i / 6 + rng.range(-0.06, 0.06);
    const double len = rng.range(150, 240);
    shell::bigLeaf(cr, x, y, len, len * 0.36, a, tone);
  }
  // Popping the group restores the previous target and makes the leaves the source; every
  // push_group needs this matching pop before anything else is drawn.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void radialGround(cairo_t* cr, const Rgba& centre, const Rgba& edge) {
  // The inner circle (radius 40 at y 280) sits 20 px above the outer one's centre, so the bright
  // middle rides a little high. The outer radius of 560 exceeds the 500 px from the screen centre
  // to a corner, so even the corners stop short of the pure edge colour, at roughly 88 % of the
  // way for (0, 0).
  cairo_pattern_t* ground = cairo_pattern_create_radial(400, 280, 40, 400, 300, 560);
  cairo_pattern_add_color_stop_rgba(ground, 0, centre.r, centre.g, centre.b, 1);
  cairo_pattern_add_color_stop_rgba(ground, 1, edge.r, edge.g, edge.b, 1);
  // Both stops are opaque, so this covers the whole 800 x 600 screen and anything painted before
  // it.
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
}

// Flat-coloured lettering in a fixed font with a slight letter spacing; the ink box that textPath
// answers isn't needed here, and the fill consumes the path.
void caption(cairo_t* cr, const std::string& text, double size, double cx, double baseline,
             const Rgba& colour) {
  shell::textPath(cr, text, "Comfortaa Bold", size, cx, baseline, 0.05);
  setColour(cr, colour);
  cairo_fill(cr);
}

// Layers back to front: a warm ground, two faint leaf fans anchored just off the lower-left and
// upper-right corners, sparkles, then the badge and its caption on top.
void paintMaker(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("splash maker");
  radialGround(cr, palette::kCream.lighter(0.5), mix(palette::kHoney, palette::kClayLight, 0.5));
  leafCorner(cr, -30, 640, -1.5, -0.1, palette::kLeaf, 0.35, rng);
  leafCorner(cr, 830, -40, M_PI / 2, M_PI + 0.1, palette::kLeaf, 0.3, rng);
  // The sparkles come first, so the badge, drawn later, lies over any that fall inside its square.
  for (int i = 0; i < 24; ++i) {
    shell::sparkle(cr, rng.range(120, 680), rng.range(60, 540), rng.range(2.5, 5.5),
                   palette::kHoney);
  }
  // A 340 px square from x 230 is centred on x 400 and ends at y 410, leaving room for the
  // caption's baseline at y 500.
  shell::makerBadge(cr, 230, 70, 340);
  caption(cr, "presents", 30, 400, 500, palette::kWoodDark);
}

// Uses the maker screen's recipe in glass colours, with the leaf fans in the other two corners and
// the caption above the mark rather than below it.
void paintPublisher(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("splash publisher");
  radialGround(cr, palette::kGlassLight.lighter(0.5), mix(palette::kGlass, palette::kSky, 0.5));
  leafCorner(cr, 830, 640, M_PI + 0.1, M_PI + 1.5, palette::kGlassDeep, 0.22, rng);
  leafCorner(cr, -30, -40, 0.1, 1.5, palette::kGlassDeep, 0.18, rng);
  caption(cr, "in association with", 24, 400, 230, palette::kGlassDeep.darker(0.35));
  // The 440 x 200 box from x 180 is centred on x 400 and starts 32 px below the caption's baseline
  // at y 230.
  shell::publisherMark(cr, 180, 262, 440, 200);
}

// Builds the garden from the sky down: far hills and trees, the lawn and its texture, the
// glasshouse with its path and bushes, the framing leaves and pots, and last the glow and title in
// the open sky, with the vignette over everything.
void paintTitle(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("splash title");
  shell::sky(cr, 0, 0, 800, 420, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.45));
  shell::sun(cr, 70, 60, 32, 800, 420);
  shell::cloud(cr, 660, 250, 0.9, rng, 0.9);
  shell::cloud(cr, 130, 300, 0.7, rng, 0.85);
  shell::hills(cr, 800, 380, 16, 480, mix(palette::kMoss, palette::kSky, 0.5),
               mix(palette::kMoss, palette::kSky, 0.35), rng);
  for (int i = 0; i < 9; ++i) {
    const double x = 40 + i * 90 + rng.range(-20, 20);
    // Keeps the middle of the horizon clear for the glasshouse and title. With x = 40 + 90 i and a
    // jitter of ±20, trees 3, 4 and 5 (at 310, 400 and 490) are always skipped, while trees 2
    // (200..240) and 6 (560..600) are skipped only when the jitter carries them past 230 or under
    // 570.
    if (x > 230 && x < 570) {
      continue;
    }
    shell::roundTree(cr, x, 408, rng.range(40, 60), mix(palette::kLeaf, palette::kSky, 0.3), rng);
  }
  cairo_rectangle(cr, 0, 420, 800, 180);
  shell::fillGradient3(cr, 420, 600, palette::kLeafLight, palette::kLeafLight.darker(0.05),
                       palette::kLeaf);
  // Top and bottom share one colour, so this band only adds a wavy ridge near y 414 over the
  // lawn's straight top edge at y 420, filled down to y 440.
  shell::hills(cr, 800, 414, 6, 440, palette::kLeafLight, palette::kLeafLight, rng);
  shell::lawnTexture(cr, 0, 420, 800, 180, palette::kLeafLight, rng, 160);
  // At x 190 and 420 wide the glasshouse is centred on x 400, as is the path drawn next, which is
  // 48 px wide at y 504 and widens to x 300..500 at the foot of the screen.
  shell::glasshouse(cr, 190, 500, 420, 150, 86, rng);
  // Gravel path from the door towards the viewer.
  cairo_move_to(cr, 376, 504);
  cairo_curve_to(cr, 360, 540, 320, 570, 300, 600);
  cairo_line_to(cr, 500, 600);
  cairo_curve_to(cr, 480, 570, 440, 540, 424, 504);
  cairo_close_path(cr);
  fillLit(cr, palette::kCreamDark, 504, 600, 1.5);
  speckle(cr, 310, 510, 180, 90, palette::kStoneDark.withAlpha(0.35), 120, 1.5, rng);
  shell::bush(cr, 250, 506, 150, 42, palette::kLeaf, rng, 9, palette::kBerry.lighter(0.2));
  shell::bush(cr, 560, 506, 150, 42, palette::kLeaf, rng, 9, palette::kHoney);
  shell::bush(cr, 90, 470, 200, 60, palette::kLeaf.darker(0.05), rng, 8, palette::kClayLight);
  shell::bush(cr, 720, 470, 200, 60, palette::kLeaf.darker(0.05), rng, 8,
              palette::kPlumLight.lighter(0.3));
  // Each pass draws one leaf in each lower corner with the same length: the anchors -20 + 4 i and
  // 820 - 4 i mirror about x 400 and π - a mirrors the angle, so the two fans match in shape while
  // each leaf draws its own colour.
  for (int i = 0; i < 10; ++i) {
    const double a = -1.5 + i * 0.12;
    const double len = rng.range(120, 180);
    shell::bigLeaf(cr, -20 + i * 4, 640, len, len * 0.34, a,
                   mix(palette::kLeafDark, palette::kLeaf, rng.range(0, 0.5)));
    shell::bigLeaf(cr, 820 - i * 4, 640, len, len * 0.34, M_PI - a,
                   mix(palette::kLeafDark, palette::kLeaf, rng.range(0, 0.5)));
  }
  // The two pots stand symmetric about x 400, at 180 and 620.
  shell::pottedPlant(cr, 180, 590, 1.5, rng, palette::kLeaf, 5, palette::kBerry.lighter(0.2));
  shell::pottedPlant(cr, 620, 590, 1.5, rng, palette::kLeaf, 5, palette::kHoney);
  shell::butterfly(cr, 640, 330, 11, palette::kHoney, 0.3);
  shell::butterfly(cr, 170, 380, 9, palette::kClayLight, -0.3);
  // The title, big, in the open sky.
  softGlow(cr, 400, 130, 300, palette::kWhite.withAlpha(0.45));
  // The glow, drawn just before at (400, 130), sits behind the middle of this 580 x 240 box, which
  // spans x 110..690 and y 16..256 and so is centred on (400, 136).
  shell::titleLogo(cr, 110, 16, 580, 240);
  shell::vignette(cr, 800, 600, 0.22);
}

// A warmer three-stop sky is used here in place of shell::sky; the view is then tinted and barred
// like the other glasshouse pictures before the bench and plants are laid over its lower part.
void paintTeaser(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("splash teaser");
  // Late afternoon through the glasshouse wall.
  cairo_rectangle(cr, 0, 0, 800, 420);
  shell::fillGradient3(cr, 0, 420, mix(palette::kSkyDeep, palette::kPlumLight, 0.25),
                       mix(palette::kClayLight, palette::kCream, 0.35),
                       palette::kHoney.lighter(0.45));
  shell::sun(cr, 150, 300, 36, 800, 420);
  shell::cloud(cr, 560, 140, 0.9, rng, 0.8);
  shell::hills(cr, 800, 330, 14, 420, mix(palette::kMoss, palette::kClayLight, 0.35),
               mix(palette::kMoss, palette::kClayLight, 0.2), rng);
  shell::hills(cr, 800, 360, 8, 420, mix(palette::kLeaf, palette::kHoney, 0.25),
               mix(palette::kLeaf, palette::kHoney, 0.15), rng);
  // The glass tint is a translucent layer over the whole view above the bench, painted after the
  // hills so that it tints them too.
  cairo_rectangle(cr, 0, 0, 800, 420);
  shell::fillGradient3(cr, 0, 420, palette::kGlassLight.withAlpha(0.15),
                       palette::kGlass.withAlpha(0.1), palette::kGlassDeep.withAlpha(0.15));
  const Rgba bar = palette::kCream;
  // Bars at x 0, 160, 320, 480, 640 and 800: six verticals, including both screen edges.
  for (double bx = 0; bx <= 800; bx += 160) {
    cairo_move_to(cr, bx, 0);
    cairo_line_to(cr, bx, 420);
  }
  cairo_move_to(cr, 0, 170);
  cairo_line_to(cr, 800, 170);
  // Strokes the six verticals and the transom at y 170 in one call, since all seven subpaths are
  // still in the current path; the earlier fillGradient3 already cleared the tint rectangle from
  // it.
  shell::strokeGlazingBars(cr, 6.5, 9);
  // The bench.
  Rng wood("splash teaser bench");
  cairo_rectangle(cr, -2, 408, 804, 12);
  // The sill along the bench top uses the glazing-bar cream, so the frame reads as one piece.
  fillLit(cr, bar, 408, 420, 1.5);
  woodPlanks(cr, 0, 420, 800, 80, 26, true, wood);
  cairo_rectangle(cr, 0, 492, 800, 108);
  // The darker front face overlaps the planks from y 492, and the light line at y 493 marks the
  // bench's front edge.
  fillLit(cr, palette::kWoodDark.darker(0.25), 492, 600, 1.5);
  cairo_move_to(cr, 0, 493);
  cairo_line_to(cr, 800, 493);
  setColour(cr, palette::kWoodLight.withAlpha(0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Ordinary plants either side; the magic one glowing in its golden pot in the middle.
  for (const double px : {110.0, 690.0}) {
    // The shadows go down before the pots, shifted 8 px right, so each pot is painted over its own
    // shadow.
    ellipse(cr, px + 8, 474, 48, 8);
    setColour(cr, palette::kWoodDark.withAlpha(0.5));
    cairo_fill(cr);
  }
  shell::pottedPlant(cr, 110, 474, 2.4, rng, palette::kLeaf, 5, palette::kBerry.lighter(0.25));
  shell::pottedPlant(cr, 235, 466, 1.5, rng, palette::kLeafLight.darker(0.1));
  shell::pottedPlant(cr, 565, 466, 1.5, rng, palette::kLeaf.darker(0.05), 3, palette::kHoney);
  shell::pottedPlant(cr, 690, 474, 2.4, rng, palette::kLeaf, 5, palette::kPlumLight.lighter(0.3));
  ellipse(cr, 410, 474, 62, 9);
  setColour(cr, palette::kWoodDark.withAlpha(0.5));
  cairo_fill(cr);
  // The plant stands at y 410 and is painted before its pot, which rises 72 px from y 476 to about
  // y 404, so the pot is laid over the plant's base.
  shell::magicPlant(cr, 400, 410, 2.2, 3);
  shell::pot(cr, 400, 476, 104, 72, palette::kHoney);
  shell::sparkle(cr, 372, 428, 8, palette::kWhite);
  shell::sparkle(cr, 428, 452, 5, palette::kWhite);
  // The promise, on the bench's front board.
  shell::fancyText(cr, "Six Magic Plants are waiting...", "Comfortaa Bold", 34, 400, 560,
                   palette::kCream.lighter(0.4), palette::kHoney.lighter(0.2),
                   palette::kInk, 3);
  shell::vignette(cr, 800, 600, 0.3);
}

// Each entry pairs a file name and the 800 x 600 screen size with a painter; the duplicate
// spellings reuse the same functions, whose Rng seeds are fixed strings that don't depend on the
// file name.
const RegisterPainters kRegistered{
    {{"SPLASH_BG.JPG", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintMaker},
    {{"SPLASH1_BG.JPG", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintPublisher},
    {{"SPLASH2_BG.JPG", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintTitle},
    {{"SPLASH3_BG.JPG", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintTeaser},
    // The image bank's spellings: splash pictures 1, 3 and 4.
    {{"SPLASH_BG.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintMaker},
    {{"SPLASH2_BG.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintTitle},
    {{"SPLASH3_BG.bmp", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintTeaser},
};

}  // namespace
}  // namespace greenmoot::artgen
