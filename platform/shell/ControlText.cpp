// ControlText.cpp: '&' prefixes and word wrapping for static controls.
#include "platform/shell/ControlText.h"

namespace shell {

// "&File" gives "File" and "A&&B" gives "A&B"; keepPrefix copies both unchanged. Null text gives
// an empty string. The capacity must be at least 1, for the terminator.
int StripPrefixes(LPCWSTR text, bool keepPrefix, WCHAR* out, int capacity) {
  int n = 0;
  for (int i = 0; text && text[i] && n < capacity - 1; ++i) {
    if (!keepPrefix && text[i] == L'&') {
      if (text[i + 1] != L'&') continue;
      ++i;
    }
    out[n++] = text[i];
  }
  out[n] = 0;
  return n;
}

int WrapLines(LPCWSTR text, int width, MeasureText measure, void* context, LineSpan* lines, int maxLines) {
  int count = 0, at = 0;
  while (text[at] && count < maxLines) {
    int lineEnd = at;  // end of the longest fitting run of words
    int scan = at;
    for (;;) {
      int wordEnd = scan;
      while (text[wordEnd] && text[wordEnd] != L' ' && text[wordEnd] != L'\n') ++wordEnd;
      // The first word is taken unmeasured, however wide, so each line moves forward.
      if (lineEnd > at && measure(context, text + at, wordEnd - at) > width) break;
      lineEnd = wordEnd;
      if (text[wordEnd] != L' ') break;
      scan = wordEnd + 1;
    }
    lines[count++] = LineSpan{at, lineEnd - at};
    at = lineEnd;
    while (text[at] == L' ') ++at;
    // Only one newline is skipped, so "a\n\nb" keeps its empty line: spans {0,1}, {2,0}, {3,1}.
    if (text[at] == L'\n') ++at;
  }
  return count;
}

}  // namespace shell
