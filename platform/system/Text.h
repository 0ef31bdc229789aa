// Text.h: the device's wide-string helpers (comparing, bounded copies) and
// their conversion to the host's UTF-8 names; shared by the system calls,
// the window manager and the shell.
#pragma once

#include "platform/Base.h"

namespace sys {
// Equal texts; a null text equals only another null.
bool SameText(LPCWSTR a, LPCWSTR b);
// Equal apart from the case of ASCII letters (class names).
bool SameTextNoCase(LPCWSTR a, LPCWSTR b);
// Copies text (null: empty) into out, cut to capacity - 1 characters and
// terminated; nothing when capacity <= 0. Returns the characters copied.
int CopyText(WCHAR* out, int capacity, LPCWSTR text);
// Writes text as UTF-8 with a terminating zero; false when it does not fit.
bool WideToUtf8(LPCWSTR text, char* out, int capacity);
}  // namespace sys
