// Buttons and pointer: short, soft and dry, since the commonest of them plays on every hover.
#include <cmath>

#include "Sound.h"
#include "SynthEnvelope.h"
#include "SynthFilters.h"
#include "SynthMix.h"
#include "SynthNoise.h"
#include "SynthOscillators.h"
#include "effects/Foley.h"

namespace greenmoot::soundgen {
namespace {

// Screen switches: a round wooden "tock" with a crisp edge.
SoundBuffer screenButton() {
  Rng rng("rollover_1.ogg");
  Signal out = foley::woodKnock(760.0, 0.07);
  mixInto(out, foley::tick(rng, 2900.0, 0.012), 0.0, 0.35);
  out = lowPass(out, 6000.0);
  return foley::finish(out, 0.14, 0.04);
}

// Hovering a dialog button: a soft rising blip, gentle enough to hear a hundred times.
SoundBuffer hoverBlip() {
  Signal out = glide(
      Waveform::Sine, [](double t) { return 560.0 + 300.0 * (1.0 - std::exp(-t * 90.0)); }, 0.12);
  Signal overtone = glide(
      Waveform::Sine, [](double t) { return 1120.0 + 600.0 * (1.0 - std::exp(-t * 90.0)); }, 0.12);
  mixInto(out, overtone, 0.0, 0.18);
  applyEnvelope(out, attackDecay(out.size(), 0.004, 0.09));
  return foley::finish(out, 0.12, 0.03);
}

// A pot chosen on the shelf: a soft low tap with a brush of leaves.
SoundBuffer potTap() {
  Rng rng("rollover_3.ogg");
  Signal out = foley::woodKnock(430.0, 0.06);
  Signal leaf = foley::leaves(rng, 0.08, [](double t) { return std::exp(-t * 40.0); });
  mixInto(out, leaf, 0.0, 0.5);
  out = lowPass(out, 4000.0);
  return foley::finish(out, 0.14, 0.04);
}

// A plain mechanical click.
SoundBuffer click() {
  Rng rng("click_1.ogg");
  Signal out = foley::tick(rng, 3200.0, 0.014);
  mixInto(out, foley::woodKnock(1150.0, 0.02), 0.0, 0.5);
  return foley::finish(out, 0.06, 0.015);
}

// A switch: press and release.
SoundBuffer switchClick() {
  Rng rng("click_2.ogg");
  Signal out = foley::tick(rng, 2600.0, 0.016);
  mixInto(out, foley::woodKnock(980.0, 0.02), 0.0, 0.5);
  mixInto(out, foley::tick(rng, 3500.0, 0.01), 0.045, 0.45);
  return foley::finish(out, 0.09, 0.02);
}

// The pointer moving onto another menu entry: the lightest tick.
SoundBuffer menuTick() {
  Rng rng("click_3.ogg");
  Signal out = foley::tick(rng, 2300.0, 0.02);
  mixInto(out, foley::woodKnock(1500.0, 0.025), 0.0, 0.35);
  out = lowPass(out, 7000.0);
  return foley::finish(out, 0.07, 0.02);
}

const RegisterSounds kRegistered{
    {.name = "rollover_1.ogg", .render = screenButton, .gain = 0.75f},
    {.name = "rollover_2.ogg", .render = hoverBlip, .gain = 0.45f},
    {.name = "rollover_3.ogg", .render = potTap, .gain = 0.7f},
    {.name = "click_1.ogg", .render = click, .gain = 0.7f},
    {.name = "click_2.ogg", .render = switchClick, .gain = 0.7f},
    {.name = "click_3.ogg", .render = menuTick, .gain = 0.55f},
};

}  // namespace
}  // namespace greenmoot::soundgen
