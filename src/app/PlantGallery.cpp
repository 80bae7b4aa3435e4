/*
 * Draws one tall offscreen picture of the game's plants and writes it as a PNG. drawPlantGallery
 * prepares the game record and an offscreen graphics object, then draws one row per plant kind, 1
 * to 23. In each row, every one of the nine columns grows a fresh plant with growPlant and then,
 * depending on the column, withers some leaves, finds a shears highlight or marks the plant dead.
 * A grid of every flower skin ends the picture. Each row reuses one PlantRecord, and the run ends
 * by releasing the bank and the graphics it created.
 */
#include "app/PlantGallery.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/OffscreenWindow.h"
#include "plants/FlowerSkins.h"
#include "plants/Plant.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "plants/parts/PlantDesigns.h"
#include "plants/types/PlantTypes.h"
#include "platform/ImageFile.h"
#include "state/GameState.h"

namespace greenmoot {
namespace {

enum class Column { Age, Withered, Highlighted, Dead };
struct ColumnSpec {
  Column kind;
  float age;
  const char* caption;
};
// Columns are drawn left to right in this order; Withered, Highlighted and Dead all use an age-40
// plant.
constexpr std::array<ColumnSpec, 9> kColumns{{
    {Column::Age, 2, "age 2"},
    {Column::Age, 8, "age 8"},
    {Column::Age, 16, "age 16"},
    {Column::Age, 22, "age 22, buds"},
    {Column::Age, 26, "age 26"},
    {Column::Age, 40, "age 40"},
    {Column::Withered, 40, "withered leaves"},
    {Column::Highlighted, 40, "under the shears"},
    {Column::Dead, 40, "dead"},
}};

constexpr int kHeaderWidth = 110;
constexpr int kCellWidth = 170;
constexpr int kCellHeight = 225;
constexpr int kAnchorDx = 85;  // the pot's anchor inside a cell
constexpr int kAnchorDy = 175;
constexpr int kSkinCell = 66;
constexpr int kTypes = 23;
constexpr int kTitleHeight = 28;

const Colour kInk{59, 42, 30, 255};

// The picture is 110 + 170 × 9 = 1640 pixels wide.
int galleryWidth() { return kHeaderWidth + kCellWidth * static_cast<int>(kColumns.size()); }
// With 23 rows of 225 under the 28-pixel title, the skins start at 28 + 5175 + 10 = 5213, and the
// picture is 5213 + 24 + 3 × 66 + 10 = 5445 high.
int skinsTop() { return kTitleHeight + kTypes * kCellHeight + 10; }
int galleryHeight() { return skinsTop() + 24 + 3 * kSkinCell + 10; }

// A plant of `kind` grown to `age`: the tree of `seed`, flowering and withering as the
// game runs them when the plant reaches that age.
std::unique_ptr<Plant> growPlant(PlantRecord& record, int kind, float age, unsigned seed) {
  // The record is reset each time, so nothing from the previous column's plant carries over.
  record = PlantRecord{};
  record.foliageKind = kind;
  record.flowerKind = kind;
  record.health = 100;
  record.water = 600;
  record.hasSoil = 1;
  record.planted = 1;
  // Pots cycle through six styles by kind: kind 7 gets style 1.
  record.potStyle = kind % 6;
  record.age = age;
  record.steppedAge = age;
  record.lastUpdate = 1;
  // std::rand is reseeded before each plant, so any rand draws made while creating it repeat for a
  // given seed.
  std::srand(seed);
  std::unique_ptr<Plant> plant = createPlant(record);
  plant->update(1);  // no time passes: only flowering and withering catch up with the age
  return plant;
}

void witherSome(Plant& plant) {
  PlantRecord& record = plant.record();
  int withered = 0;
  // Sections already in state 4 count towards the three withered parts to show.
  for (const PlantSection& section : record.sections) {
    withered += section.state == 4 ? 1 : 0;
  }
  // Withering is a 10 % chance per leafy part: show a few whatever the draw was.
  for (std::size_t i = 1; i < record.sections.size() && withered < 3; i += 3) {
    PlantSection& section = record.sections[i];
    if (section.state == 0) {
      break;
    }
    const PartTemplate* part = plant.partTable()->find(section.partId);
    if (section.state == 1 && part != nullptr && part->witherable != 0) {
      section.state = 4;
      section.blossomCount = 0;
      ++withered;
    }
  }
}

void fillCell(Graphics& graphics, int left, int top, bool shaded) {
  const Colour wall = shaded ? Colour{214, 226, 208, 255} : Colour{226, 235, 220, 255};
  graphics.fillRect(Rect{left, top, left + kCellWidth, top + kCellHeight}, wall);
}

// Draws with the shears over the plant until some part lights up, then once more so the
// highlight shows.
void drawHighlighted(Graphics& graphics, Plant& plant, int left, int top) {
  const int x = left + kAnchorDx;
  const int y = top + kAnchorDy;
  plant.draw(x, y, false);
  const PlantRecord& record = plant.record();
  // Sections are searched from index 59 down, so the record must hold at least 60, and the search
  // stops once any part reports a hover.
  for (int i = 59; i >= 0 && !plant.hasHover(); --i) {
    const PlantSection& section = record.sections[static_cast<std::size_t>(i)];
    if (section.state != 1 || section.drawnScale <= 0) {
      continue;
    }
    for (int step = 0; step < 12 && !plant.hasHover(); ++step) {
      // Twelve pointer positions per section form a 4 by 3 grid around its drawn point: x offsets
      // -4, 0, 4, 8 and y offsets 0, -6, -12, each then shifted by (4, 16).
      const int px = section.drawnX + (step % 4 - 1) * 4;
      const int py = section.drawnY - (step / 4) * 6;
      Plant::setPointer(px + 4, py + 16, false);
      plant.draw(x, y, true);
    }
  }
  // The search draws land on the cell, so the cell is wiped and the pot redrawn before the final
  // two draws.
  fillCell(graphics, left, top, false);
  PlantManager::drawInPot(nullptr, record, x, y, 1.0f);
  plant.draw(x, y, true);
  plant.draw(x, y, false);
}

void drawTypeRow(Graphics& graphics, int kind, unsigned seed) {
  // Rows stack under the title: kind 1 starts at y 28, kind 2 at 253.
  const int top = kTitleHeight + (kind - 1) * kCellHeight;
  graphics.drawText(std::string(foliageName(kind)), 8, top + 12, kInk);
  graphics.drawText("kind " + std::to_string(kind), 8, top + 30, kInk);
  auto record = std::make_unique<PlantRecord>();
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const ColumnSpec& column = kColumns[c];
    const int left = kHeaderWidth + static_cast<int>(c) * kCellWidth;
    // Odd columns get the darker wall, so neighbouring cells stand apart.
    fillCell(graphics, left, top, c % 2 == 1);
    std::unique_ptr<Plant> plant =
        growPlant(*record, kind, column.age, seed + static_cast<unsigned>(kind));
    if (column.kind == Column::Withered) {
      witherSome(*plant);
    }
    if (column.kind == Column::Dead) {
      // Health is zeroed only after growing, so the plant is grown at full health and the zero
      // reaches only the pot and plant drawing below.
      record->health = 0;
    }
    const int x = left + kAnchorDx;
    const int y = top + kAnchorDy;
    PlantManager::drawInPot(nullptr, *record, x, y, 1.0f);
    if (column.kind == Column::Highlighted) {
      drawHighlighted(graphics, *plant, left, top);
    } else {
      plant->draw(x, y, false);
    }
    // The caption goes last, so it lies over the plant.
    graphics.drawText(column.caption, left + 6, top + 4, kInk);
  }
}

void drawSkins(Graphics& graphics) {
  const int top = skinsTop();
  graphics.drawText("Flower skins: the bud, 0, and kinds 1 to 23. Variants 0, 1, 2 from the top.",
                    8, top, kInk);
  ImageBank& bank = ImageBank::instance();
  // Skins run from 0 to 23, so kFlowerSkins must hold at least 24 entries; each column holds one
  // kind's three variants, frames firstFrame to firstFrame + 2.
  for (int kind = 0; kind <= 23; ++kind) {
    const FlowerSkin& skin = kFlowerSkins[static_cast<std::size_t>(kind)];
    const int image = flowerSheetImages(skin.sheet).image;
    for (int variant = 0; variant < 3; ++variant) {
      const int left = 8 + kind * kSkinCell;
      const int cellTop = top + 24 + variant * kSkinCell;
      graphics.fillRect(Rect{left, cellTop, left + kSkinCell - 2, cellTop + kSkinCell - 2},
                        Colour{226, 235, 220, 255});
      const int fw = bank.frameWidth(image);
      const int fh = bank.frameHeight(image);
      // Each frame is centred in the 64-pixel square inside its 66-pixel cell.
      bank.drawFrameAt(image, skin.firstFrame + variant, left + (kSkinCell - 2 - fw) / 2,
                       cellTop + (kSkinCell - 2 - fh) / 2);
      if (variant == 0) {
        graphics.drawText(std::to_string(kind), left + 2, cellTop, kInk);
      }
    }
  }
}

}  // namespace

bool drawPlantGallery(const std::filesystem::path& file, unsigned seed) {
  GameState& state = GameState::instance();
  state.player.gameSpeed = 10;
  state.player.catalogue[0].owned = 1;  // common soil and tap water
  state.player.catalogue[1].owned = 1;
  Graphics& graphics =
      Graphics::create(std::make_unique<OffscreenWindow>(), galleryWidth(), galleryHeight(), true);
  const std::unique_ptr<Font> font = loadSmallFont();
  graphics.setDefaultFont(font.get());
  graphics.fillRect(Rect{0, 0, galleryWidth(), galleryHeight()}, Colour{246, 236, 210, 255});
  graphics.drawText("Greenmoot plant gallery, seed " + std::to_string(seed), 8, 6, kInk);
  for (int kind = 1; kind <= kTypes; ++kind) {
    drawTypeRow(graphics, kind, seed);
  }
  drawSkins(graphics);
  const Surface& frame = graphics.backBuffer();
  // The write's result is the function's answer, and the teardown below runs either way.
  const bool ok = writePngRgb(file, frame.pixels.data(), frame.width, frame.height);
  // The default font is cleared before the font object is destroyed at return, so graphics never
  // keeps a pointer to it past its life.
  graphics.setDefaultFont(nullptr);
  ImageBank::shutdown();
  Graphics::release();
  return ok;
}

}  // namespace greenmoot
