#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace greenmoot::artgen {

enum class FileFormat { Png, Jpeg, Bmp };

// How the game cuts a picture into frames.
struct Layout {
  enum class Kind { Single, Strip, Grid };
  Kind kind = Kind::Single;
  int columns = 1;
  int rows = 1;

  static Layout single() { return {}; }
  static Layout strip(int frames) { return {Kind::Strip, frames, 1}; }
  static Layout grid(int columns, int rows) { return {Kind::Grid, columns, rows}; }
  int frames() const { return columns * rows; }
};

// One picture file: its exact name, size and frame layout. The format follows the name:
// "...png" in any case is PNG with opacity, ".bmp" is BMP, everything else JPEG.
struct PictureSpec {
  std::string name;
  int width = 0;
  int height = 0;
  Layout layout;

  FileFormat format() const;
  int frameWidth() const { return width / layout.columns; }
  int frameHeight() const { return height / layout.rows; }
};

// A cairo drawing surface of the picture's size, cleared to transparent.
class Canvas {
 public:
  explicit Canvas(const PictureSpec& spec);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  const PictureSpec& spec() const { return spec_; }
  int width() const { return spec_.width; }
  int height() const { return spec_.height; }

  // Runs `paint` once per frame with the context translated (and clipped) to that frame.
  template <typename Paint>
  void eachFrame(Paint paint) {
    for (int frame = 0; frame < spec_.layout.frames(); ++frame) {
      const int column = frame % spec_.layout.columns;
      const int row = frame / spec_.layout.columns;
      cairo_save(cr_);
      cairo_rectangle(cr_, column * spec_.frameWidth(), row * spec_.frameHeight(),
                      spec_.frameWidth(), spec_.frameHeight());
      cairo_clip(cr_);
      cairo_translate(cr_, column * spec_.frameWidth(), row * spec_.frameHeight());
      paint(frame);
      cairo_restore(cr_);
    }
  }

  // Pixels as 0xAARRGGBB with straight (not premultiplied) opacity.
  std::vector<std::uint32_t> pixels() const;

 private:
  PictureSpec spec_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace greenmoot::artgen
