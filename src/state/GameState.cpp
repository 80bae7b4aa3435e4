#include "state/GameState.h"

namespace greenmoot {
namespace {

GameState*& current() {
  static GameState* state = nullptr;
  return state;
}

}  // namespace

GameState& GameState::instance() {
  if (current() == nullptr) {
    current() = new GameState();
  }
  return *current();
}

bool GameState::exists() { return current() != nullptr; }

void GameState::release() {
  delete current();
  current() = nullptr;
}

}  // namespace greenmoot
