#pragma once

#include <filesystem>

#include "Sound.h"

namespace greenmoot::soundgen {

// Ogg Vorbis (libvorbisenc, variable bit rate at `quality` 0..1) with a fixed stream serial
// number, so the same samples always give the same bytes.
bool writeOgg(const std::filesystem::path& path, const SoundBuffer& sound, float quality = 0.5f);
// 16-bit PCM WAV, samples clipped to -1..1.
bool writeWav(const std::filesystem::path& path, const SoundBuffer& sound);

}  // namespace greenmoot::soundgen
