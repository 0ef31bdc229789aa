// DialogFuzz.cpp: the dialog template reader on any template: it reads it
// into the shell's fixed storage or refuses, never past the template, and
// every text it keeps ends within its field.
#include "fuzz/FuzzInput.h"
#include "platform/shell/DialogTemplate.h"

namespace {
shell::DialogSpec spec;

template <int N>
bool Terminated(const WCHAR (&text)[N]) {
  for (WCHAR c : text)
    if (c == 0) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!shell::ReadDialogTemplate(data, static_cast<DWORD>(size), &spec)) return 0;
  if (spec.itemCount < 0 || spec.itemCount > shell::MaxDialogItems) fuzz::Broken("item count out of range");
  if (!Terminated(spec.title) || !Terminated(spec.className) || !Terminated(spec.face))
    fuzz::Broken("dialog text without its terminating zero");
  for (int i = 0; i < spec.itemCount; ++i) {
    const shell::DialogItemSpec& item = spec.items[i];
    if (!item.titleIsOrdinal && !Terminated(item.title)) fuzz::Broken("item title without its terminating zero");
    if (!Terminated(item.className)) fuzz::Broken("item class without its terminating zero");
  }
  return 0;
}
