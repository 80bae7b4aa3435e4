#include <cmath>
#include <cstdio>
#include <string>

#include "bugs/BugCollectionScreen.h"
#include "bugs/BugDrawing.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 4;   // "collections_bg.jpg"
constexpr int kLitButton = 35;   // "lit_button.png"
constexpr int kCaseFront = 198;  // "collection_jars.png", full screen at its bank place
constexpr int kSpiderWeb = 203;  // "spiderweb.png"
constexpr int kLeaves = 219;     // "collectionLeafGrid.png", frame k for kind k

constexpr Colour kWhite{255, 255, 255, 255};
constexpr int kCollectCaption = 379;  // "Collect", on the lit button

}  // namespace

// Back to front: the room, the leaves, the jars' contents, then the glass of the case front
// over them; the texts stay readable above it. Kinds not collected leave their jar empty.
void BugCollectionScreen::onDraw() {
  Graphics& graphics = display();
  images_.drawAt(kBackground, 0, 0);
  drawLeaves();
  images_.drawAt(kLitButton, 575, 540);
  graphics.drawText(texts_.text(kCollectCaption), 603, 560, kWhite);
  drawBugs();
  images_.draw(kCaseFront);
  graphics.drawText(counterText(), 20, 570, kWhite);
  if (!info_.empty()) {
    graphics.drawTextCentred(info_, 509, 512, kWhite);
  }
}

std::string BugCollectionScreen::counterText() const {
  char text[48];
  std::snprintf(text, sizeof text, "Collected: %i out of %i", collectedCount(), kBugKindCount);
  return text;
}

void BugCollectionScreen::drawLeaves() {
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    if (collected(kind)) {
      const JarPlace place = jarPlace(kind);
      images_.drawFrameAt(kLeaves, kind, place.leafX, place.leafY);
    }
  }
}

void BugCollectionScreen::drawBugs() {
  for (const JarBug& jar : jars_) {
    if (!collected(jar.kind)) {
      continue;
    }
    if (jar.hanging) {
      images_.drawAt(kSpiderWeb, jar.baseX, jar.baseY);
    }
    const int scalePercent = static_cast<int>(std::lround(jar.scale * 100.0f));
    images_.drawFrameAt(kBugSheetImage, 6 * jar.kind + jar.frame, jar.baseX + jar.offX,
                        jar.baseY + jar.offY, 1.0f, scalePercent);
  }
}

}  // namespace greenmoot
