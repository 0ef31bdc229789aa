// Text.cpp: the device's wide-string helpers and the UTF-8 conversion for
// host file names.
#include "platform/system/Text.h"

namespace sys {

// Compares, copies and converts zero-terminated wide strings in plain loops that allocate nothing
// and share no state. Both comparisons walk on while the characters agree and then compare the
// ones they stopped at, so a text that is only the start of the other differs at its terminator.
bool SameText(LPCWSTR a, LPCWSTR b) {
  if (!a || !b) return a == b;
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

namespace {
WCHAR Fold(WCHAR c) { return (c >= L'a' && c <= L'z') ? static_cast<WCHAR>(c - L'a' + L'A') : c; }
}  // namespace

bool SameTextNoCase(LPCWSTR a, LPCWSTR b) {
  if (!a || !b) return a == b;
  while (*a && Fold(*a) == Fold(*b)) ++a, ++b;
  return Fold(*a) == Fold(*b);
}

int CopyText(WCHAR* out, int capacity, LPCWSTR text) {
  if (capacity <= 0) return 0;
  int n = 0;
  if (text)
    while (n < capacity - 1 && text[n]) {
      out[n] = text[n];
      ++n;
    }
  out[n] = 0;
  return n;
}

bool WideToUtf8(LPCWSTR text, char* out, int capacity) {
  int n = 0;
  auto put = [&](unsigned c) {
    // Keeps one byte free for the terminator: with capacity 4, three bytes fit and a fourth is
    // refused.
    if (n + 1 >= capacity) return false;
    out[n++] = static_cast<char>(c);
    return true;
  };
  for (; *text; ++text) {
    unsigned c = static_cast<unsigned>(*text);
    bool ok;
    if (c < 0x80) {
      ok = put(c);
    } else if (c < 0x800) {
      // For example, 0xE9 becomes the two bytes C3 A9.
      ok = put(0xC0 | (c >> 6)) && put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      ok = put(0xE0 | (c >> 12)) && put(0x80 | ((c >> 6) & 0x3F)) && put(0x80 | (c & 0x3F));
    } else {
      ok = put(0xF0 | (c >> 18)) && put(0x80 | ((c >> 12) & 0x3F)) && put(0x80 | ((c >> 6) & 0x3F)) &&
           put(0x80 | (c & 0x3F));
    }
    if (!ok) {
      // A conversion that ran out of room leaves an empty string, not a cut name.
      if (capacity > 0) out[0] = '\0';
      return false;
    }
  }
  if (capacity <= 0) return false;
  out[n] = '\0';
  return true;
}

}  // namespace sys
