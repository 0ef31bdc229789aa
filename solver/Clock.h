// Clock.h: the seconds a piece of work took, for the timings the solver
// reports.
#pragma once

#include <chrono>

namespace solver {

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace solver
