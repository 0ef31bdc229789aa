// WebQueries.cpp: what the page may ask of the device between events (for a
// script driving the page as a person would): where a captioned control is.
#include <emscripten.h>

#include "platform/Device.h"

namespace {
// The caption, one code point a character, written by the page.
WCHAR captionText[256];
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE WCHAR* kelvor_caption_buffer() { return captionText; }
EMSCRIPTEN_KEEPALIVE int kelvor_caption_capacity() {
  return static_cast<int>(sizeof captionText / sizeof captionText[0]);
}

// The centre (x, y) of the visible control captioned captionText, topmost
// first; null when none is visible.
EMSCRIPTEN_KEEPALIVE const int* kelvor_find_caption() {
  static int centre[2];
  POINT at{};
  if (!device::FindCaption(captionText, &at)) return nullptr;
  centre[0] = at.x;
  centre[1] = at.y;
  return centre;
}

}  // extern "C"
