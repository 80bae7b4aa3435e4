#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

#include "ArtKit.h"
#include "Picture.h"

// Shared pieces of the help pages and the credits page: the pinned paper sheet, the
// lettering, the small illustrations and a layout that stacks cards and banners.
namespace greenmoot::artgen::help {

// The paper sheet; everything below its lower edge is the calm ledge the game's buttons sit on.
inline constexpr double kPaperLeft = 18;
inline constexpr double kPaperTop = 10;
inline constexpr double kPaperRight = 782;
inline constexpr double kPaperBottom = 528;
inline constexpr double kContentLeft = 42;
inline constexpr double kContentRight = 758;
inline constexpr double kContentTop = 88;
inline constexpr double kContentBottom = 494;

namespace ink {
inline const Rgba kBody = palette::kInk;
inline const Rgba kHeading = palette::kLeafDark;
inline const Rgba kAccent = palette::kClayDark;
inline const Rgba kSoft = mix(palette::kInk, palette::kCreamDark, 0.35);
}  // namespace ink

// Lettering. Texts are pango markup (<b>, <i>, &amp;).
struct TextStyle {
  std::string family = "Open Sans";
  double size = 16;         // pixels
  Rgba colour = ink::kBody;
  bool centred = false;
  double lineSpacing = 1.12;  // multiple of the font's own line height
};
TextStyle bodyStyle();
TextStyle headingStyle();
double measureText(cairo_t* cr, const std::string& markup, const TextStyle& style, double width);
// Width of one unwrapped line.
double measureWidth(cairo_t* cr, const std::string& markup, const TextStyle& style);
// Draws with the top of the first line at y; returns the height used.
double drawText(cairo_t* cr, const std::string& markup, const TextStyle& style, double x, double y,
                double width);

// The wooden board, the ledge under it and the pinned cream sheet.
void paintBoardAndPaper(cairo_t* cr, Rng& rng);
// Page title centred on the sheet with a leafy rule under it.
void paintTitle(cairo_t* cr, const std::string& title);
void paintPageNumber(cairo_t* cr, int page, int pages);

enum class Icon {
  SoilBag, WateringCan, Shears, Net, Flask, HeartDrop, PotSeedling, Clock, Moon, Pollen, Seeds,
  Genes, SeedTray, Shop, Crate, PriceTag, Coin, Visitor, Flower, Birdhouse, Butterfly,
  Jar, GoldPot, Camera, Chart, Trash, Tools, Meters
};
// Draws the icon scaled into a size x size box at (x, y); icons are designed on 64 x 64.
void drawIcon(cairo_t* cr, Icon icon, double x, double y, double size);

// What a grown plant carries: five-petal flowers, star flowers, roses, berries, or a little
// tree with fruit or with four-petal blossoms.
enum class Bloom { Flowers, Stars, Roses, Berries, FruitTree, BlossomTree };
// A little potted plant for the banners; stage 0 a bare pot of soil, 1 sprout, 2 young plant,
// 3 in bud, 4 grown. baseX/baseY is the middle of the pot's bottom.
void drawPottedPlant(cairo_t* cr, double baseX, double baseY, double scale, int stage,
                     const Rgba& bloom, bool golden = false, Bloom shape = Bloom::Flowers);
void drawSeed(cairo_t* cr, double cx, double cy, double scale, const Rgba& colour);
void drawFlower(cairo_t* cr, double cx, double cy, double radius, const Rgba& petals, int petalsCount = 5);
void drawSparkle(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour);
void drawKeycap(cairo_t* cr, double x, double y, double w, double h, const std::string& label);
// A hand-drawn arrow from (x0, y0) to (x1, y1) bending by `bend` pixels.
void drawArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend,
               const Rgba& colour);

// Page blocks, stacked top to bottom with the free height shared out as gaps.
struct Card {
  Icon icon;
  std::string heading;
  std::string body;
};
struct Block {
  std::vector<Card> cards;  // one or two cards side by side
  double bannerHeight = 0;  // or a full-width drawing of this height
  std::function<void(cairo_t*, double x, double y, double w)> banner;
  std::string note;         // or a centred line of text
};
void layoutBlocks(cairo_t* cr, const std::vector<Block>& blocks, const std::string& pageName);

// A complete help page: board, paper, title, page number and blocks.
void paintHelpPage(Canvas& canvas, const std::string& title, int page,
                   const std::vector<Block>& blocks);

}  // namespace greenmoot::artgen::help
