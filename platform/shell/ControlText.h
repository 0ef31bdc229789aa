// ControlText.h: the text rules of static controls: '&' prefixes and
// word-wrapped lines, kept apart from drawing so they can be checked alone.
#pragma once

#include "platform/Base.h"

namespace shell {

// Copies text, dropping each single '&' and turning "&&" into '&' unless
// keepPrefix; returns the length.
int StripPrefixes(LPCWSTR text, bool keepPrefix, WCHAR* out, int capacity);

// Splits text into lines no wider than width (by measure), breaking at
// spaces; a word wider than the line stands on a line of its own. Fills
// start/length per line; returns the number of lines.
struct LineSpan {
  int start;
  int length;
};
typedef int (*MeasureText)(void* context, LPCWSTR text, int length);
int WrapLines(LPCWSTR text, int width, MeasureText measure, void* context, LineSpan* lines, int maxLines);

}  // namespace shell
