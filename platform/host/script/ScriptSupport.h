// ScriptSupport.h: what the script's reader and its runner share: the UTF-8
// captions and the folder that relative shot names are taken from.
#pragma once

#include "platform/Base.h"

namespace host {
// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool ValidUtf8(const char* text);
// Decodes well-formed UTF-8 into out with a terminating zero; false when it
// does not fit.
bool Utf8ToWide(const char* text, WCHAR* out, int capacity);
// The folder the host was started from, noted when the script was loaded.
const char* ScriptStartFolder();
}  // namespace host
