// StartUpMain.cpp: the whole-process rows as Google Benchmark cases: the
// headless program started on an empty script until it exits, timed against
// /bin/true started the same way in the same run ("x_true"), with the peak
// resident memory of each run ("peak_MB", the kernel's own accounting).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "platform/host/names/HostNames.h"

extern char** environ;

namespace {

double trueSeconds;

// Starts argv[0] and waits for it; its peak resident set in *peakKb.
bool RunOnce(char* const argv[], long* peakKb) {
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  *peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, char* const* argv, bool isBaseline) {
  long peakKb = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!RunOnce(argv, &peakKb)) {
      state.SkipWithError("the command could not be started or failed");
      return;
    }
  }
  const double perRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
  if (isBaseline) {
    trueSeconds = perRun;
  } else if (trueSeconds > 0) {
    state.counters["x_true"] = perRun / trueSeconds;
  }
}

char truePath[] = "/bin/true";
char kelvorPath[] = KELVOR_PATH;
char headless[] = "--headless";
char scriptOption[] = "--script";
char emptyScript[] = "/dev/null";
char* trueArgv[] = {truePath, nullptr};
char* kelvorArgv[] = {kelvorPath, headless, scriptOption, emptyScript, nullptr};

}  // namespace

int main(int argc, char** argv) {
  // The shuffle's seed comes from the clock: a fixed one makes every run the same.
  setenv(hostnames::clockVariable, "12:00:00.000", 1);
  benchmark::RegisterBenchmark("startup-true", Run, trueArgv, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup-headless", Run, kelvorArgv, false)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
