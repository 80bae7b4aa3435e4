/*
 * Test doubles for screen and router tests. JournalScreen appends "create", "on", "off" and
 * "release" entries, each tagged with its id, to a journal the test owns, and counts its updates
 * and draws. JournalLoadingScreen also records each progress percent in call order. EventRecorder
 * writes every mouse, key and notify event it gets as text and declines each one.
 */
#pragma once

#include <string>
#include <vector>

#include "app/ScreenRoles.h"
#include "ui/Element.h"
#include "ui/Screen.h"

namespace greenmoot::test {

// A screen that writes what happens to it into a shared journal.
class JournalScreen : public Screen {
 public:
  // The journal is held by reference, so it must outlive the screen, whose destructor still writes
  // to it.
  JournalScreen(int id, std::vector<std::string>& journal) : id_(id), journal_(journal) {
    note("create");
  }
  ~JournalScreen() override { note("release"); }

  int id() const { return id_; }
  int updates = 0;
  int draws = 0;

 protected:
  void onDraw() override { ++draws; }
  void onUpdate() override { ++updates; }
  void onActivate(bool active) override { note(active ? "on" : "off"); }
  // Entries read "<what> <id>", for example "on 3".
  void note(const std::string& what) { journal_.push_back(what + " " + std::to_string(id_)); }

 private:
  int id_;
  std::vector<std::string>& journal_;
};

class JournalLoadingScreen final : public JournalScreen, public ProgressMeter {
 public:
  using JournalScreen::JournalScreen;
  void setProgress(int percent) override { progress.push_back(percent); }
  std::vector<int> progress;
};

// Records every event the router hands it, and never handles any.
class EventRecorder final : public Element {
 public:
  bool onMouse(int type, int x, int y) override {
    events.push_back("mouse " + std::to_string(type) + " " + std::to_string(x) + " " +
                     std::to_string(y));
    // Returning false leaves the event unhandled for the router, and the same holds for keys and
    // notifications.
    return false;
  }
  bool onKey(int type, int code, int character) override {
    events.push_back("key " + std::to_string(type) + " " + std::to_string(code) + " " +
                     std::to_string(character));
    return false;
  }
  bool onNotify(int code, int argument) override {
    events.push_back("notify " + std::to_string(code) + " " + std::to_string(argument));
    return false;
  }
  std::vector<std::string> events;
};

}  // namespace greenmoot::test
