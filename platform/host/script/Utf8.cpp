// Utf8.cpp: UTF-8 checks and decoding for the script's captions, which the
// device looks up as wide strings.
#include "platform/host/script/ScriptSupport.h"

namespace host {

// Decodes one code point at text; returns its length in bytes, 0 if malformed.
static int DecodeOne(const unsigned char* text, unsigned* codePoint) {
  unsigned c = text[0];
  int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0) return 0;
  unsigned value = length == 1 ? c : c & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    value = value << 6 | (text[i] & 0x3F);
  }
  static const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *codePoint = value;
  return length;
}

bool ValidUtf8(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  unsigned c;
  while (*p) {
    int n = DecodeOne(p, &c);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

bool Utf8ToWide(const char* text, WCHAR* out, int capacity) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  int used = 0;
  unsigned c;
  while (*p) {
    int n = DecodeOne(p, &c);
    if (n == 0 || used + 1 >= capacity) return false;
    out[used++] = static_cast<WCHAR>(c);
    p += n;
  }
  if (capacity < 1) return false;
  out[used] = 0;
  return true;
}

}  // namespace host
