#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <vorbis/vorbisfile.h>

#include "support/ScratchFolder.h"

namespace greenmoot::test {

// The sounds the build rendered (build/sounds) and the generator that rendered them.
inline std::filesystem::path renderedSounds() { return GREENMOOT_SOUNDS_DIR; }
inline std::filesystem::path soundgenBinary() { return SOUNDGEN_PATH; }

// Runs the generator with `arguments` (a shell fragment), its output into `output`; the
// exit status, -1 when it did not exit normally.
inline int runSoundgen(const std::string& arguments, const std::filesystem::path& output) {
  std::string command = "'";
  command.append(soundgenBinary().string()).append("' ").append(arguments);
  command.append(" >'").append(output.string()).append("' 2>&1");
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Decoded samples, interleaved, in -1..1.
struct DecodedSound {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const {
    return rate > 0 ? static_cast<double>(frames()) / static_cast<double>(rate) : 0.0;
  }
};

// An Ogg Vorbis file through libvorbisfile; nothing when it does not decode.
inline std::optional<DecodedSound> decodeOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    return std::nullopt;
  }
  DecodedSound sound;
  const vorbis_info* info = ov_info(&file, -1);
  sound.channels = info->channels;
  sound.rate = info->rate;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames < 0) {
      ov_clear(&file);
      return std::nullopt;
    }
    if (frames == 0) {
      break;
    }
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < sound.channels; ++c) {
        sound.samples.push_back(pcm[c][i]);
      }
    }
  }
  ov_clear(&file);
  return sound;
}

// A 16-bit PCM WAV file read by its header; nothing when the header is not one.
inline std::optional<DecodedSound> decodeWav(const std::filesystem::path& path) {
  const std::string bytes = readBytes(path);
  auto u32 = [&bytes](std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  auto u16 = [&bytes](std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  DecodedSound sound;
  bool format = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      return std::nullopt;
    }
    if (id == "fmt " && size >= 16) {
      if (u16(body) != 1 || u16(body + 14) != 16) {
        return std::nullopt;  // only 16-bit PCM
      }
      sound.channels = u16(body + 2);
      sound.rate = static_cast<long>(u32(body + 4));
      format = true;
    } else if (id == "data" && format) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        sound.samples.push_back(static_cast<std::int16_t>(u16(body + i)) / 32768.0f);
      }
      return sound;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace greenmoot::test
