// MenuFuzz.cpp: the menu template reader on any template and pop-up
// position: it finds the pop-up's items or refuses, never reading past the
// template, however deep or unterminated its levels are.
// Input: BYTE position, then the template.
#include "fuzz/FuzzInput.h"
#include "platform/shell/MenuBarRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  int position = static_cast<int>(in.Byte() % 16) - 1;
  std::size_t length;
  const std::uint8_t* menu = in.Rest(&length);
  shell::Popup popup;
  if (!shell::ReadMenuPopup(menu, static_cast<DWORD>(length), position, &popup)) return 0;
  if (popup.count < 0 || popup.count > shell::MaxPopupItems) fuzz::Broken("item count out of range");
  for (int i = 0; i < popup.count; ++i) {
    bool terminated = false;
    for (WCHAR c : popup.items[i].text) terminated = terminated || c == 0;
    if (!terminated) fuzz::Broken("item text without its terminating zero");
  }
  return 0;
}
