// Text.cpp: wide-string to UTF-8 conversion for host file names.
#include "platform/system/Text.h"

namespace sys {

bool WideToUtf8(LPCWSTR text, char* out, int capacity) {
  int n = 0;
  auto put = [&](unsigned c) {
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
      ok = put(0xC0 | (c >> 6)) && put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      ok = put(0xE0 | (c >> 12)) && put(0x80 | ((c >> 6) & 0x3F)) && put(0x80 | (c & 0x3F));
    } else {
      ok = put(0xF0 | (c >> 18)) && put(0x80 | ((c >> 12) & 0x3F)) && put(0x80 | ((c >> 6) & 0x3F)) &&
           put(0x80 | (c & 0x3F));
    }
    if (!ok) {
      if (capacity > 0) out[0] = '\0';
      return false;
    }
  }
  if (capacity <= 0) return false;
  out[n] = '\0';
  return true;
}

}  // namespace sys
