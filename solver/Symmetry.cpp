// Symmetry.cpp: the mirror and the flip on slots, moves and codes. The cell
// maps are derived from the slot maps, as the ring tables are from the slot
// moves, so the two levels agree.
#include "solver/Symmetry.h"

namespace solver {

namespace {

// First slot and first row of each column: the long columns have rows 0-5,
// the short ones rows 1-4.
constexpr int FirstSlot[ColumnCount] = {0, 6, 10, 16, 22};
constexpr int FirstRow[ColumnCount] = {0, 1, 0, 0, 1};

int ColumnOf(int slot) {
  int column = ColumnCount - 1;
  while (FirstSlot[column] > slot) --column;
  return column;
}

struct CellMaps {
  // [reflection][raised of the source]: cells of the source to cells of the
  // image (whose columns are lowered when the flip is in it and the source's
  // are raised, and so on).
  CellPermutation map[ImageCount][2];
};

CellMaps MakeCellMaps() {
  CellMaps maps{};
  for (int r = 1; r < ImageCount; ++r)
    for (int raised = 0; raised < 2; ++raised) {
      const bool flip = (r & 2) != 0;
      const int to = flip ? !raised : raised;
      int slotCell[SlotCount];
      for (int s = 0; s < SlotCount; ++s) slotCell[s] = -1;
      for (int c = 0; c < CellCount; ++c) slotCell[CellSlot[to][c]] = c;
      int image[CellCount];
      for (int c = 0; c < CellCount; ++c)
        image[c] = slotCell[ReflectSlot(CellSlot[raised][c], static_cast<Reflection>(r))];
      maps.map[r][raised] = PermutationOf(image);
    }
  return maps;
}

const CellMaps& Maps() {
  static const CellMaps maps = MakeCellMaps();
  return maps;
}

}  // namespace

int ReflectSlot(int slot, Reflection r) {
  int column = ColumnOf(slot);
  int row = slot - FirstSlot[column] + FirstRow[column];
  if (static_cast<int>(r) & 1) column = (ColumnCount - column) % ColumnCount;
  if (static_cast<int>(r) & 2) row = 5 - row;
  return FirstSlot[column] + row - FirstRow[column];
}

Position Reflect(const Position& p, Reflection r) {
  Position q{};
  for (int s = 0; s < SlotCount; ++s) q.slot[ReflectSlot(s, r)] = p.slot[s];
  q.raised = (static_cast<int>(r) & 2) ? !p.raised : p.raised;
  return q;
}

Move ReflectMove(Move m, Reflection r) {
  if (m == Move::Slide) return m;
  RingSteps steps = StepsOf(m);
  if (static_cast<int>(r) & 1) steps = {-steps.upper, -steps.lower};
  if (static_cast<int>(r) & 2) steps = {steps.lower, steps.upper};
  if (steps.upper != 0) return steps.upper > 0 ? Move::Upper : Move::UpperBack;
  return steps.lower > 0 ? Move::Lower : Move::LowerBack;
}

Code Reflect(const Code& c, Reflection r) {
  const CellPermutation& perm = Maps().map[static_cast<int>(r)][c.raised];
  Code d;
  for (int k = 0; k < ColourCount; ++k) d.colour[k] = perm.Apply(c.colour[k]);
  d.raised = (static_cast<int>(r) & 2) ? !c.raised : c.raised;
  return d;
}

// The leading digit of an image's canonical number: the rank of the colour
// set that holds its lowest cell (the canonical order puts it first). Only
// the images whose leading digit is least can have the least number, and
// that is nearly always one of them, so the full numbers are worked out for
// those alone.
std::uint64_t SymmetricNumber(const Code& c) {
  Code images[ImageCount];
  images[0] = c;
  int lead[ImageCount];
  int least = 1 << 30;
  for (int r = 0; r < ImageCount; ++r) {
    if (r > 0) images[r] = Reflect(c, static_cast<Reflection>(r));
    std::uint32_t first = images[r].colour[0];
    for (int k = 1; k < ColourCount; ++k)
      if (__builtin_ctz(images[r].colour[k]) < __builtin_ctz(first)) first = images[r].colour[k];
    lead[r] = RankFour(first);
    if (lead[r] < least) least = lead[r];
  }
  std::uint64_t best = ~0ull;
  for (int r = 0; r < ImageCount; ++r)
    if (lead[r] == least) {
      const std::uint64_t n = CanonicalNumber(images[r]);
      if (n < best) best = n;
    }
  return best;
}

int ImagesOf(const Code& c) {
  std::uint64_t seen[ImageCount];
  int distinct = 0;
  for (int r = 0; r < ImageCount; ++r) {
    const std::uint64_t n = CanonicalNumber(r == 0 ? c : Reflect(c, static_cast<Reflection>(r)));
    bool found = false;
    for (int i = 0; i < distinct; ++i) found = found || seen[i] == n;
    if (!found) seen[distinct++] = n;
  }
  return distinct;
}

}  // namespace solver
