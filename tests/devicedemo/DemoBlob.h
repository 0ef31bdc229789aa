// DemoBlob.h: the device demo's resource data, written at compile time by a
// script function run twice (to measure, then to fill a fixed array).
#pragma once

#include <array>

#include "platform/Base.h"

namespace demo {

struct Blob {
  BYTE* out = nullptr;
  DWORD size = 0;
  constexpr Blob& W(int v) {
    for (int i = 0; i < 2; ++i, v >>= 8) {
      if (out) out[size] = static_cast<BYTE>(v & 0xFF);
      ++size;
    }
    return *this;
  }
  constexpr Blob& D(DWORD v) { return W(static_cast<int>(v & 0xFFFF)).W(static_cast<int>(v >> 16)); }
  constexpr Blob& Chars(const char16_t* t) {
    while (*t) W(*t++);
    return *this;
  }
  constexpr Blob& Text(const char16_t* t) { return Chars(t).W(0); }
  constexpr Blob& Align() {
    while (size % 4) {
      if (out) out[size] = 0;
      ++size;
    }
    return *this;
  }
};

template <auto Script>
constexpr auto MakeBlob() {
  constexpr DWORD size = [] {
    Blob counter;
    Script(counter);
    return counter.size;
  }();
  std::array<BYTE, size> bytes{};
  Blob writer{bytes.data()};
  Script(writer);
  return bytes;
}

}  // namespace demo
