/*
 * Draws one review picture of the nursery visitors from the sheets in the art folder, then writes
 * zoomed copies of parts of it and of the head sheets beside it. Pictures loads each sheet once,
 * records its cell size from the grid the caller names, and paints single cells under a clip.
 * Proof stacks shadow, body and head cells for one figure, and drawVisitorProof places those
 * figures row by row. It records where each person's rows begin so the later enlargements can cut
 * the same regions from the finished sheet. A missing required sheet stops the run before anything
 * is drawn.
 */
#include "VisitorProof.h"

#include <array>
#include <cairo.h>
#include <cstdio>
#include <map>
#include <pango/pangocairo.h>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

// Fixed layout of the proof sheet in pixels; kZoom is the enlargement factor for the zoomed
// copies.
constexpr int kMargin = 10;
constexpr int kLabel = 14;
constexpr int kRow = 62;   // one row of figures: head top to below the feet
constexpr int kStep = 24;  // between figures
constexpr int kFacingGap = 10;
constexpr int kZoom = 4;

// One picture read back, cut the way the game cuts it.
struct Sheet {
  // Owned by Pictures and destroyed in its destructor.
  cairo_surface_t* surface = nullptr;
  // Cell size comes from integer division of the image size by the grid, so any leftover pixels at
  // the right or bottom fall outside every cell.
  int cellW = 0;
  int cellH = 0;
};

class Pictures {
 public:
  // Every loaded surface is released here, so surfaces handed out by surface() must not outlive
  // this object.
  ~Pictures() {
    for (auto& [name, sheet] : sheets_) {
      cairo_surface_destroy(sheet.surface);
    }
  }

  bool load(const std::filesystem::path& folder, const std::string& name, int columns, int rows) {
    const ImageFile image = loadImageFile(folder / name);
    if (image.status != ImageFileStatus::kLoaded) {
      std::fprintf(stderr, "artgen: visitor proof: %s is missing\n", name.c_str());
      return false;
    }
    // Loading the same name again replaces the entry without destroying the earlier surface.
    sheets_[name] = {loadedPictureSurface(image), image.width / columns, image.height / rows};
    return true;
  }
  // Only the optional shadow sheet is checked this way; the other lookups use at(), which throws
  // for a name that was never loaded.
  bool has(const std::string& name) const { return sheets_.count(name) > 0; }
  cairo_surface_t* surface(const std::string& name) const { return sheets_.at(name).surface; }

  void cell(cairo_t* cr, const std::string& name, int column, int row, double x, double y,
            double alpha = 1.0) const {
    const Sheet& s = sheets_.at(name);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s.cellW, s.cellH);
    cairo_clip(cr);
    // The whole sheet is shifted so the wanted cell lands at (x, y), and the clip keeps only that
    // cell; for example column 3 with a 20-pixel cell moves the sheet 60 pixels left, so sheet x
    // 60 to 80 shows at x to x+20.
    cairo_set_source_surface(cr, s.surface, x - column * s.cellW, y - row * s.cellH);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }

 private:
  std::map<std::string, Sheet> sheets_;
};

struct Person {
  bool woman;
  int body;
  int head;
  const char* label;
};

// body and head are row numbers in the body, action and head sheets; the column picks the pose or
// turn.
constexpr std::array<Person, 6> kPeople = {{
    {false, 0, 0, "man, body 0, head 0"},
    {true, 0, 2, "woman, body 0, head 2"},
    {false, 9, 16, "the clerk: man, body 9, head 16"},
    {true, 7, 7, "woman, body 7, head 7"},
    {false, 2, 10, "man, body 2, head 10"},
    {true, 4, 3, "woman, body 4, head 3"},
}};

// Body and head offsets of the action columns: body dx, dy, head dx, dy.
constexpr std::array<std::array<int, 4>, 9> kActionOffsets = {{
    {1, 10, 0, 2},
    {2, 12, 2, 1},
    {0, 13, -3, 1},
    {-3, 8, -4, 0},
    {-2, 7, -4, 0},
    {-2, 7, -4, 0},
    {-2, 7, -4, 0},
    {-2, 7, -4, 0},
    {3, 2, 0, -6},
}};

// A new layout and font description are made and freed on each call, so nothing is kept between
// labels.
void text(cairo_t* cr, const std::string& words, double x, double y) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 8");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, words.c_str(), -1);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

class Proof {
 public:
  Proof(cairo_t* cr, const Pictures& pictures) : cr_(cr), p_(pictures) {}

  // The ground under one visitor at (x, y): the feet line and a tick at the feet.
  void ground(double x, double y) {
    cairo_set_source_rgba(cr_, 0.75, 0.3, 0.25, 0.55);
    // A translucent line at y + 42 marks where the feet should rest, with a short tick at x + 10
    // below it.
    cairo_rectangle(cr_, x - 2, y + 42, 24, 1);
    cairo_fill(cr_);
    cairo_set_source_rgba(cr_, 0.75, 0.3, 0.25, 0.8);
    cairo_rectangle(cr_, x + 10, y + 43, 1, 3);
    cairo_fill(cr_);
    if (p_.has("peep_shadow1.png")) {
      // The shadow sheet is a single cell, so column and row are always 0.
      p_.cell(cr_, "peep_shadow1.png", 0, 0, x - 13, y + 19);
      p_.cell(cr_, "peep_shadow1.png", 0, 0, x - 13, y + 19);
    }
  }

  void walking(const Person& who, int column, int headFrame, double x, double y) {
    ground(x, y);
    // Body 3 pixels below and head 6 pixels above the figure's y.
    body(who, column, x, y + 3);
    head(who, headFrame, x, y - 6);
  }

  void action(const Person& who, int column, int headFrame, double x, double y) {
    ground(x, y);
    const auto& o = kActionOffsets[static_cast<std::size_t>(column)];
    // Woman bodies in action column 4 sit 3 pixels lower than the shared offset table gives.
    const int extra = who.woman && column == 4 ? 3 : 0;
    // The action sheet has one column per pose and one row per body, matching the 9 x 10 grid it
    // is loaded with.
    p_.cell(cr_, sex(who) + "_actions00.png", column, who.body, x + o[0], y + o[1] + extra);
    head(who, headFrame, x + o[2], y + o[3]);
  }

  void hop(const Person& who, int walkFrame, int height, double x, double y) {
    ground(x, y);
    // Hop bodies reuse the walk columns shifted by 4; raising the figure by height lifts body and
    // head together while the ground stays put.
    body(who, walkFrame + 4, x, y - height + 13);
    // Walk frame 3 takes head turn 1 and every other frame takes turn 3.
    head(who, walkFrame == 3 ? 1 : 3, x, y - height + 5);
  }

 private:
  static std::string sex(const Person& who) { return who.woman ? "female" : "male"; }

  void body(const Person& who, int column, double x, double y) {
    // Body columns run past one sheet: 0 to 15 come from bodies00 and 16 and above from bodies10
    // at column % 16, so column 19 (facing 2, frame 3) reads bodies10 column 3.
    const std::string file = sex(who) + (column < 16 ? "_bodies00.png" : "_bodies10.png");
    p_.cell(cr_, file, column % 16, who.body, x, y);
  }
  void head(const Person& who, int frame, double x, double y) {
    p_.cell(cr_, sex(who) + "_heads.png", frame, who.head, x, y);
  }

  cairo_t* cr_;
  const Pictures& p_;
};

// A part of the sheet enlarged without smoothing, so single pixels can be judged.
bool writeZoom(cairo_surface_t* sheet, double x, double y, double w, double h,
               const std::filesystem::path& file) {
  // Width and height are cut to whole pixels before scaling; a 394 x 66 region becomes a 1576 x
  // 264 image.
  cairo_surface_t* out = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(w) * kZoom, static_cast<int>(h) * kZoom);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, kZoom, kZoom);
  // Negative offsets bring the region at (x, y) to the output's origin, and the nearest filter
  // keeps each source pixel a sharp 4 x 4 block.
  cairo_set_source_surface(cr, sheet, -x, -y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(out, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return ok;
}

// Adds the suffix before the extension: "proof.png" with "-0-walk01" becomes "proof-0-walk01.png"
// in the same folder.
std::filesystem::path sibling(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path name = file;
  name.replace_filename(file.stem().string() + suffix + file.extension().string());
  return name;
}

}  // namespace

bool drawVisitorProof(const std::filesystem::path& folder, const std::filesystem::path& file) {
  Pictures pictures;
  bool ok = true;
  for (const char* sex : {"male", "female"}) {
    const std::string s = sex;
    // The call comes before && ok so every sheet is tried and each missing one is reported, not
    // only the first.
    ok = pictures.load(folder, s + "_bodies00.png", 16, 10) && ok;
    ok = pictures.load(folder, s + "_bodies10.png", 16, 10) && ok;
    ok = pictures.load(folder, s + "_heads.png", 7, 30) && ok;
    ok = pictures.load(folder, s + "_heads_old.png", 7, 30) && ok;
    ok = pictures.load(folder, s + "_actions00.png", 9, 10) && ok;
  }
  if (!ok) {
    return false;
  }
  // The shadow is optional; without it ground() draws only the feet line.
  if (std::filesystem::exists(folder / "peep_shadow1.png")) {
    pictures.load(folder, "peep_shadow1.png", 1, 1);
  }

  // 32 walk frames at 24 pixels plus three gaps between facings: 768 + 30 = 798, so the sheet is
  // 848 wide; each person's block is 14 + 124 + 6 = 144, making the sheet 20 + 6 * 144 = 884 tall.
  const int walkWidth = 32 * kStep + 3 * kFacingGap;
  const int width = 2 * kMargin + walkWidth + 30;
  const int block = kLabel + 2 * kRow + 6;
  const int height = 2 * kMargin + static_cast<int>(kPeople.size()) * block;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(sheet);
  // The same ground colour as the head sheets get below, so the enlargements match.
  setColour(cr, mix(palette::kCream, palette::kLeafLight, 0.18));
  cairo_paint(cr);
  Proof proof(cr, pictures);
  // Where each person's rows start, for the enlargements.
  std::vector<double> rowTops;
  for (std::size_t k = 0; k < kPeople.size(); ++k) {
    const Person& who = kPeople[k];
    const double top = kMargin + static_cast<double>(k) * block;
    rowTops.push_back(top + kLabel);
    text(cr, who.label, kMargin, top);
    // Walking: facing f, frames 0-7, the head turned the same way.
    double y = top + kLabel + 8;
    for (int facing = 0; facing < 4; ++facing) {
      for (int frame = 0; frame < 8; ++frame) {
        // Each facing group is 8 * 24 + 10 = 202 pixels wide; facing 1, frame 2 lands at 10 + 14 +
        // 202 + 48 = 274.
        const double x = kMargin + 14 + facing * (8 * kStep + kFacingGap) + frame * kStep;
        // Body column is frame + 8 * facing across both body sheets, and the head turn number
        // equals the facing.
        proof.walking(who, frame + 8 * facing, facing, x, y);
      }
    }
    // Action poses 0-8 with their head turns, the hop, then head turns 4-6 standing.
    y += kRow;
    const std::array<int, 9> actionHeads = {0, 1, 2, 3, 0, 1, 2, 3, 1};
    double x = kMargin + 14;
    // Poses are 28 pixels apart, wider than walking, to make room for limbs reaching sideways.
    for (int column = 0; column < 9; ++column, x += kStep + 4) {
      proof.action(who, column, actionHeads[static_cast<std::size_t>(column)], x, y);
    }
    x += 10;
    for (const auto& [frame, rise] :
         std::array<std::array<int, 2>, 4>{{{0, 0}, {0, 7}, {0, 22}, {3, 13}}}) {
      proof.hop(who, frame, rise, x, y);
      x += kStep + 4;
    }
    x += 10;
    for (int headFrame = 4; headFrame < 7; ++headFrame, x += kStep + 4) {
      // Column 10 is facing 1, frame 2 and column 18 is facing 2, frame 2, each shown with head
      // turns 4, 5 and 6.
      proof.walking(who, 2 + 8, headFrame, x, y);
    }
    for (int headFrame = 4; headFrame < 7; ++headFrame, x += kStep + 4) {
      proof.walking(who, 2 + 16, headFrame, x, y);
    }
    // Fading in or out: column 0 with head 0.
    x += 10;
    proof.walking(who, 0, 0, x, y);
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  // ok is still true here because any load failure returned earlier, so this write alone sets it.
  ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  // Every person enlarged: two facings' walks at a time, the poses, the hop and head turns.
  const double half = 16 * kStep + kFacingGap;
  const double poses = 9 * (kStep + 4) + 14;
  for (std::size_t k = 0; k < kPeople.size(); ++k) {
    std::string person = std::to_string(k);
    // The person number becomes a "-0", "-1" ... prefix for the file suffixes.
    person.insert(person.begin(), '-');
    // Walking heads are drawn at top + kLabel + 8 - 6, so adding 2 to the row start puts the crop
    // at the head tops; the pose crop likewise starts at the highest action head, 6 above the pose
    // row.
    const double walkTop = rowTops[k] + 2;
    const double poseTop = rowTops[k] + kRow + 2;
    ok =
        writeZoom(sheet, kMargin, walkTop, half, kRow + 4, sibling(file, person + "-walk01")) && ok;
    ok = writeZoom(sheet, kMargin + half, walkTop, half, kRow + 4,
                   sibling(file, person + "-walk23")) &&
         ok;
    ok =
        writeZoom(sheet, kMargin, poseTop, poses, kRow + 4, sibling(file, person + "-poses")) && ok;
    // The extras region covers the four hops, six standing head turns and the fade figure that
    // follow the poses.
    ok = writeZoom(sheet, kMargin + poses, poseTop, 15 * (kStep + 4) - 20, kRow + 4,
                   sibling(file, person + "-extras")) &&
         ok;
  }
  cairo_surface_destroy(sheet);
  // The head sheets, ten rows at a time, on the ground colour.
  for (const char* name : {"male_heads", "female_heads", "male_heads_old", "female_heads_old"}) {
    // These sheets were loaded above, so the lookup cannot miss.
    cairo_surface_t* heads = pictures.surface(std::string(name) + ".png");
    const int w = cairo_image_surface_get_width(heads);
    const int h = cairo_image_surface_get_height(heads);
    cairo_surface_t* backed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(backed);
    setColour(c, mix(palette::kCream, palette::kLeafLight, 0.18));
    cairo_paint(c);
    // Painting the head sheet over an opaque copy of the ground makes transparent pixels show as
    // the ground colour in the enlargement.
    cairo_set_source_surface(c, heads, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    for (int part = 0; part < 3; ++part) {
      std::string suffix = std::to_string(part);
      suffix.insert(0, std::string("-") + name + "-");
      // Three parts of a 30-row sheet give ten head rows each; each part's top and height are h /
      // 3.0 and may be fractional.
      ok = writeZoom(backed, 0, part * h / 3.0, w, h / 3.0, sibling(file, suffix)) && ok;
    }
    cairo_surface_destroy(backed);
  }
  return ok;
}

}  // namespace greenmoot::artgen
