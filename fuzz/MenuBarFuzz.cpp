// MenuBarFuzz.cpp: the menu-bar record reader on any record and menu: it
// reads them or refuses them, never past their ends, and what it accepts
// stays within the bar's fixed storage.
// Input: WORD length of the record, the record, then the menu template (the
// record's first word names it).
#include "fuzz/FuzzInput.h"
#include "platform/shell/MenuBarRecord.h"

namespace {
constexpr unsigned RecordId = 102;
shell::BarRecord bar;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  std::size_t recordSize, menuSize;
  const std::uint8_t* record = in.Take(in.Word(), &recordSize);
  const std::uint8_t* menu = in.Rest(&menuSize);
  fuzz::Module module;
  module.Add(RT_RCDATA, RecordId, record, recordSize);
  unsigned menuId = recordSize >= 2 ? (record[0] | (record[1] << 8)) : 0;
  module.Add(RT_MENU, menuId, menu, menuSize);
  // Captions come from the string table; one present, the rest missing.
  static const std::uint8_t caption[] = {'N', 0, 'e', 0, 'w', 0};
  module.Add(RT_STRING, 104, caption, sizeof caption);
  if (!shell::ReadBarRecord(module.Instance(), RecordId, &bar)) return 0;
  if (bar.buttonCount < 1 || bar.buttonCount > shell::MaxBarButtons) fuzz::Broken("button count out of range");
  for (int i = 0; i < bar.buttonCount; ++i) {
    const shell::BarButton& b = bar.buttons[i];
    if (b.popup.count < 0 || b.popup.count > shell::MaxPopupItems) fuzz::Broken("pop-up item count out of range");
    if (b.popupPosition < -1) fuzz::Broken("pop-up position below -1 accepted");
  }
  return 0;
}
