// Button strips: captioned plates (the game draws every caption itself, so none carries
// text), the navigation plates of the bottom row, the name plate and the icon buttons.
// Frame 0 normal, 1 pointed at, 2 pressed.
#include <cmath>

#include "ArtKit.h"
#include "ControlsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using controls::Press;

// Honey wood around a recessed plum panel: the bottom-row navigation plates and the name
// plate. `lit` is the plate of the screen being shown, glowing warm from inside.
void paintFramedPanel(cairo_t* cr, int fw, int fh, Press press, bool lit, double radius,
                      const std::string& seed) {
  const double w = fw - 5.0;
  const double h = fh - 4.0;
  const double top = 1;
  const controls::PlateLook wood{mix(palette::kWood, palette::kWoodDark, lit ? 0.05 : 0.3),
                                 palette::kHoney, controls::PlateLook::Texture::Grain};
  Rng rng(seed);
  controls::paintShapedPlate(
      cr, fw, fh, wood, press,
      [&](cairo_t* c, double inset) {
        roundedRect(c, 1 + inset, top + inset, w - 2 * inset, h - 2 * inset,
                    std::max(0.5, radius - inset));
      },
      top, top + h, rng);
  cairo_save(cr);
  if (press == Press::Pressed) {
    cairo_translate(cr, 1, 1);
  }
  // The recessed panel the caption sits on.
  const double border = std::min(6.0, h * 0.16);
  const double px = 1 + border;
  const double py = top + border;
  const double pw = w - 2 * border;
  const double ph = h - 2 * border;
  const double pr = std::max(2.0, radius - border);
  Rgba panel = palette::kPlum;
  if (press == Press::Pointed) {
    panel = panel.lighter(0.12);
  } else if (press == Press::Pressed) {
    panel = panel.darker(0.2);
  }
  if (lit) {
    panel = mix(palette::kPlum, palette::kPlumLight, 0.22);
  }
  roundedRect(cr, px - 0.8, py - 0.8, pw + 1.6, ph + 1.6, pr + 0.8);
  setColour(cr, palette::kInk.withAlpha(0.85));
  cairo_fill(cr);
  roundedRect(cr, px, py, pw, ph, pr);
  controls::fillWithGradient(cr, py, py + ph, panel.darker(0.2), panel, panel.lighter(0.1));
  cairo_save(cr);
  roundedRect(cr, px, py, pw, ph, pr);
  cairo_clip(cr);
  controls::plateTexture(cr, px, py, pw, ph, controls::PlateLook::Texture::Linen, rng);
  if (lit || press == Press::Pointed) {
    // Warm light spilling in from the rim, strongest at the edges so the middle stays calm.
    const Rgba glow = palette::kHoney.withAlpha(lit ? 0.75 : 0.45);
    roundedRect(cr, px, py, pw, ph, pr);
    setColour(cr, glow);
    cairo_set_line_width(cr, lit ? 5 : 3);
    cairo_stroke(cr);
    roundedRect(cr, px, py, pw, ph, pr);
    setColour(cr, glow.withAlpha(glow.a * 0.45));
    cairo_set_line_width(cr, lit ? 11 : 7);
    cairo_stroke(cr);
  }
  // Recess: shadow under the top-left lip, a glint along the bottom-right one.
  roundedRect(cr, px + 1.2, py + 1.4, pw, ph, pr);
  setColour(cr, palette::kInk.withAlpha(0.55));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  roundedRect(cr, px - 0.3, py - 0.3, pw + 0.6, ph + 0.6, pr);
  cairo_save(cr);
  cairo_rectangle(cr, px + pw * 0.35, py + ph * 0.6, pw, ph);
  cairo_clip(cr);
  setColour(cr, palette::kWoodLight.withAlpha(0.45));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Brass pins in the wood at the four corners.
  const double inset = border / 2 + 0.6;
  for (const auto& [nx, ny] :
       {std::pair{1 + inset + 1, top + inset}, std::pair{1 + w - inset - 1, top + inset},
        std::pair{1 + inset + 1, top + h - inset}, std::pair{1 + w - inset - 1, top + h - inset}}) {
    if (border < 4) {
      break;
    }
    cairo_arc(cr, nx, ny, 1.7, 0, 2 * M_PI);
    cairo_pattern_t* pin = cairo_pattern_create_radial(nx - 0.6, ny - 0.6, 0.2, nx, ny, 1.9);
    cairo_pattern_add_color_stop_rgb(pin, 0, 1, 0.95, 0.75);
    cairo_pattern_add_color_stop_rgb(pin, 0.5, palette::kHoney.r, palette::kHoney.g,
                                     palette::kHoney.b);
    cairo_pattern_add_color_stop_rgb(pin, 1, palette::kWoodDark.r, palette::kWoodDark.g,
                                     palette::kWoodDark.b);
    cairo_set_source(cr, pin);
    cairo_fill(cr);
    cairo_pattern_destroy(pin);
  }
  cairo_restore(cr);
}

void paintFramedStrip(Canvas& canvas, double radius) {
  canvas.eachFrame([&](int frame) {
    paintFramedPanel(canvas.cr(), canvas.spec().frameWidth(), canvas.spec().frameHeight(),
                     controls::pressOf(frame), false, radius, canvas.spec().name);
  });
}

// A little camera in cream and honey, drawn centred on (cx, cy).
void paintCamera(cairo_t* cr, double cx, double cy, bool pointed) {
  const Rgba cream = pointed ? palette::kWhite : palette::kCream;
  // Flash hump and shutter button.
  roundedRect(cr, cx - 7, cy - 10, 8, 5, 1.5);
  fillLit(cr, palette::kCreamDark, cy - 10, cy - 5, 1.1);
  roundedRect(cr, cx + 5, cy - 9, 5, 3, 1);
  fillLit(cr, palette::kClay, cy - 9, cy - 6, 1.0);
  // Body.
  roundedRect(cr, cx - 13, cy - 7, 26, 17, 3.5);
  fillVertical(cr, cy - 7, cy + 10, cream, palette::kCreamDark);
  outlinePath(cr, 1.3, palette::kInk);
  // A leather band across the middle.
  cairo_rectangle(cr, cx - 12.4, cy - 1, 24.8, 7);
  setColour(cr, palette::kWoodDark.withAlpha(0.55));
  cairo_fill(cr);
  // Lens: honey ring, deep glass, a glint from the top left.
  cairo_arc(cr, cx + 1, cy + 1.5, 7, 0, 2 * M_PI);
  fillLit(cr, palette::kHoney, cy - 5.5, cy + 8.5, 1.2);
  cairo_arc(cr, cx + 1, cy + 1.5, 4.6, 0, 2 * M_PI);
  cairo_pattern_t* glass = cairo_pattern_create_radial(cx - 0.5, cy, 0.5, cx + 1, cy + 1.5, 4.6);
  cairo_pattern_add_color_stop_rgb(glass, 0, palette::kGlass.r, palette::kGlass.g,
                                   palette::kGlass.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, 0.12, 0.2, 0.25);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  cairo_arc(cr, cx - 0.7, cy - 0.3, 1.5, 0, 2 * M_PI);
  setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
  // Viewfinder window.
  roundedRect(cr, cx - 11, cy - 5, 4, 3, 0.8);
  setColour(cr, palette::kGlassDeep);
  cairo_fill(cr);
}

void paintSnapshotButton(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const Press press = controls::pressOf(frame);
    Rng rng(canvas.spec().name);
    controls::paintPlate(cr, canvas.spec().frameWidth(), canvas.spec().frameHeight(),
                         controls::plumLook(), press, 9, rng);
    cairo_save(cr);
    if (press == Press::Pressed) {
      cairo_translate(cr, 1, 1);
    }
    const double cx = (canvas.spec().frameWidth() - 4) / 2.0;
    const double cy = (canvas.spec().frameHeight() - 3) / 2.0 + 1;
    if (press == Press::Pointed) {
      softGlow(cr, cx, cy, 17, palette::kHoney.withAlpha(0.35));
    }
    paintCamera(cr, cx, cy, press == Press::Pointed);
    cairo_restore(cr);
  });
}

// An arrow-shaped plate (the help pages' page arrows), pointing along `angle`.
void paintArrowButton(Canvas& canvas, double angle) {
  const int fw = canvas.spec().frameWidth();
  const int fh = canvas.spec().frameHeight();
  const double length = fw - 9.0;
  const double width = fh - 8.0;
  const double cx = (fw - 4) / 2.0;
  const double cy = (fh - 3) / 2.0;
  canvas.eachFrame([&](int frame) {
    Rng rng(canvas.spec().name);
    controls::paintShapedPlate(
        canvas.cr(), fw, fh, controls::leafLook(), controls::pressOf(frame),
        [&](cairo_t* c, double inset) {
          controls::arrowPath(c, cx, cy, length - 2.4 * inset, width - 2.4 * inset, angle,
                              4.5 - inset);
        },
        cy - width / 2, cy + width / 2, rng);
  });
}

// Small square plates with a cream triangle: the price dialog's up and down steps.
void paintStepButton(Canvas& canvas, bool up) {
  const int fw = canvas.spec().frameWidth();
  const int fh = canvas.spec().frameHeight();
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const Press press = controls::pressOf(frame);
    Rng rng(canvas.spec().name);
    controls::paintPlate(cr, fw, fh, controls::leafLook(), press, 5, rng);
    cairo_save(cr);
    if (press == Press::Pressed) {
      cairo_translate(cr, 1, 1);
    }
    const double cx = (fw - 4) / 2.0;
    const double cy = (fh - 3) / 2.0;
    const double half = 5.5;
    const double rise = up ? -1 : 1;
    controls::roundedPolygon(
        cr, {{cx, cy + rise * 4.2}, {cx + half, cy - rise * 3.6}, {cx - half, cy - rise * 3.6}},
        1.4);
    fillVertical(cr, cy - 4, cy + 4, press == Press::Pointed ? palette::kWhite : palette::kCream,
                 palette::kCreamDark);
    outlinePath(cr, 1.1, palette::kInk.withAlpha(0.9));
    cairo_restore(cr);
  });
}

const RegisterPainters kRegistered{
    // Main-menu plates, 120 x 30 like their hover boxes. Options wears quit_button.png and
    // Quit wears options_button.png, so all six must look alike.
    {{"change_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    {{"quit_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    {{"startover_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    {{"play_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    {{"options_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    {{"help_button.png", 360, 30, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 11); }},
    // The unassigned blank plate, wide enough for "Replay Tutorial Instruction" (217 px).
    {{"empty_button.png", 720, 32, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 12); }},
    // The nursery's "Main".
    {{"purpleGMButton.png", 339, 50, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::plumLook(), 13); }},
    // Dialog plates with white captions.
    {{"wideGMButton.png", 450, 40, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::leafLook(), 13); }},
    {{"wideGMButton02.png", 390, 34, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::woodLook(), 12); }},
    {{"buybutton.png", 100, 34, Layout::strip(1)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::leafLook(), 12); }},
    // Price / Sell / Sell All of the greenhouse panel: 84 apart, rows 38 apart.
    {{"sell_button.png", 243, 34, Layout::strip(3)},
     [](Canvas& c) { controls::paintPlateStrip(c, controls::woodLook(), 9); }},
    // Bottom-row navigation: five plates 113 apart, 112 visible.
    {{"MenuButtonMain.png", 339, 60, Layout::strip(3)}, [](Canvas& c) { paintFramedStrip(c, 12); }},
    {{"lit_button.png", 112, 60, Layout::single()},
     [](Canvas& c) {
       paintFramedPanel(c.cr(), 113, 60, Press::Normal, true, 12, "MenuButtonMain.png");
     }},
    // Only frame 0 is shown: the plate behind the player's name (white text).
    {{"playername_button.png", 498, 45, Layout::strip(3)},
     [](Canvas& c) { paintFramedStrip(c, 10); }},
    {{"snapshot_button.png", 135, 40, Layout::strip(3)}, paintSnapshotButton},
    {{"leftarrow.png", 180, 50, Layout::strip(3)}, [](Canvas& c) { paintArrowButton(c, M_PI); }},
    {{"rightarrow.png", 180, 50, Layout::strip(3)}, [](Canvas& c) { paintArrowButton(c, 0); }},
    {{"arrowup_strip.png", 72, 20, Layout::strip(3)}, [](Canvas& c) { paintStepButton(c, true); }},
    {{"arrowdown_strip.png", 72, 20, Layout::strip(3)},
     [](Canvas& c) { paintStepButton(c, false); }},
};

}  // namespace
}  // namespace greenmoot::artgen
