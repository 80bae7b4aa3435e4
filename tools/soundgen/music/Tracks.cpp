// The game's music: each piece composed and played through the General MIDI sound font.
#include "Sound.h"
#include "music/Composer.h"
#include "music/FluidRenderer.h"
#include "music/Mastering.h"
#include "music/Pieces.h"

namespace greenmoot::soundgen::music {
namespace {

// Peaks this far above the RMS at most: the set then sits at one loudness after the
// generator's peak normalisation.
constexpr double kCrestDb = 15.0;

SoundBuffer renderPiece(const Piece& piece) {
  SoundBuffer sound = FluidRenderer(GREENMOOT_SOUNDFONT).render(compose(piece));
  removeDcOffset(sound, piece.loops);
  limitPeaks(sound, kCrestDb, piece.loops);
  return sound;
}

SoundSpec trackOf(const Piece& piece) {
  return {.name = piece.name,
          .kind = SoundKind::Music,
          .loops = piece.loops,
          .render = [piece] { return renderPiece(piece); },
          .gain = piece.gain};
}

const std::vector<Piece> kPieces = gardenPieces();

const RegisterSounds kRegistered{trackOf(kPieces[0]), trackOf(kPieces[1]), trackOf(kPieces[2]),
                                 trackOf(kPieces[3]), trackOf(kPieces[4])};

}  // namespace
}  // namespace greenmoot::soundgen::music
