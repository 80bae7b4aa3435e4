#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <initializer_list>

namespace greenmoot::soundgen {

inline constexpr int kSampleRate = 44100;

// Rendered sound: interleaved samples in -1..1 at 44.1 kHz, one or two channels.
struct SoundBuffer {
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

enum class SoundKind { Effect, Music };

// One file of the game's sound set: its exact name (".ogg" is written as Ogg Vorbis,
// ".wav" as 16-bit PCM WAV), what it is, whether the game loops it, and how it is made.
// `render` must be deterministic: the same bytes on every run.
struct SoundSpec {
  std::string name;
  SoundKind kind = SoundKind::Effect;
  bool loops = false;
  std::function<SoundBuffer()> render;
  // Loudness against the rest of the set: the generator scales every sound so its peak
  // sits at -3 dBFS times this (quiet ambiences use less than 1).
  float gain = 1.0f;
};

// Every sound of the game, in registration order; sound files add themselves with a static
// `const RegisterSounds kRegistered{{...}, {...}};`.
std::vector<SoundSpec>& sounds();

struct RegisterSounds {
  RegisterSounds(std::initializer_list<SoundSpec> list);
};

}  // namespace greenmoot::soundgen
