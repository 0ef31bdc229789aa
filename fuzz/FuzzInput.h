// FuzzInput.h: what the fuzz targets share: carving one input into the
// numbers and byte runs a target needs, a resource module made of such
// runs, and the stop that turns a broken promise into a crash the fuzzer
// reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Resource.h"

namespace fuzz {

// Reads the input front to back; past its end every read gives zeros and
// empty runs.
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  unsigned Byte() { return at < size ? data[at++] : 0; }
  unsigned Word() {
    unsigned lo = Byte();
    return lo | (Byte() << 8);
  }
  // The next length bytes (fewer when the input ends first).
  const std::uint8_t* Take(std::size_t length, std::size_t* taken) {
    std::size_t left = size - at;
    *taken = length < left ? length : left;
    const std::uint8_t* run = data + at;
    at += *taken;
    return run;
  }
  const std::uint8_t* Rest(std::size_t* taken) { return Take(size - at, taken); }
};

// A command line made of the input: the NUL bytes separate the arguments,
// which follow the tool's name in argv.
struct CommandLine {
  std::vector<std::string> words;
  std::vector<char*> argv;

  CommandLine(const char* tool, const std::uint8_t* data, std::size_t size) : words{tool} {
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == 0) {
        words.push_back(word);
        word.clear();
      } else {
        word += static_cast<char>(data[i]);
      }
    }
    if (size > 0) words.push_back(word);
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(words.size()); }
};

// A resource module over runs of the input, at most Capacity entries.
struct Module {
  static constexpr int Capacity = 16;
  ResourceEntry entries[Capacity];
  ResourceModule module{entries, 0};

  void Add(unsigned type, unsigned id, const std::uint8_t* bytes, std::size_t size) {
    if (module.count == Capacity) return;
    entries[module.count++] = {static_cast<WORD>(type), static_cast<WORD>(id), bytes, static_cast<DWORD>(size)};
  }
  HINSTANCE Instance() { return InstanceOf(module); }
};

// A promise of the code under test does not hold: stop, so the fuzzer
// keeps the input that shows it.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// A message is one readable line: no control character anywhere.
inline bool OneLine(const char* text) {
  for (const char* p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace fuzz
