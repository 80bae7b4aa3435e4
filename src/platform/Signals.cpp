/*
 * SIGINT and SIGTERM only set a sig_atomic_t flag from the handler; the game loop polls
 * quitSignalled() and quits at its own pace.
 */
#include "platform/Signals.h"

#include <csignal>

namespace greenmoot {
namespace {

volatile std::sig_atomic_t quitFlag = 0;

extern "C" void onQuitSignal(int /*signal*/) { quitFlag = 1; }

}  // namespace

void installQuitSignals() {
  std::signal(SIGINT, onQuitSignal);
  std::signal(SIGTERM, onQuitSignal);
}

bool quitSignalled() { return quitFlag != 0; }

}  // namespace greenmoot
