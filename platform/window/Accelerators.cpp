// Accelerators.cpp: accelerator tables read from the executable's
// resources, and the translation of matching key presses into commands.
#include "platform/Resource.h"
#include "platform/system/Bytes.h"
#include "platform/window/AcceleratorData.h"
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

// Each successful load takes the next slot and nothing here gives one back, so after eight loads
// further ones return null, even for a resource loaded before.
constexpr int MaxTables = 8;
constexpr int MaxEntries = 64;
struct AcceleratorTable {
  int count;
  ACCEL entries[MaxEntries];
};
AcceleratorTable tables[MaxTables];
int tableCount;

}  // namespace

int ReadAcceleratorEntries(const BYTE* data, DWORD size, ACCEL* out, int capacity) {
  int count = 0;
  // A trailing partial entry is ignored: 20 bytes hold two entries, and the last 4 bytes are not
  // read.
  for (DWORD at = 0; data && at + 8 <= size && count < capacity; at += 8) {
    ACCEL& e = out[count++];
    e = {sys::ReadWord(data + at), sys::ReadWord(data + at + 2), sys::ReadWord(data + at + 4), 0};
    if (e.fVirt & FACCEL_LAST) break;
  }
  return count;
}

}  // namespace wm

using namespace wm;

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
  HRSRC found = FindResourceW(instance, name, MAKEINTRESOURCE(RT_ACCELERATOR));
  if (!found) return nullptr;
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(instance, found)));
  DWORD size = SizeofResource(instance, found);
  // Every failure is caught before a slot is taken, so a failed load leaves tableCount as it was.
  if (!bytes || size < 8 || tableCount == MaxTables) return nullptr;
  AcceleratorTable& table = tables[tableCount];
  table.count = ReadAcceleratorEntries(bytes, size, table.entries, MaxEntries);
  return reinterpret_cast<HACCEL>(&tables[tableCount++]);
}

int TranslateAcceleratorW(HWND hwnd, HACCEL handle, MSG* msg) {
  if (!hwnd || !handle || !msg) return 0;
  const AcceleratorTable* table = reinterpret_cast<const AcceleratorTable*>(handle);
  // A handle is the address of a slot in tables, so one outside the loaded slots translates
  // nothing.
  if (table < tables || table >= tables + tableCount) return 0;
  bool keyMessage = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  if (!keyMessage && msg->message != WM_CHAR) return 0;
  WORD modifiers = static_cast<WORD>((keyDown[VK_CONTROL] ? FCONTROL : 0) | (keyDown[VK_SHIFT] ? FSHIFT : 0) |
                                     (keyDown[VK_MENU] ? FALT : 0));
  for (int i = 0; i < table->count; ++i) {
    const ACCEL& e = table->entries[i];
    bool matches;
    // Virtual-key entries need exactly their own modifiers: one with FCONTROL alone does not match
    // while Shift is also held. Character entries match WM_CHAR only and ignore the modifiers.
    if (e.fVirt & FVIRTKEY)
      matches = keyMessage && e.key == msg->wParam && (e.fVirt & (FCONTROL | FSHIFT | FALT)) == modifiers;
    else matches = msg->message == WM_CHAR && e.key == msg->wParam;
    if (!matches) continue;
    // The high word 1 marks the command as coming from an accelerator. The first match ends the
    // search, whatever the handler returns.
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(e.cmd, 1), 0);
    return 1;
  }
  return 0;
}
