#include "music/FluidRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace greenmoot::soundgen::music {
namespace {

struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

// A note switching on or off at a sample frame.
struct Switch {
  std::int64_t frame = 0;
  bool on = false;
  int channel = 0;
  int key = 0;
  int velocity = 0;
};

std::int64_t frameAt(double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds * kSampleRate));
}

std::vector<Switch> switchesOf(const Score& score) {
  std::vector<Switch> switches;
  for (const NoteEvent& note : score.notes) {
    const std::int64_t on = frameAt(note.start);
    switches.push_back({on, true, note.channel, note.key, note.velocity});
    switches.push_back({std::max(on + 1, frameAt(note.end())), false, note.channel, note.key, 0});
  }
  // Offs before ons at the same frame, so a key struck again right after it ends sounds.
  std::stable_sort(switches.begin(), switches.end(), [](const Switch& a, const Switch& b) {
    return std::make_tuple(a.frame, a.on) < std::make_tuple(b.frame, b.on);
  });
  return switches;
}

std::unique_ptr<fluid_settings_t, SettingsDeleter> makeSettings() {
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setint(settings.get(), "synth.polyphony", 96);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
  // A modest room: enough to blend the players, not enough to blur the tune.
  fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.45);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.55);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
  fluid_settings_setint(settings.get(), "synth.chorus.nr", 3);
  fluid_settings_setnum(settings.get(), "synth.chorus.level", 0.8);
  fluid_settings_setnum(settings.get(), "synth.chorus.speed", 0.3);
  fluid_settings_setnum(settings.get(), "synth.chorus.depth", 6.0);
  return settings;
}

void setUpChannels(fluid_synth_t* synth, int font, const Score& score) {
  for (const ChannelSetup& setup : score.channels) {
    fluid_synth_program_select(synth, setup.channel, font, setup.bank, setup.program);
    fluid_synth_cc(synth, setup.channel, 7, setup.volume);
    fluid_synth_cc(synth, setup.channel, 10, setup.pan);
    fluid_synth_cc(synth, setup.channel, 91, setup.reverb);
    fluid_synth_cc(synth, setup.channel, 93, setup.chorus);
    fluid_synth_cc(synth, setup.channel, 11, 127);
  }
}

// What rings on after a loop's end is what sounds under its start the next time round: it is
// laid over the start, and the buffer cut to the loop.
void foldTail(SoundBuffer& buffer, std::int64_t loopFrames) {
  const std::int64_t tail = static_cast<std::int64_t>(buffer.frames()) - loopFrames;
  for (std::int64_t i = 0; i < tail; ++i) {
    // The last half second of the tail fades, so nothing steps off where the tail stops.
    const double fade = std::min(1.0, static_cast<double>(tail - i) / (0.5 * kSampleRate));
    const auto from = static_cast<std::size_t>(loopFrames + i) * 2;
    const auto to = static_cast<std::size_t>(i % loopFrames) * 2;
    for (std::size_t c = 0; c < 2; ++c) {
      buffer.samples[to + c] += static_cast<float>(fade) * buffer.samples[from + c];
    }
  }
  buffer.samples.resize(static_cast<std::size_t>(loopFrames) * 2);
}

// A piece's ring-out ends where it falls 70 dB below the peak (never before `lastNote`),
// fading over its last half second.
void trimRingOut(SoundBuffer& buffer, std::int64_t lastNote) {
  float peak = 0.0f;
  for (const float sample : buffer.samples) {
    peak = std::max(peak, std::fabs(sample));
  }
  const float floor = peak * 3.2e-4f;
  auto end = static_cast<std::int64_t>(buffer.frames());
  const auto quiet = [&](std::int64_t frame) {
    const auto at = static_cast<std::size_t>(frame) * 2;
    return std::fabs(buffer.samples[at]) < floor && std::fabs(buffer.samples[at + 1]) < floor;
  };
  while (end > lastNote && quiet(end - 1)) {
    --end;
  }
  buffer.samples.resize(static_cast<std::size_t>(end) * 2);
  const std::int64_t fadeFrames = std::min(end, frameAt(0.5));
  for (std::int64_t i = 0; i < fadeFrames; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
    for (std::size_t c = 0; c < 2; ++c) {
      buffer.samples[static_cast<std::size_t>(end - 1 - i) * 2 + c] *= gain;
    }
  }
}

}  // namespace

FluidRenderer::FluidRenderer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

SoundBuffer FluidRenderer::render(const Score& score) const {
  // FluidSynth sets up its shared default modulators on the first synth it makes, without a
  // lock: tracks rendered on parallel threads must not create their synths at the same time.
  static std::mutex creation;
  std::unique_lock lock(creation);
  const auto settings = makeSettings();
  const std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) {
    return {};
  }
  const int font = fluid_synth_sfload(synth.get(), soundFont_.c_str(), 1);
  if (font == FLUID_FAILED) {
    return {};
  }
  lock.unlock();
  setUpChannels(synth.get(), font, score);

  const std::vector<Switch> switches = switchesOf(score);
  const std::int64_t scoreFrames = frameAt(score.length);
  std::int64_t lastFrame = scoreFrames;
  for (const Switch& change : switches) {
    lastFrame = std::max(lastFrame, change.frame);
  }
  const std::int64_t total = lastFrame + frameAt(kTailSeconds);

  SoundBuffer buffer;
  buffer.channels = 2;
  buffer.samples.assign(static_cast<std::size_t>(total) * 2, 0.0f);
  std::size_t next = 0;
  for (std::int64_t frame = 0; frame < total;) {
    // Events take effect between writes: render up to the next one, in modest chunks.
    while (next < switches.size() && switches[next].frame <= frame) {
      const Switch& change = switches[next++];
      if (change.on) {
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
      } else {
        fluid_synth_noteoff(synth.get(), change.channel, change.key);
      }
    }
    std::int64_t until = std::min(total, frame + 4096);
    if (next < switches.size()) {
      until = std::min(until, switches[next].frame);
    }
    const int count = static_cast<int>(until - frame);
    float* out = buffer.samples.data() + frame * 2;
    fluid_synth_write_float(synth.get(), count, out, 0, 2, out, 1, 2);
    frame = until;
  }

  if (score.loops) {
    foldTail(buffer, scoreFrames);
  } else {
    trimRingOut(buffer, scoreFrames);
  }
  return buffer;
}

}  // namespace greenmoot::soundgen::music
