#pragma once

#include <bitset>
#include <cstdint>

#include "plants/parts/PartTemplate.h"
#include "records/PlantRecord.h"

namespace greenmoot {

class GameState;

// A live view over one pot's record: simulation, drawing, hover and pruning. It keeps no
// game data of its own except drawing and hover state, so it can be destroyed and made
// again from the record at any time. One derived type per foliage kind.
class Plant {
 public:
  static constexpr float kWitherAge = 7.0f;
  static constexpr float kFloweringAge = 21.0f;
  static constexpr float kMatureAge = 24.0f;
  static constexpr float kOldAge = 1720.0f;

  explicit Plant(PlantRecord& record);
  virtual ~Plant() = default;
  Plant(const Plant&) = delete;
  Plant& operator=(const Plant&) = delete;

  // Simulation up to clock time `now` (seconds of the game clock).
  virtual void update(std::uint32_t now);
  virtual void applyHourlyHealth();
  virtual void rollInfestation();
  virtual bool isReadyForSale() const;
  virtual float sectionGrowthHours() const { return 18.0f; }

  // Drawing at a pot's anchor; hover detection only while `detectHover` and the button is up.
  virtual void draw(int x, int y, bool detectHover);
  virtual void drawBody(int x, int y, float scale);
  virtual bool drawPart(const PartTemplate& part, int x, int y, float s, bool dead, bool highlight);
  virtual void drawSection(int index, const PartTable& table, int x, int y, float scale, float age,
                           bool highlight);
  virtual void clearHover();
  // Drawings without hover detection (sample plants, nursery pots).
  void disableHover() { hoverEnabled_ = false; }
  virtual bool hasHover() const;
  // Cuts the highlighted section or blossom; true when it was a withered section.
  virtual bool cutHovered();
  virtual void addBlossoms(int proper, int extra);
  virtual float initialScale() const { return 0.25f; }

  int blossomCount() const;
  int prunedBlossomCount() const;
  int liveBlossomCount() const { return blossomCount() - prunedBlossomCount(); }
  int feedCount() const { return record_.feedCount; }
  bool isHeavilyPruned() const;
  bool isPruned() const;
  bool hasWitheredLeaves() const;

  // Plant Food and the Fertilizer Bomb; low water while young.
  void feed(int n);
  void weaken(int n);

  PlantRecord& record() { return record_; }
  const PlantRecord& record() const { return record_; }
  const PartTable* partTable() const { return partTable_; }
  int hoverSection() const { return hoverSection_; }
  int hoverBlossom() const { return hoverBlossom_; }
  bool isCutting() const { return cutting_; }
  // The pointer as the screen last saw it; hover detection probes at the shears' tip.
  static void setPointer(int x, int y, bool leftButtonDown);

 protected:
  // Each type's constructor: its part table, and a new tree when the record has none.
  void adoptType(int foliageKind);
  void setPartTable(const PartTable& table) { partTable_ = &table; }
  virtual void buildTree() = 0;
  // Properties of a connection point of a root part that some trees are steered by.
  int rootConnectionFlags(int rootPart, int connection) const;
  int rootConnectionX(int rootPart, int connection) const;

  // The highlighted section and blossom (-1 = none; blossom -1 = the whole section).
  int hoverSection_ = -1;
  int hoverBlossom_ = -1;

 private:
  void hourlyStep();
  void firstFlowering();
  bool addOneBlossom();
  int chooseFlowerPoint(const PlantSection& section);
  void wither();
  void witherSection(PlantSection& section);
  void witherChildren(PlantSection& section, std::bitset<kMaxSections>& reached);
  bool drawBlossom(int x, int y, int variant, float s, bool highlight);
  void drawFallingPiece();
  template <typename Visit>
  void walkPruning(Visit visit) const;

  PlantRecord& record_;
  const PartTable* partTable_ = nullptr;
  bool hoverEnabled_ = false;
  bool hitThisFrame_ = false;
  int candidateSection_ = -1;
  int candidateBlossom_ = -1;
  float highlightAlpha_ = 0.7f;
  int highlightAngle_ = 0;
  int probeX_ = 0;
  int probeY_ = 0;
  bool cutting_ = false;
  int cutSection_ = -1;
  int cutBlossom_ = -1;
  int cutX_ = 0;
  int cutY_ = 0;
  float fallSpeed_ = 0;
  float cutScale_ = 0;
  // Sections drawn in the current drawing: a damaged save's children may lead back to a
  // section already drawn, and each is drawn once.
  std::bitset<kMaxSections> drawn_;
};

}  // namespace greenmoot
