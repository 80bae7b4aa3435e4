// artgen: paints every picture of the game into a folder, with a manifest of what it made.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "ContactSheet.h"
#include "IconSet.h"
#include "LayoutProof.h"
#include "PlantSheet.h"
#include "Registry.h"
#include "VisitorProof.h"
#include "common/GeneratorKit.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

// Quality passed to the JPEG writer for every JPEG picture.
constexpr int kJpegQuality = 92;

const char* kindName(Layout::Kind kind) {
  switch (kind) {
    case Layout::Kind::Strip: return "strip";
    case Layout::Kind::Grid: return "grid";
    // Any kind other than strip or grid is reported as "single" in the list and the manifest.
    default: return "single";
  }
}

// The game never shows the last pixel column of a strip frame; keep it transparent.
void clearStripEdges(std::vector<std::uint32_t>& pixels, const PictureSpec& spec) {
  if (spec.layout.kind != Layout::Kind::Strip) {
    return;
  }
  for (int frame = 0; frame < spec.layout.columns; ++frame) {
    // Last column of each frame: with 32-pixel frames that is x 31, 63, 95 and so on; pixels are
    // stored row by row, so the index is y * width + x.
    const int x = (frame + 1) * spec.frameWidth() - 1;
    for (int y = 0; y < spec.height; ++y) {
      pixels[static_cast<std::size_t>(y) * spec.width + x] = 0;
    }
  }
}

// Opaque formats: whatever a painter left see-through is laid over its own darkest tone.
void flatten(std::vector<std::uint32_t>& pixels) {
  // Alpha is the top byte of each pixel.
  for (auto& pixel : pixels) {
    const std::uint32_t a = pixel >> 24;
    if (a == 255) {
      continue;
    }
    // Each colour channel is scaled by alpha with rounding, which amounts to laying the pixel over
    // black; alpha 128 turns a channel of 200 into (25600 + 127) / 255 = 100.
    const auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * a + 127) / 255; };
    pixel = 0xFF000000u | (channel(16) << 16) | (channel(8) << 8) | channel(0);
  }
}

bool writePicture(const Painter& painter, const std::filesystem::path& folder) {
  const PictureSpec& spec = painter.spec;
  Canvas canvas(spec);
  painter.paint(canvas);
  std::vector<std::uint32_t> pixels = canvas.pixels();
  // Edges are cleared before flattening, so in JPEG and BMP output those columns end up black.
  clearStripEdges(pixels, spec);
  const std::filesystem::path path = folder / spec.name;
  // The three formats each return from their own case; false is returned only for a value outside
  // them.
  switch (spec.format()) {
    case FileFormat::Png: return writePngRgba(path, pixels.data(), spec.width, spec.height);
    case FileFormat::Jpeg:
      flatten(pixels);
      return writeJpeg(path, pixels.data(), spec.width, spec.height, kJpegQuality);
    case FileFormat::Bmp:
      flatten(pixels);
      return writeBmp(path, pixels.data(), spec.width, spec.height);
  }
  return false;
}

// Reports every duplicate name and every size that does not split evenly into the layout's frames,
// then fails if any was found.
bool checkSpecs(const std::vector<Painter>& all) {
  std::set<std::string> names;
  bool ok = true;
  for (const Painter& painter : all) {
    const PictureSpec& spec = painter.spec;
    if (!names.insert(spec.name).second) {
      std::fprintf(stderr, "artgen: %s is painted twice\n", spec.name.c_str());
      ok = false;
    }
    // The size test runs before the remainder test, so zero or negative sizes are reported by the
    // same message.
    if (spec.width <= 0 || spec.height <= 0 || spec.width % spec.layout.columns != 0 ||
        spec.height % spec.layout.rows != 0) {
      std::fprintf(stderr, "artgen: %s: %d x %d does not divide into %d x %d frames\n",
                   spec.name.c_str(), spec.width, spec.height, spec.layout.columns,
                   spec.layout.rows);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

// Runs in a fixed order: the icon-only mode, spec checks, listing, painting, the manifest, then
// each requested proof, so the proofs always read freshly painted files.
int run(int argc, char** argv) {
  CLI::App app{"Paints the game's pictures.", "artgen"};
  std::filesystem::path out = "images";
  std::vector<std::string> only;
  std::filesystem::path contactSheet;
  std::filesystem::path layoutProof;
  std::filesystem::path plantProof;
  std::filesystem::path visitorProof;
  std::filesystem::path icons;
  bool list = false;
  app.add_option("--out", out, "Folder to write the pictures into");
  app.add_option("--only", only, "Paint only these pictures");
  app.add_option("--contact-sheet", contactSheet,
                 "Also draw every picture of --out into review sheets FILE, FILE-2, ...");
  app.add_option("--layout-proof", layoutProof,
                 "Also draw every background of --out with what the game puts on it into DIR");
  app.add_option("--plant-proof", plantProof,
                 "Also draw every plant sheet of --out with its parts' points into DIR");
  app.add_option("--visitor-proof", visitorProof,
                 "Also draw the nursery visitors of --out as the game stacks them into FILE");
  app.add_flag("--list", list, "List the pictures and their layouts");
  app.add_option("--icons", icons,
                 "Paint only the desktop icon, into the theme folders DIR/hicolor/*/apps");
  CLI11_PARSE(app, argc, argv);
  // With --icons nothing else is painted or checked and the other options are ignored.
  if (!icons.empty()) {
    return writeAppIcons(icons) ? 0 : 1;
  }

  std::vector<Painter> all = painters();
  // Sorting by name gives the list and the manifest a stable order, and keeps duplicate names next
  // to each other.
  std::sort(all.begin(), all.end(),
            [](const Painter& a, const Painter& b) { return a.spec.name < b.spec.name; });
  if (!checkSpecs(all)) {
    return 1;
  }
  if (list) {
    for (const Painter& painter : all) {
      std::printf("%s %dx%d %s %dx%d\n", painter.spec.name.c_str(), painter.spec.width,
                  painter.spec.height, kindName(painter.spec.layout.kind),
                  painter.spec.layout.columns, painter.spec.layout.rows);
    }
    return 0;
  }
  // Pointers into all, which must not be resized while the pictures are painted.
  std::vector<const Painter*> todo;
  for (const Painter& painter : all) {
    // Names given to --only that match no picture are skipped without a message.
    if (only.empty() || std::find(only.begin(), only.end(), painter.spec.name) != only.end()) {
      todo.push_back(&painter);
    }
  }
  std::filesystem::create_directories(out);

  // Pictures are independent: paint them on every core.
  const bool painted = tools::runOnEveryCore(todo.size(), [&](std::size_t k) {
    // Each call paints and writes only its own picture, so calls share nothing but the output
    // folder and stderr.
    if (writePicture(*todo[k], out)) {
      return true;
    }
    std::fprintf(stderr, "artgen: could not write %s\n", todo[k]->spec.name.c_str());
    return false;
  });
  if (!painted) {
    return 1;
  }

  // The manifest is written only when every picture was painted; an --only run leaves any earlier
  // manifest as it was.
  if (only.empty()) {
    nlohmann::json manifest = nlohmann::json::array();
    for (const Painter& painter : all) {
      const PictureSpec& spec = painter.spec;
      manifest.push_back({{"name", spec.name},
                          {"width", spec.width},
                          {"height", spec.height},
                          {"layout", kindName(spec.layout.kind)},
                          {"columns", spec.layout.columns},
                          {"rows", spec.layout.rows},
                          {"checksum", tools::fileChecksum(out / spec.name)}});
    }
    std::ofstream(out / "manifest.json") << manifest.dump(1) << '\n';
  }
  // Each proof runs only when its option was given, and the first failure returns 1 so later
  // proofs are not drawn.
  if (!layoutProof.empty() && !drawLayoutProofs(all, out, layoutProof)) {
    return 1;
  }
  if (!plantProof.empty() && !drawPlantProofs(out, plantProof)) {
    return 1;
  }
  if (!visitorProof.empty() && !drawVisitorProof(out, visitorProof)) {
    return 1;
  }
  if (!contactSheet.empty()) {
    // The contact sheets come last, and their result is the exit code.
    return drawContactSheets(all, out, contactSheet) ? 0 : 1;
  }
  return 0;
}

}  // namespace greenmoot::artgen

int main(int argc, char** argv) { return greenmoot::artgen::run(argc, argv); }
