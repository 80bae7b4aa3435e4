// The six pages of the player's manual shown by the help screen: a pinned sheet per page with
// short friendly paragraphs and little drawings. The bottom strip stays plain wood for the
// screen's Menu, arrow and Credits buttons.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HelpPagesKit.h"
#include "Registry.h"

namespace greenmoot::artgen::help {
namespace {

using namespace palette;

// Returns a fresh style each call (size 15, centred, single line spacing, every other field left
// at its default), so callers such as magicBanner can change their own copy without touching the
// others.
TextStyle captionStyle() {
  TextStyle style;
  style.size = 15;
  style.centred = true;
  style.lineSpacing = 1.0;
  return style;
}

// Plant hour by plant hour: from a seed in damp soil to a mature plant.
void growthBanner(cairo_t* cr, double x, double y, double w) {
  // Five captions, one per column; the loop below runs to 5 and indexes this array directly, so
  // the count here and the loop bound must stay equal.
  const char* labels[] = {
      "<b>Hour 0</b>\nseed in damp soil", "<b>Sprouting</b>\nfirst leaves",
      "<b>Growing</b>\nkeep it watered",   "<b>Hour 21</b>\nthe first buds",
      "<b>Hour 24</b>\nmature and named",
  };
  // Splits the banner into five equal columns and centres each drawing in its column: with w =
  // 700, step is 140 and the centres fall at x + 70, x + 210, … x + 630.
  const double step = w / 5;
  // Pots stand on this line, 80 below the banner's top; captions start 5 below it.
  const double base = y + 80;
  for (int i = 0; i < 5; ++i) {
    const double cx = x + step * (i + 0.5);
    // Passes the column index, 0 to 4, where the other banners pass 4 for their grown plants.
    drawPottedPlant(cr, cx, base, 1.0, i, kBerry.lighter(0.1));
    // Only the first column gets a seed, drawn 36 above the pot's base.
    if (i == 0) {
      drawSeed(cr, cx + 1, base - 36, 0.55, kWood);
    }
    // Arrows go only between neighbouring columns, so five columns get four arrows; each starts 34
    // right of one centre and ends 34 short of the next.
    if (i < 4) {
      drawArrow(cr, cx + 34, base - 26, cx + step - 34, base - 26, -6, kMoss);
    }
    // The caption box is the column less 4 on each side, centred on the same cx as the pot.
    drawText(cr, labels[i], captionStyle(), cx - step / 2 + 4, base + 5, step - 8);
  }
}

// Pollen from one plant onto another gives seeds of a cross between the two.
void crossBanner(cairo_t* cr, double x, double y, double w) {
  // Pots stand 100 below the banner's top, leaving room above the parents for the pollen arrow and
  // the pollen cluster.
  const double base = y + 100;
  const Rgba pink = kBerry.lighter(0.15);
  const Rgba blue = kSkyDeep;
  // The child's colour is the halfway mix of the two parents' colours, lightened a little so it
  // stays visible.
  const Rgba child = mix(kBerry, kSkyDeep, 0.5).lighter(0.1);
  // Four stations across the width: first parent, second parent, seeds, child. With w = 700 they
  // sit at x + 70, x + 259, x + 434 and x + 616.
  const double a = x + w * 0.1;
  const double b = x + w * 0.37;
  const double s = x + w * 0.62;
  const double c = x + w * 0.88;
  drawPottedPlant(cr, a, base, 1.0, 4, pink);
  drawPottedPlant(cr, b, base, 1.0, 4, blue);
  // This arrow runs at bloom height (74 to 72 above base), from the first parent over to the
  // second, unlike the flat arrows lower down at base - 40.
  drawArrow(cr, a + 22, base - 74, b - 24, base - 72, -22, kHoney.darker(0.25));
  // Three dots of pollen, each given as an x and y offset and a radius, clustered midway between
  // the two parents at base - 95.
  for (const auto& [px, py, r] : {std::tuple{-4.0, 0.0, 4.0}, std::tuple{3.0, -2.0, 3.5},
                                  std::tuple{0.0, 4.0, 3.0}}) {
    cairo_arc(cr, (a + b) / 2 + px, base - 95 + py, r, 0, 2 * M_PI);
    // The lit fill spans 4 above to 4 below each dot's own centre, so the shading follows that
    // dot's offset.
    fillLit(cr, kHoney, base - 99 + py, base - 91 + py, 0.9);
  }
  drawSparkle(cr, (a + b) / 2 + 14, base - 100, 4, kHoney.lighter(0.4));
  drawArrow(cr, b + 34, base - 40, s - 30, base - 40, -8, kMoss);
  drawSeed(cr, s - 8, base - 44, 1.2, kWood);
  drawSeed(cr, s + 12, base - 36, 1.0, kClay);
  drawArrow(cr, s + 34, base - 40, c - 34, base - 40, -8, kMoss);
  drawPottedPlant(cr, c, base, 1.0, 4, child);
  drawSparkle(cr, c + 26, base - 72, 4.5, kHoney.lighter(0.3));
  const TextStyle caption = captionStyle();
  // Every caption is 26% of the banner wide and centred on its station; the first is nudged 10
  // right and the last 10 left, toward the middle, because the outer stations sit near the
  // banner's edges.
  const double cw = w * 0.26;
  drawText(cr, "<b>Pollen</b> from a\nmature plant…", caption, a - cw / 2 + 10, base + 5,
           cw);
  drawText(cr, "…dropped on another\nmature plant", caption, b - cw / 2, base + 5, cw);
  drawText(cr, "ripens up to\n<b>five seeds</b>", caption, s - cw / 2, base + 5, cw);
  drawText(cr, "that grow into a\n<b>cross of both!</b>", caption, c - cw / 2 - 10, base + 5, cw);
}

// A strip of keys, each with the screen it opens written under it.
void keysBanner(cairo_t* cr, double x, double y, double w) {
  // A key's label as drawn on its cap, and the screen name shown under it.
  struct Key {
    const char* cap;
    const char* label;
  };
  const Key keys[] = {{"s", "Seeds"},      {"p", "Supplies"},   {"n", "Nursery"},
                      {"c", "Collection"}, {"m", "Greenhouse"}, {"Esc", "Back"},
                      {"Space", "Pause time"}};
  const TextStyle heading = headingStyle();
  const TextStyle label = captionStyle();
  // The title's own width plus a 16-pixel gap; the seven keys share what is left of the banner
  // width.
  const double titleW = measureWidth(cr, "Quick keys", heading) + 16;
  drawText(cr, "Quick keys", heading, x, y + 18, 0);
  const double step = (w - titleW) / 7;
  for (int i = 0; i < 7; ++i) {
    const std::string cap = keys[i].cap;
    // One-letter caps are a square 30 wide; longer caps grow with their text: "Esc" gives 14 +
    // 25.5 = 39.5 and "Space" 14 + 42.5 = 56.5.
    const double capW = cap.size() > 1 ? 14.0 + 8.5 * static_cast<double>(cap.size()) : 30.0;
    const double cx = x + titleW + step * (i + 0.5);
    // Caps are 30 tall from the banner's top, and their labels start 2 below them at y + 32.
    drawKeycap(cr, cx - capW / 2, y, capW, 30, cap);
    drawText(cr, keys[i].label, label, cx - step / 2, y + 32, step);
  }
}

// The six magic plants in their golden pots, with what each brings.
void magicBanner(cairo_t* cr, double x, double y, double w) {
  // One magic plant: its name, the gift shown under it, its bloom colour and bloom shape.
  struct Magic {
    const char* name;
    const char* gift;
    Rgba bloom;
    Bloom shape;
  };
  const Magic magic[] = {
      {"Fruit of Life", "hardy plants", kClay, Bloom::FruitTree},
      {"Flower of Knowledge", "fair prices", kPlumLight, Bloom::Stars},
      {"Rose of Joy", "big crowds", kBerry.lighter(0.15), Bloom::Roses},
      {"Golden Berries of Wealth", "eager buyers", kHoney, Bloom::Berries},
      {"Fabled Rose of Vellora", "fame and riches", kClayLight, Bloom::Roses},
      {"Magic Tree of Fragrance", "rare insects", kBerry.lighter(0.45), Bloom::BlossomTree},
  };
  // Six equal columns, one per magic plant, with pots standing 70 below the banner's top.
  const double step = w / 6;
  const double base = y + 70;
  // Names are bold in the heading colour and gifts italic in the accent colour; both start from
  // the caption style, so they stay centred at size 15.
  TextStyle name = captionStyle();
  name.colour = ink::kHeading;
  name.family = "Open Sans Bold";
  TextStyle gift = captionStyle();
  gift.family = "Open Sans Italic";
  gift.colour = ink::kAccent;
  for (int i = 0; i < 6; ++i) {
    const double cx = x + step * (i + 0.5);
    // A half-transparent golden glow centred 34 above the pot marks each plant as magic.
    softGlow(cr, cx, base - 34, 40, kHoney.lighter(0.3).withAlpha(0.5));
    drawPottedPlant(cr, cx, base, 0.8, 4, magic[i].bloom, true, magic[i].shape);
    drawSparkle(cr, cx + 26, base - 56, 4, kHoney.lighter(0.4));
    drawSparkle(cr, cx - 24, base - 24, 2.8, kWhite);
    // Names of one or two lines share one middle, so the gifts line up underneath.
    const double twoLines = measureText(cr, "A\nA", name, 0);
    const double h = measureText(cr, magic[i].name, name, step - 4);
    drawText(cr, magic[i].name, name, cx - step / 2 + 2, base + 4 + (twoLines - h) / 2, step - 4);
    drawText(cr, magic[i].gift, gift, cx - step / 2 + 2, base + 4 + twoLines, step - 4);
  }
}

// Helpers that build each kind of Block from its fields in order (cards, banner height, banner
// painter, note text); each fills only the fields its kind uses and leaves the others empty or
// zero.
Block row(Card left, Card right) { return Block{{std::move(left), std::move(right)}, 0, {}, {}}; }
Block single(Card card) { return Block{{std::move(card)}, 0, {}, {}}; }
Block note(std::string text) { return Block{{}, 0, {}, std::move(text)}; }
// A banner reserves its height on the page and receives its painter, which is later called with
// the cairo context, a left x, a top y and a width.
Block banner(double height, std::function<void(cairo_t*, double, double, double)> paint) {
  return Block{{}, height, std::move(paint), {}};
}

// Each page hands paintHelpPage its title, its page number and its blocks in the order listed.
void page1(Canvas& canvas) {
  paintHelpPage(canvas, "Your Greenhouse", 1, {
      note("Everything is done with the mouse: pick up a tool, carry it to a pot and click."),
      row({Icon::SoilBag, "Fill the pots",
           "A pot needs soil before anything can grow in it. Pick up the soil bag and click an "
           "empty pot."},
          {Icon::WateringCan, "Water",
           "Hold the button down and sweep the can over the pots. Damp soil is ready for a "
           "seed; soggy soil invites pests."}),
      row({Icon::Shears, "Prune",
           "Snip off brown, withered leaves. Cutting healthy green parts hurts a plant, and "
           "blunt shears hurt most."},
          {Icon::Net, "Catch bugs",
           "Bugs drop in now and then. Sneak up on one slowly and click it with the net."}),
      row({Icon::Flask, "Chemicals",
           "Chemicals from the shop wait in the tray under the tools. Carry one to a plant and "
           "click to use a dose."},
          {Icon::Meters, "Look after each plant",
           "Click a pot to select it. The left panel shows its name, age, <b>health</b> and "
           "<b>water</b>."}),
      note("Drag a pot onto another to swap them, or onto the trash to empty it."),
  });
}

void page2(Canvas& canvas) {
  // The 124 reserved here has to cover growthBanner's drawings, whose captions begin 85 below its
  // top.
  paintHelpPage(canvas, "Planting and Growing", 2, {
      banner(124, growthBanner),
      row({Icon::PotSeedling, "Plant a seed",
           "Drag a seed from the seed tray onto a pot with soil. Water the soil well first: "
           "dry, hard soil won't take a seed."},
          {Icon::Clock, "Plant hours",
           "Plants age in plant hours. At Normal speed an hour lasts 10 real minutes, at Fast "
           "2 and at Slow 15. Pick the speed under Options."}),
      row({Icon::HeartDrop, "Healthy plants",
           "Keep the water meter up. Exotic species need better soil, or they wilt. Tiny black "
           "flies mean pests: spray <b>Insect Poison</b>."},
          {Icon::Moon, "Time never stops",
           "Your plants live in real time, even while the game is closed: they grow, drink and "
           "ripen seeds. Press <b>Space</b> to pause time."}),
  });
}

void page3(Canvas& canvas) {
  paintHelpPage(canvas, "Breeding New Plants", 3, {
      banner(140, crossBanner),
      row({Icon::Pollen, "Pollinate",
           "Select a mature plant and pick up its pollen from the <b>Pollen</b> box. Drop it on "
           "another mature plant, or on the same one."},
          {Icon::Seeds, "Harvest the seeds",
           "A few hours later the seeds ripen. Take them one by one from the <b>Seeds</b> box "
           "to the seed tray or straight into a pot."}),
      row({Icon::Genes, "Two genes, 529 species",
           "A plant has a leaf gene and a flower gene, 23 kinds of each. A seed's genes fall "
           "halfway between its parents', rounded up."},
          {Icon::SeedTray, "The seed tray",
           "It holds eight seeds. Drag extras onto the <b>Seeds</b> button to store them. "
           "Double-click a pot to see which seed you planted."}),
  });
}

void page4(Canvas& canvas) {
  paintHelpPage(canvas, "The Shop and Your Seeds", 4, {
      row({Icon::Shop, "Gardening supplies",
           "Click <b>Supplies</b> to visit the shop. Click anything on its shelves to see what "
           "it does and what it costs."},
          {Icon::Tools, "Better tools",
           "Rich soil keeps rare plants alive, good water wards off pests, sharp shears hurt "
           "less and big nets catch bugs more easily."}),
      row({Icon::Flask, "Chemicals",
           "Plant Food helps young plants grow and bloom, Vitamins heal, Insta-\u2060Grow speeds "
           "growth and Mutation Liquid shifts a gene."},
          {Icon::Seeds, "Imported seeds",
           "New seeds arrive from Vellora every day. Rarer seeds cost more and need better "
           "soil."}),
      single({Icon::Crate, "Seed storage",
              "Click <b>Seeds</b> to open your seed box; the shop sells two more. Drag seeds "
              "between the tray and the boxes, and point at a seed to see its parents."}),
      banner(58, keysBanner),
  });
}

void page5(Canvas& canvas) {
  // The nursery page uses only rows of two cards, with no notes or banners.
  paintHelpPage(canvas, "The Nursery", 5, {
      row({Icon::PriceTag, "Put plants on sale",
           "Select a mature plant and click <b>Sell</b>, or <b>Sell All</b> for every mature "
           "plant. They wait for buyers in the nursery."},
          {Icon::Coin, "Set your prices",
           "Each species has one asking price: click <b>Price</b> to change it. Below its worth "
           "a plant sells fast; at twice its worth, never."}),
      row({Icon::Visitor, "Shoppers",
           "Plants sell only while you are in the nursery, and bigger crowds buy more often. "
           "Click a plant there to see its price."},
          {Icon::Flower, "Looks matter",
           "Buyers love healthy plants in full bloom, lightly trimmed and free of dead leaves. "
           "Sick or flowerless plants seem overpriced."}),
      row({Icon::Birdhouse, "Bigger crowds",
           "Ornaments, a new gate, fence or sign and fresh paint for the greenhouse all bring "
           "more visitors. So do magic plants."},
          {Icon::Trash, "Extra money",
           "Drop spare seeds in the trash to sell them. A bug you already have is sold as soon "
           "as you catch it."}),
  });
}

void page6(Canvas& canvas) {
  // The note comes before the magic banner so the sentence about the six plants sits right above
  // their pictures.
  paintHelpPage(canvas, "Bugs and Magic Plants", 6, {
      row({Icon::Butterfly, "Bug hunting",
           "Fast hands scare bugs away, so move the net gently. Some rare bugs only visit "
           "certain plants."},
          {Icon::Jar, "Your collection",
           "Click <b>Collect</b> to see your jars: 48 kinds to find. A full collection earns a "
           "$5,000 grant!"}),
      note("Six magic plants hide among the 529 species. Breed all six to restore Vellora!"),
      banner(136, magicBanner),
      row({Icon::Camera, "Snapshots",
           "Click the camera in the greenhouse to pose your plants on a scene and save a "
           "picture."},
          {Icon::Chart, "Statistics",
           "The <b>Stats</b> button in the collection lists your records and ranks them "
           "against other players online."}),
  });
}

// Registers six 800 × 600 pictures with a single layout each; the number each page passes to
// paintHelpPage matches the digit in its file name.
const RegisterPainters kRegistered{
    {{"help1.jpg", 800, 600, Layout::single()}, page1},
    {{"help2.jpg", 800, 600, Layout::single()}, page2},
    {{"help3.jpg", 800, 600, Layout::single()}, page3},
    {{"help4.jpg", 800, 600, Layout::single()}, page4},
    {{"help5.jpg", 800, 600, Layout::single()}, page5},
    {{"help6.jpg", 800, 600, Layout::single()}, page6},
};

}  // namespace
}  // namespace greenmoot::artgen::help
