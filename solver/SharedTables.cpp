// SharedTables.cpp: the one set of search tables of the process, loaded or
// built on first use and kept until exit. Before a build the user is told
// what is built, where it is kept and about how long it takes, since a
// first run otherwise sits silent for a quarter of a minute or more.
#include "solver/SharedTables.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

#include "solver/Clock.h"
#include "solver/Failure.h"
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
  if (megabytes >= 10)
    std::snprintf(text, sizeof text, "about %.0f s and %.0f MB", s, 10 * std::round(megabytes / 10));
  else
    std::snprintf(text, sizeof text, "about %.0f s", s);
  return text;
}

void Say(const Notices* n, const std::string& text) {
  if (n && n->line) n->line(n->context, text.c_str());
}

void Progress(const Notices* n, const std::string& text, bool done) {
  if (n && n->progress) n->progress(n->context, text.c_str(), done);
}

void Percent(const Notices* n, double share) {
  if (n && n->percent) n->percent(n->context, static_cast<int>(100 * share));
}

// One line before a build: what, how long, where it is kept (or why it
// cannot be, in which case nothing more is said about it).
void Announce(const Notices* n, const CacheFolder& cache, bool pair, bool perimeter, int depth, int threads) {
  const double scale = std::pow(LayerGrowth, depth - PerimeterDepth);
  const double seconds =
      ((pair ? PairSeconds : 0) + (perimeter ? PerimeterSeconds * scale : 0)) * 8 / (threads < 8 ? threads : 8);
  const double megabytes = (pair ? PairMegabytes : 0) + (perimeter ? PerimeterMegabytes * scale : 0);
  std::string line = std::string("building the ") +
                     (pair && perimeter ? "search tables" : pair ? "pattern table" : "perimeter table") + " (" +
                     About(seconds, megabytes) + ")";
  if (cache.Writable())
    line += ", kept in " + cache.Path() + " for later runs";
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

const Tables* SharedTables(const SolveOptions& o, char* error, int capacity) {
  static std::mutex lock;
  static PairTable pairs;
  static Perimeter perimeter;
  static Tables tables{&pairs, &perimeter};
  std::lock_guard<std::mutex> hold(lock);
  const int depth = o.perimeterDepth > 0 ? o.perimeterDepth : PerimeterDepth;
  if (perimeter.Ready() && perimeter.depth != depth) {
    Fail(error, capacity, "the search tables are already made with a perimeter of depth %d, not %d",
         perimeter.depth, depth);
    return nullptr;
  }
  if (pairs.Ready() && perimeter.Ready()) return &tables;
  const Notices* n = o.notices;
  CacheFolder cache(o.cacheFolder ? std::string(o.cacheFolder) : DefaultCacheFolder(), n);
  auto start = std::chrono::steady_clock::now();
  LoadResult r = pairs.Ready() ? LoadResult::Loaded : cache.Load(&pairs);
  if (r == LoadResult::Loaded) Loaded(o, "pattern table", SecondsSince(start));
  start = std::chrono::steady_clock::now();
  if (r != LoadResult::NoMemory) r = cache.Load(depth, &perimeter);
  if (r == LoadResult::Loaded) Loaded(o, "perimeter table", SecondsSince(start));
  if (r == LoadResult::NoMemory) {
    Fail(error, capacity, "not enough memory to map the search tables of %s%s", cache.Path().c_str(),
         MemoryLimitNote().c_str());
    return nullptr;
  }
  if (pairs.Ready() && perimeter.Ready()) return &tables;

  const int threads = BuildThreads();
  Announce(n, cache, !pairs.Ready(), !perimeter.Ready(), depth, threads);
  start = std::chrono::steady_clock::now();
  // Shares of the expected time: the pattern table's, then each layer's of
  // the perimeter, every layer LayerGrowth times the one before.
  const double pairShare = pairs.Ready() ? 0 : PairSeconds;
  const double perimeterShare = perimeter.Ready() ? 0 : PerimeterSeconds * std::pow(LayerGrowth, depth - PerimeterDepth);
  const double whole = pairShare + perimeterShare;
  Percent(n, 0);
  std::string notKept;  // the first reason a table was not kept
  char why[512];
  if (!pairs.Ready()) {
    Progress(n, "building the pattern table", false);
    if (!MakePairTable(threads, &pairs, error, capacity)) {
      Progress(n, "", true);
      return nullptr;
    }
    if (cache.Writable() && !cache.Save(pairs, why, sizeof why)) notKept = why;
    Percent(n, pairShare / whole);
  }
  if (!perimeter.Ready()) {
    auto onLayer = [&](int d, const Layer&) {
      char text[128];
      std::snprintf(text, sizeof text, "building the perimeter table: distance %d of %d done, %.0f s", d, depth,
                    SecondsSince(start));
      Progress(n, text, false);
      const double layers = (std::pow(LayerGrowth, d + 1) - 1) / (std::pow(LayerGrowth, depth + 1) - 1);
      Percent(n, (pairShare + perimeterShare * layers) / whole);
    };
    if (!MakePerimeter(depth, threads, onLayer, &perimeter, error, capacity)) {
      Progress(n, "", true);
      return nullptr;
    }
    if (cache.Writable() && !cache.Save(perimeter, why, sizeof why) && notKept.empty()) notKept = why;
  }
  char done[64];
  std::snprintf(done, sizeof done, "search tables ready in %.1f s", SecondsSince(start));
  Progress(n, done, true);
  Percent(n, 1);
  if (!notKept.empty()) Say(n, "the search tables could not be kept (" + notKept + "), so the next run builds them again");
  return &tables;
}

}  // namespace solver
