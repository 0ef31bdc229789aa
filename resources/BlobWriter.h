// BlobWriter.h: compile-time writer of the executable's binary resources.
// A resource is written by a script function run twice during compilation:
// once to measure it, once to fill a fixed array of exactly that size.
#pragma once

#include <array>

#include "platform/Base.h"

namespace res {

// Writes little-endian words and UTF-16 text; with no output it only counts.
struct BlobWriter {
  BYTE* out = nullptr;
  DWORD size = 0;

  constexpr void Byte(int value) {
    if (out) out[size] = static_cast<BYTE>(value & 0xFF);
    ++size;
  }
  constexpr void Word(int value) {
    Byte(value);
    Byte(value >> 8);
  }
  constexpr void Dword(DWORD value) {
    Word(static_cast<int>(value & 0xFFFF));
    Word(static_cast<int>(value >> 16));
  }
  // UTF-16 code units of text, without a terminator.
  constexpr void Chars(const char16_t* text) {
    for (; *text; ++text) Word(*text);
  }
  // UTF-16 text with its terminating zero.
  constexpr void Text(const char16_t* text) {
    Chars(text);
    Word(0);
  }
  // Pads with zero bytes to the next multiple of four from the blob's start.
  constexpr void AlignDword() {
    while (size % 4 != 0) Byte(0);
  }
};

// The bytes that Script(BlobWriter&) writes, as a constant array.
template <auto Script>
constexpr auto MakeBlob() {
  constexpr DWORD size = [] {
    BlobWriter counter;
    Script(counter);
    return counter.size;
  }();
  std::array<BYTE, size> bytes{};
  BlobWriter writer{bytes.data()};
  Script(writer);
  return bytes;
}

}  // namespace res
