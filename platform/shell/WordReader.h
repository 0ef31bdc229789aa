// WordReader.h: byte-wise little-endian reading of resource data (menu-bar
// records, menu templates, dialog templates) with a bounds check.
#pragma once

#include "platform/Base.h"
#include "platform/system/Bytes.h"

namespace shell {

struct WordReader {
  const BYTE* data;
  DWORD size;
  DWORD at;
  bool ok;

  WORD Word() {
    if (!ok || at + 2 > size) {
      ok = false;
      return 0;
    }
    WORD v = sys::ReadWord(data + at);
    at += 2;
    return v;
  }
  DWORD Dword() {
    DWORD lo = Word();
    DWORD hi = Word();
    return lo | (hi << 16);
  }
  // A zero-terminated UTF-16 string, cut to capacity - 1 characters.
  void Text(WCHAR* out, int capacity) {
    int n = 0;
    for (;;) {
      WORD c = Word();
      if (!ok || c == 0) break;
      if (n < capacity - 1) out[n++] = static_cast<WCHAR>(c);
    }
    if (capacity > 0) out[n] = 0;
  }
  void AlignDword() { at = (at + 3) & ~3u; }
  void Skip(DWORD bytes) {
    if (!ok || at + bytes > size) {
      ok = false;
      return;
    }
    at += bytes;
  }
};

inline WordReader ReaderOf(const void* data, DWORD size) {
  return WordReader{static_cast<const BYTE*>(data), size, 0, data != nullptr};
}

}  // namespace shell
