#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "nursery/Visitor.h"
#include "nursery/WalkGrid.h"

namespace greenmoot {

class GameState;
struct CrowdPictures;

// Everyone in the nursery: up to 127 visitors and the clerk behind the counter. Decides
// how many come, what each does next, what they think, who fetches a sold plant, and draws
// them. Visitors only move while the nursery updates them.
class Crowd final {
 public:
  static constexpr int kRecords = 128;
  static constexpr int kMaxVisitors = 127;  // the last record is never used

  // Created on first use and kept for the whole program.
  static Crowd& instance();
  static bool exists();
  static void release();

  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  ~Crowd();

  void clear();
  void resetClerk();
  void rebuildGrid() { grid_.buildNursery(); }

  // How many visitors the nursery tries to keep, from what there is to see now.
  int targetCount() const;
  // A new visitor at the gate; its record index, or -1 when all records are taken.
  int spawn();
  int presentCount() const;
  // Present visitors that are neither coming in nor on their way out.
  int shopperCount() const;
  void think(int index);
  // The front-most visitor under (x, y) whose thought is not showing, which then thinks;
  // -1 for none.
  int visitorAt(int x, int y);
  // One of the shoppers goes to fetch the plant sold at display place `place`.
  void sendBuyer(int place);

  void update();
  void drawClerk();
  void drawVisitors();
  void drawThoughts();

  // One figure, or one head, drawn as the nursery draws them (for the visitor sheet).
  void drawVisitor(const Visitor& visitor) { drawFigure(visitor, true); }
  void drawHead(int gender, int style, int frame, int x, int y);

  // The nursery's debug keys: visitor 0's head style and body style step on.
  void stepHeadStyle();
  void stepBodyStyle();

  int count() const { return count_; }
  const Visitor& visitor(int index) const { return *visitors_[static_cast<std::size_t>(index)]; }
  Visitor& visitor(int index) { return *visitors_[static_cast<std::size_t>(index)]; }

  // The display places (0..14) whose plants are ready for sale, in order.
  static std::vector<int> placesForSale();

 private:
  Crowd();
  void sortDrawOrder();
  void walkOut(Visitor& visitor);
  void idle(Visitor& visitor, std::uint32_t now);
  void chooseActivity(Visitor& visitor, std::uint32_t now);
  int plantThought(std::int32_t current);
  void updateClerk(std::uint32_t now);
  void drawFigure(const Visitor& visitor, bool shadow);
  CrowdPictures& pictures();

  GameState& state_;
  std::array<std::unique_ptr<Visitor>, kRecords> visitors_;
  Visitor clerk_;
  std::uint32_t clerkNextLook_ = 0;
  std::uint32_t clerkPoseUntil_ = 0;
  std::uint32_t clerkNextPoseChange_ = 0;
  std::array<int, kRecords> drawOrder_{};
  int count_ = 0;
  int frame_ = 0;
  WalkGrid grid_;
  std::unique_ptr<CrowdPictures> pictures_;
};

}  // namespace greenmoot
