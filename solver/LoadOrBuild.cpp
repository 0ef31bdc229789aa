// LoadOrBuild.cpp: loading the tables, or building and keeping them. Before
// a build the user is told what is built, where it is kept and about how
// long it takes, since a first run otherwise sits silent for a quarter of a
// minute or more.
#include "solver/LoadOrBuild.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "solver/CacheFolder.h"
#include "solver/Clock.h"
#include "solver/Failure.h"
#include "solver/SharedTables.h"
#include "solver/TableCache.h"

namespace solver {

namespace {

// Build times and sizes for the announcement, from builds on eight threads
// (docs/SOLVER.md): the pattern table about 2 s, the perimeter of
// PerimeterDepth about 13 s and 537 MB, each layer about 2.6 times the one
// before. Rough on purpose: the line says "about".
constexpr double PairSeconds = 2, PerimeterSeconds = 13, LayerGrowth = 2.6;
constexpr double PairMegabytes = 69, PerimeterMegabytes = 537;

std::string About(double seconds, double megabytes) {
  char text[64];
  const double s = seconds < 5 ? std::ceil(seconds) : 5 * std::round(seconds / 5);
  if (megabytes >= 10) std::snprintf(text, sizeof text, "about %.0f s and %.0f MB", s, 10 * std::round(megabytes / 10));
  else std::snprintf(text, sizeof text, "about %.0f s", s);
  return text;
}

void Say(const Notices* n, const std::string& text) {
  if (n && n->line) n->line(n->context, text.c_str());
}

void Progress(const Notices* n, const std::string& text, bool done) {
  if (n && n->progress) n->progress(n->context, text.c_str(), done);
}

// The share of a build done, for Notices::fraction: the parts weighed by
// the same times as the announcement's, the perimeter's layers each
// LayerGrowth times the one before, the pattern table by the share of its
// entries known.
struct BuildShares {
  double pair = 0;  // the pattern table's share of the whole (0 when loaded)
  int depth = 0;

  BuildShares(bool buildPair, bool buildPerimeter, int perimeterDepth) : depth(perimeterDepth) {
    const double perimeterSeconds =
        buildPerimeter ? PerimeterSeconds * std::pow(LayerGrowth, depth - PerimeterDepth) : 0;
    const double pairSeconds = buildPair ? PairSeconds : 0;
    pair = pairSeconds + perimeterSeconds > 0 ? pairSeconds / (pairSeconds + perimeterSeconds) : 0;
  }
  double Pair(double known) const { return pair * known; }
  double Perimeter(int layersDone) const {
    double all = 0, done = 0, size = 1;
    for (int d = 0; d <= depth; ++d, size *= LayerGrowth) {
      all += size;
      if (d <= layersDone) done += size;
    }
    return pair + (1 - pair) * done / all;
  }
};

void Fraction(const Notices* n, double done) {
  if (n && n->fraction) n->fraction(n->context, done);
}

// One line before a build: what, how long, where it is kept (or why it
// cannot be, in which case nothing more is said about it).
void Announce(const Notices* n, const CacheFolder& cache, bool pair, bool perimeter, int depth, int threads) {
  std::string line = std::string("building the ") +
                     (pair && perimeter ? "search tables"
                      : pair            ? "pattern table"
                                        : "perimeter table") +
                     " (" + BuildEstimate(pair, perimeter, depth, threads) + ")";
  if (cache.Writable()) line += ", kept in " + cache.Path() + " for later runs";
  else
    line += "; " + std::string(pair && perimeter ? "they" : "it") + " cannot be kept (" + cache.Problem() +
            "), so every run builds " + (pair && perimeter ? "them" : "it") + " again";
  Say(n, line);
}

void Loaded(const SolveOptions& o, const char* what, double seconds) {
  if (!o.progress) return;
  char text[96];
  std::snprintf(text, sizeof text, "%s loaded in %.2f s", what, seconds);
  Say(o.notices, text);
}

}  // namespace

std::string BuildEstimate(bool pair, bool perimeter, int depth, int threads) {
  const double scale = std::pow(LayerGrowth, depth - PerimeterDepth);
  const double seconds = ((pair ? PairSeconds : 0) + (perimeter ? PerimeterSeconds * scale : 0)) * 8 /
                         (threads < 1   ? 1
                          : threads < 8 ? threads
                                        : 8);
  const double megabytes = (pair ? PairMegabytes : 0) + (perimeter ? PerimeterMegabytes * scale : 0);
  return About(seconds, megabytes);
}

bool LoadOrBuildTables(const SolveOptions& o, int threads, PairTable* pairs, Perimeter* perimeter,
                       TableSources* sources, char* error, int capacity) {
  TableSources ignored;
  if (!sources) sources = &ignored;
  *sources = TableSources{};
  // What is already made, or not wanted, counts as had.
  auto pairsHad = [&] { return !pairs || pairs->Ready(); };
  auto perimeterHad = [&] { return !perimeter || perimeter->Ready(); };
  if (pairsHad() && perimeterHad()) return true;
  const int depth = o.perimeterDepth > 0 ? o.perimeterDepth : PerimeterDepth;
  const Notices* n = o.notices;
  CacheFolder cache(o.cacheFolder ? std::string(o.cacheFolder) : DefaultCacheFolder(), n);
  auto start = std::chrono::steady_clock::now();
  LoadResult r = pairsHad() ? LoadResult::Loaded : cache.Load(pairs);
  if (r == LoadResult::Loaded && pairs) Loaded(o, "pattern table", SecondsSince(start));
  start = std::chrono::steady_clock::now();
  if (r != LoadResult::NoMemory) r = perimeterHad() ? LoadResult::Loaded : cache.Load(depth, perimeter);
  if (r == LoadResult::Loaded && perimeter) Loaded(o, "perimeter table", SecondsSince(start));
  if (r == LoadResult::NoMemory)
    return Fail(error, capacity, "not enough memory to map the search tables of %s%s", cache.Path().c_str(),
                MemoryLimitNote().c_str());
  if (pairsHad() && perimeterHad()) return true;

  Announce(n, cache, !pairsHad(), !perimeterHad(), depth, threads);
  start = std::chrono::steady_clock::now();
  std::string notKept;  // the first reason a table was not kept
  char why[512];
  const BuildShares shares(!pairsHad(), !perimeterHad(), depth);
  Fraction(n, 0);
  // Built; whether it was kept.
  auto keep = [&](bool saved, TableSource* source) {
    *source = cache.Writable() && saved ? TableSource::Built : TableSource::BuiltNotSaved;
    if (cache.Writable() && !saved && notKept.empty()) notKept = why;
  };
  if (!pairsHad()) {
    Progress(n, "building the pattern table", false);
    auto onPairLayer = [&](double known) { Fraction(n, shares.Pair(known)); };
    if (!MakePairTable(threads, pairs, error, capacity, onPairLayer)) {
      Progress(n, "", true);
      return false;
    }
    keep(cache.Writable() && cache.Save(*pairs, why, sizeof why), &sources->pairs);
  }
  if (!perimeterHad()) {
    auto onLayer = [&](int d, const Layer&) {
      char text[128];
      std::snprintf(text, sizeof text, "building the perimeter table: distance %d of %d done, %.0f s", d, depth,
                    SecondsSince(start));
      Progress(n, text, false);
      Fraction(n, shares.Perimeter(d));
    };
    if (!MakePerimeter(depth, threads, onLayer, perimeter, error, capacity)) {
      Progress(n, "", true);
      return false;
    }
    keep(cache.Writable() && cache.Save(*perimeter, why, sizeof why), &sources->perimeter);
  }
  char done[64];
  std::snprintf(done, sizeof done, "search tables ready in %.1f s", SecondsSince(start));
  Progress(n, done, true);
  Fraction(n, 1);
  if (!notKept.empty())
    Say(n, "the search tables could not be kept (" + notKept + "), so the next run builds them again");
  return true;
}

bool MakePairTable(int threads, PairTable* table, char* error, int capacity,
                   const std::function<void(double known)>& onLayer) {
  try {
    if (BuildPairTable(table, threads, onLayer)) return true;
    table->moves.Clear();
    return Fail(error, capacity, "the pattern table's build left entries unreached");
  } catch (const std::bad_alloc&) {
    table->moves.Clear();
    return Fail(error, capacity, "not enough memory for the pattern table (%llu MB)%s",
                static_cast<unsigned long long>(PairEntries >> 20), MemoryLimitNote().c_str());
  }
}

bool MakePerimeter(int depth, int threads, const std::function<void(int depth, const Layer& layer)>& onLayer,
                   Perimeter* perimeter, char* error, int capacity) {
  try {
    BuildPerimeter(depth, threads, perimeter, onLayer);
    return true;
  } catch (const std::bad_alloc&) {
    *perimeter = Perimeter{};
    return Fail(error, capacity, "not enough memory for the perimeter table of depth %d%s", depth,
                MemoryLimitNote().c_str());
  }
}

}  // namespace solver
