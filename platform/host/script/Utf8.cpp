// Utf8.cpp: UTF-8 checks and decoding for the script's captions, which the
// device looks up as wide strings, and the escaping of outside text in the
// host's error lines.
#include <cstdio>

#include "platform/host/script/ErrorLine.h"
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

namespace {

// Appends piece to out; false when it does not fit.
bool Put(char* out, int capacity, int* used, const char* piece, int length) {
  if (*used + length >= capacity) return false;
  for (int i = 0; i < length; ++i) out[(*used)++] = piece[i];
  return true;
}

}  // namespace

void EscapeText(const char* text, char* out, int capacity) {
  if (capacity <= 0) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  int used = 0;
  unsigned c;
  while (*p) {
    int n = DecodeOne(p, &c);
    char piece[8];
    int length;
    if (n == 1 && (c < 0x20 || c == 0x7F)) {
      const char* named = c == '\t' ? "\\t" : c == '\r' ? "\\r" : c == '\n' ? "\\n" : nullptr;
      length =
          named ? std::snprintf(piece, sizeof piece, "%s", named) : std::snprintf(piece, sizeof piece, "\\x%02X", c);
      n = 1;
    } else if (n == 0) {
      length = std::snprintf(piece, sizeof piece, "\\x%02X", *p);
      n = 1;
    } else {
      length = n;
      for (int i = 0; i < n; ++i) piece[i] = static_cast<char>(p[i]);
    }
    if (!Put(out, capacity, &used, piece, length)) break;
    p += n;
  }
  out[used] = '\0';
}

void PrintErrorLine(const char* text) {
  static char shown[2048];
  EscapeText(text, shown, sizeof shown);
  std::fprintf(stderr, "%s\n", shown);
}

}  // namespace host
