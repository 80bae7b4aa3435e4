#pragma once

#include <array>

#include "records/ChemicalSlot.h"

namespace greenmoot {

// The four-slot tray that bought chemicals go into and the greenhouse takes doses from. The
// slots are part of the current game record (saved with it); the tray reads them from
// whichever record is current, so it never holds on to one that was released.
//
// A saved slot is taken as holding a chemical only when it is marked occupied and names a
// chemical (27..35); any other slot counts as free, so a damaged file cannot pick a wrong
// picture or reach past a table. A held chemical with no doses left refuses useDose.
class ChemicalTray final {
 public:
  static constexpr int kSlotCount = 4;

  // Created on first use.
  static ChemicalTray& instance();
  static bool exists();
  static void release();

  ChemicalTray(const ChemicalTray&) = delete;
  ChemicalTray& operator=(const ChemicalTray&) = delete;

  // Adds the doses to the slot already holding the chemical, or else fills the lowest free
  // slot. False, changing nothing, when neither is possible, for a number that is no
  // chemical, or for fewer than one dose.
  bool add(int catalogueNumber, int doses);
  // A slot holds the chemical or a slot is free.
  bool hasRoomFor(int catalogueNumber) const;
  // Frees the slot holding the chemical; false if none does.
  bool remove(int catalogueNumber);
  // One application: takes a dose from the slot holding the chemical and frees the slot
  // when it was the last. False, changing nothing, without such a slot or without doses.
  bool useDose(int catalogueNumber);
  // The chemical in a slot, or -1 for a free slot or a slot number outside 0..3.
  int catalogueNumberAt(int slot) const;
  // Doses left in a slot; 0 for a free slot or a slot number outside 0..3.
  int dosesAt(int slot) const;

  // The slot whose screen rectangle holds the point, or -1: slot i covers x 20 + 45i ..
  // 47 + 45i and y 173 .. 253, edges included.
  static int slotAt(int x, int y);
  // The same, for slots that hold a chemical.
  int occupiedSlotAt(int x, int y) const;

  // Draws every held chemical at (2 + 45i, 173), except `skipSlot` (-1 skips none) and the
  // slot the pointer is carrying (heldObject 5 + slot).
  void draw(int skipSlot) const;
  // Frees all four slots.
  void clearAll();

 private:
  ChemicalTray() = default;

  static std::array<ChemicalSlot, kSlotCount>& slots();
  static bool holdsChemical(const ChemicalSlot& slot);
  // The lowest slot holding the chemical, or -1.
  static int slotHolding(int catalogueNumber);
  static int firstFreeSlot();
};

}  // namespace greenmoot
