#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "media/Picture.h"

namespace greenmoot {

// How an image bank entry cuts its picture into frames.
enum class ImageKind {
  kUnknown = -1,
  kSingle = 0,
  kStrip = 1,
  kGrid = 2,
};

// The game's pictures by number: each entry names a file and its frame layout, is loaded
// on first use and kept, and is drawn by number.
class ImageBank final {
 public:
  static constexpr int kEntryCount = 222;
  static constexpr std::int32_t kReleaseWhenUnused = 1;  // flag: free at use count 0

  // One entry of the picture table. Default positions are in a 240 x 320 layout.
  struct Entry {
    std::int32_t id;
    const char* fileName;  // null for the entry without a file
    std::int32_t x;
    std::int32_t y;
    std::int32_t columns;  // 0: single picture
    std::int32_t rows;     // 0 with columns > 0: a strip of `columns` frames
    std::int32_t flags;
  };

  static ImageBank& instance();
  static bool exists();
  static void shutdown();

  ImageBank(const ImageBank&) = delete;
  ImageBank& operator=(const ImageBank&) = delete;

  // The picture of that kind, loaded on the first request; each request counts as a use.
  // Null for unknown ids and for entries of another kind.
  const Image* image(int id);
  const StripImage* strip(int id);
  const GridImage* grid(int id);
  // Ends one use; at no uses left, `force` or the entry's flag frees the picture.
  void release(int id, bool force);

  ImageKind kind(int id) const;
  // Frames of a strip or grid, 1 for a single picture, 0 for an unknown id.
  int frameCount(int id) const;
  // The table entry for `id` (the first of equal ids), or null.
  const Entry* entry(int id) const;
  int useCount(int id) const;
  bool isCached(int id) const;

  // At the entry's default position; strips and grids draw frame 0.
  void draw(int id);
  void drawFrame(int id, int frame);
  // Single pictures and grid frames take the opacity and scale (100 = unscaled);
  // strips are always drawn unscaled and opaque. Unknown ids draw nothing.
  void drawAt(int id, int x, int y, float opacity = 1.0f, int scalePercent = 100);
  void drawFrameAt(int id, int frame, int x, int y, float opacity = 1.0f, int scalePercent = 100);
  // A rectangle of a single picture (plant part sheets), drawn like a scaled region.
  void drawRegionAt(int id, const Rect& region, int x, int y, float opacity = 1.0f,
                    int scalePercent = 100);
  // Whether the same drawing would cover display pixel (px, py) with a visible pixel.
  bool regionCovers(int id, const Rect& region, int x, int y, int scalePercent, int px, int py);
  bool frameCovers(int id, int frame, int x, int y, int scalePercent, int px, int py);
  // The size of one frame (the whole picture for single pictures); 0 for unknown ids.
  int frameWidth(int id);
  int frameHeight(int id);

  // The 240 x 320 layout of the default positions and the display.
  static int screenX(int layoutX);
  static int screenY(int layoutY);
  // Display points back to the layout (seed storage and shop).
  static int layoutX(int screenX);
  static int layoutY(int screenY);
  static float scaleFactor(int scalePercent);

 private:
  struct Slot {
    std::int32_t useCount = 0;
    std::unique_ptr<Image> image;
    std::unique_ptr<StripImage> strip;
    std::unique_ptr<GridImage> grid;
  };

  ImageBank() = default;
  int indexOf(int id) const;
  ImageKind kindAt(int index) const;
  const Image* loadImage(int index);
  const StripImage* loadStrip(int index);
  const GridImage* loadGrid(int index);

  std::array<Slot, kEntryCount> slots_;
};

}  // namespace greenmoot
