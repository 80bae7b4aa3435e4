// soundgen: renders every sound effect and music track of the game into a folder, with a
// manifest of what it made.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Sound.h"
#include "SoundFiles.h"
#include "common/GeneratorKit.h"

namespace greenmoot::soundgen {
namespace {

// Float samples run from -1 to 1 full scale, so a buffer that normalise brings to peak 1.0 at gain
// 1 ends with its loudest sample at 0.708.
constexpr float kPeak = 0.708f;  // -3 dBFS: headroom for the mixer and the codec

// The size check runs first, so the compare offset never wraps below zero; "a" against ".ogg" is
// false at once.
bool endsWith(const std::string& name, const std::string& tail) {
  return name.size() >= tail.size() &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Every sound is brought to the same peak (times its gain), so levels agree across the set.
void normalise(SoundBuffer& sound, float gain) {
  float peak = 0.0f;
  for (const float sample : sound.samples) {
    peak = std::max(peak, std::fabs(sample));
  }
  // A silent buffer has peak 0 and is left as it is, which also keeps the division below from
  // dividing by zero.
  if (peak <= 0.0f) {
    return;
  }
  // Example: a peak of 0.5 with gain 0.6 gives scale 0.708 × 0.6 / 0.5 = 0.8496, so the loudest
  // sample ends at 0.4248.
  const float scale = kPeak * gain / peak;
  for (float& sample : sound.samples) {
    sample *= scale;
  }
}

// Renders one spec, normalises it and writes it as WAV when the name ends in ".wav", otherwise as
// Ogg; only that main file's result decides the return value, and the extra WAV copy is written
// only after it succeeds.
bool writeSound(const SoundSpec& spec, const std::filesystem::path& folder,
                const std::filesystem::path& wavFolder) {
  SoundBuffer sound = spec.render();
  if (sound.samples.empty()) {
    std::fprintf(stderr, "soundgen: %s rendered nothing\n", spec.name.c_str());
    return false;
  }
  normalise(sound, spec.gain);
  const bool ok = endsWith(spec.name, ".wav") ? writeWav(folder / spec.name, sound)
                                              : writeOgg(folder / spec.name, sound);
  if (ok && !wavFolder.empty()) {
    // The base is everything before the last dot, so "bug_spray.ogg" becomes "bug_spray.wav" in
    // the WAV folder.
    const std::string base = spec.name.substr(0, spec.name.rfind('.'));
    writeWav(wavFolder / (base + ".wav"), sound);
  }
  return ok;
}

}  // namespace

// Parses the options, rejects duplicate names, then either lists the sounds or renders them;
// returns the process exit status.
int run(int argc, char** argv) {
  CLI::App app{"Renders the game's sound effects and music.", "soundgen"};
  std::filesystem::path out = "sounds";
  std::filesystem::path wavFolder;
  std::vector<std::string> only;
  bool list = false;
  app.add_option("--out", out, "Folder to write the sounds into");
  app.add_option("--only", only, "Render only these files");
  app.add_option("--wav-dir", wavFolder, "Also write every sound as WAV into DIR (for review)");
  app.add_flag("--list", list, "List the sounds");
  CLI11_PARSE(app, argc, argv);

  // Sorting by name fixes the order of the listing and the manifest, and the set then stops the
  // run before anything is written if any name is registered twice.
  std::vector<SoundSpec> all = sounds();
  std::sort(all.begin(), all.end(),
            [](const SoundSpec& a, const SoundSpec& b) { return a.name < b.name; });
  std::set<std::string> names;
  for (const SoundSpec& spec : all) {
    if (!names.insert(spec.name).second) {
      std::fprintf(stderr, "soundgen: %s is made twice\n", spec.name.c_str());
      return 1;
    }
  }
  if (list) {
    for (const SoundSpec& spec : all) {
      std::printf("%s %s%s\n", spec.name.c_str(),
                  spec.kind == SoundKind::Music ? "music" : "effect", spec.loops ? " loop" : "");
    }
    return 0;
  }
  // These pointers point into `all`, which is not changed after this point, so they stay valid
  // during rendering.
  std::vector<const SoundSpec*> todo;
  for (const SoundSpec& spec : all) {
    if (only.empty() || std::find(only.begin(), only.end(), spec.name) != only.end()) {
      todo.push_back(&spec);
    }
  }
  std::filesystem::create_directories(out);
  if (!wavFolder.empty()) {
    std::filesystem::create_directories(wavFolder);
  }
  // Sounds are independent: render them on every core, longest (music) first.
  std::stable_sort(todo.begin(), todo.end(), [](const SoundSpec* a, const SoundSpec* b) {
    // The comparator only puts music before effects; being a stable sort, it keeps the name order
    // within each group.
    return a->kind == SoundKind::Music && b->kind != SoundKind::Music;
  });
  const bool rendered = tools::runOnEveryCore(todo.size(), [&](std::size_t k) {
    if (writeSound(*todo[k], out, wavFolder)) {
      return true;
    }
    std::fprintf(stderr, "soundgen: could not write %s\n", todo[k]->name.c_str());
    return false;
  });
  // If any sound fails, the exit status is 1 and no manifest is written.
  if (!rendered) {
    return 1;
  }
  // The manifest is written only when every sound was rendered in this run; it covers all specs in
  // name order, each with the checksum of its file in the output folder.
  if (only.empty()) {
    nlohmann::json manifest = nlohmann::json::array();
    for (const SoundSpec& spec : all) {
      manifest.push_back({{"name", spec.name},
                          {"kind", spec.kind == SoundKind::Music ? "music" : "effect"},
                          {"loops", spec.loops},
                          {"checksum", tools::fileChecksum(out / spec.name)}});
    }
    std::ofstream(out / "manifest.json") << manifest.dump(1) << '\n';
  }
  return 0;
}

}  // namespace greenmoot::soundgen

int main(int argc, char** argv) { return greenmoot::soundgen::run(argc, argv); }
