// PairTable.cpp: the pattern table's breadth-first build. A layer is expanded row by row (a row
// is one columns' position and first colour set): the first colour's image
// under each move is worked out once a row, and the rows are shared out
// among the threads. Late layers, when few entries are left unknown, look
// from each unknown entry for a neighbour in the layer instead.
#include "solver/PairTable.h"

#include <atomic>
#include <utility>

#include "solver/Threads.h"

namespace solver {

namespace {

constexpr std::uint8_t Unknown = 0xff;
constexpr int RowCount = 2 * FourOf23;

struct MoveImage {
  std::uint64_t rowBase;        // first entry of the row the move leads to
  std::uint32_t first;          // the first colour's cells after the move
  const CellPermutation* perm;  // null for the slide
};

struct RowMoves {
  std::uint32_t first;
  std::uint32_t freeCells;
  MoveImage image[MoveCount];
};

RowMoves MovesOfRow(int row) {
  RowMoves rm{};
  const bool raised = row >= FourOf23;
  rm.first = UnrankFour(row % FourOf23, CellCount);
  rm.freeCells = AllCells & ~rm.first;
  for (int m = 0; m < MoveCount; ++m) {
    const Move move = static_cast<Move>(m);
    MoveImage& im = rm.image[m];
    bool to = raised;
    if (move == Move::Slide) {
      im.perm = nullptr;
      im.first = rm.first;
      to = !raised;
    } else {
      const RingSteps steps = StepsOf(move);
      im.perm = &RingTurn(raised, steps.upper, steps.lower);
      im.first = im.perm->Apply(rm.first);
    }
    im.rowBase = PairRowBase(to, im.first);
  }
  return rm;
}

std::uint64_t Neighbour(const MoveImage& im, std::uint32_t second) {
  const std::uint32_t moved = im.perm ? im.perm->Apply(second) : second;
  return im.rowBase + RankFourWithout(moved, im.first);
}

struct Build {
  TableVector<std::uint8_t> dist;
  std::uint32_t secondSets[FourOf19];

  // One layer: entries at depth give depth + 1 to unknown neighbours (push),
  // or unknown entries with a neighbour at depth take depth + 1 (pull).
  std::uint64_t Layer(int depth, bool pull, int threads) {
    std::atomic<int> nextRow{0};
    std::atomic<std::uint64_t> found{0};
    auto work = [&] {
      std::uint64_t mine = 0;
      for (;;) {
        const int first = nextRow.fetch_add(64);
        if (first >= RowCount) break;
        const int last = first + 64 < RowCount ? first + 64 : RowCount;
        for (int row = first; row < last; ++row) {
          const RowMoves rm = MovesOfRow(row);
          const std::uint64_t base = static_cast<std::uint64_t>(row) * FourOf19;
          for (int rb = 0; rb < FourOf19; ++rb) {
            std::atomic_ref<std::uint8_t> here(dist[base + rb]);
            const std::uint8_t d = here.load(std::memory_order_relaxed);
            if (pull ? d != Unknown : d != depth) continue;
            const std::uint32_t second = Deposit(secondSets[rb], rm.freeCells);
            for (const MoveImage& im : rm.image) {
              std::atomic_ref<std::uint8_t> there(dist[Neighbour(im, second)]);
              if (pull) {
                if (there.load(std::memory_order_relaxed) == depth) {
                  here.store(static_cast<std::uint8_t>(depth + 1), std::memory_order_relaxed);
                  ++mine;
                  break;
                }
              } else {
                std::uint8_t expected = Unknown;
                if (there.load(std::memory_order_relaxed) == Unknown &&
                    there.compare_exchange_strong(expected, static_cast<std::uint8_t>(depth + 1),
                                                  std::memory_order_relaxed))
                  ++mine;
              }
            }
          }
        }
      }
      found += mine;
    };
    RunThreads(threads, [&](int) { work(); });
    return found;
  }
};

}  // namespace

int PairCheckLimit(const PairTable& t) {
  constexpr std::uint64_t Samples = 8192;
  int over[256] = {};  // sampled entries of each value
  for (std::uint64_t k = 0; k < Samples; ++k) ++over[t.At(k * (PairEntries / Samples))];
  // From the deepest value down: the first room below which one entry in a
  // hundred lies above.
  int above = 0;
  for (int room = t.deepest - 1; room >= 0; --room) {
    above += over[room + 1];
    if (above * 100 >= static_cast<int>(Samples)) return room;
  }
  return 0;
}

bool BuildPairTable(PairTable* table, int threads, const std::function<void(double known)>& onLayer) {
  if (threads < 1) threads = 1;
  Build b;
  b.dist.assign(PairEntries, Unknown);
  for (int rb = 0; rb < FourOf19; ++rb) b.secondSets[rb] = UnrankFour(rb, 19);

  std::uint64_t known = 0;
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < ColumnCount; ++i)
      for (int j = 0; j < ColumnCount; ++j)
        if (i != j) {
          b.dist[PairIndex(r, ColumnRingCells(r, i), ColumnRingCells(r, j))] = 0;
          ++known;
        }
  std::uint64_t layer = known;
  int depth = 0;
  while (layer > 0) {
    // Pull once the unknown entries are fewer than the layer's.
    const bool pull = PairEntries - known < layer;
    layer = b.Layer(depth, pull, threads);
    known += layer;
    if (layer > 0) ++depth;
    if (onLayer) onLayer(static_cast<double>(known) / static_cast<double>(PairEntries));
  }
  // The moves reach every colouring of the drum, so every entry is reached;
  // an unknown one left over would mean broken move tables.
  table->deepest = depth;
  table->moves.Own(std::move(b.dist));
  return known == PairEntries;
}

}  // namespace solver
