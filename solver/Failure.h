// Failure.h: the library's one way to fail: false, with a one-line reason
// written into the caller's buffer (cut to fit; nothing written when the
// buffer is null or empty).
#pragma once

#include <cstdarg>
#include <cstdio>

namespace solver {

[[gnu::format(printf, 3, 4)]] inline bool Fail(char* error, int capacity, const char* format, ...) {
  if (error && capacity > 0) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(error, static_cast<std::size_t>(capacity), format, args);
    va_end(args);
  }
  return false;
}

}  // namespace solver
