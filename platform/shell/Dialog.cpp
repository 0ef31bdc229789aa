// Dialog.cpp: modal dialogs: DialogBoxIndirectParamW builds a dialog and its
// controls from a template and runs its loop until EndDialog; DefDlgProcW is
// the dialog class's processing; SHInitDialog gives the full-screen form and
// the taskbar's "ok" button.
#include "platform/Resource.h"
#include "platform/shell/DialogTemplate.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

constexpr WCHAR dialogClass[] = L"Dialog";
constexpr int MaxDialogs = 4;
// The device's dialog font, a 13-pixel cell, is its 8-point size; a
// template's point size scales from it.
constexpr int DialogCellAt8Points = 13;
// Without a size, a template is read no further than this.
constexpr DWORD UnknownTemplateSize = 0x10000;

struct DialogRecord {
  bool used;
  HWND hwnd;  // null until creation has named it
  DLGPROC proc;
  INT_PTR result;
  bool ended;
  bool wantsOk;
  HFONT font;
};
DialogRecord dialogs[MaxDialogs];
DialogRecord* creating;
DialogSpec spec;  // the template being built (one at a time)

DialogRecord* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (DialogRecord& d : dialogs)
    if (d.used && d.hwnd == hwnd) return &d;
  return nullptr;
}

// While a dialog is being made, the first unknown window that reaches the
// dialog processing is that dialog.
DialogRecord* RecordOf(HWND hwnd) {
  if (DialogRecord* d = Find(hwnd)) return d;
  if (hwnd && creating && !creating->hwnd) {
    creating->hwnd = hwnd;
    return creating;
  }
  return nullptr;
}

bool IsChildWindow(HWND hwnd) { return GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD; }

HWND TopLevelOf(HWND hwnd) {
  for (int hops = 0; hwnd && IsChildWindow(hwnd) && hops < 16; ++hops) hwnd = GetParent(hwnd);
  return hwnd;
}

// The size of a template that is one of the module's resources.
DWORD TemplateSize(HINSTANCE instance, const void* data) {
  const ResourceModule* module = reinterpret_cast<const ResourceModule*>(instance);
  if (module)
    for (int i = 0; i < module->count; ++i)
      if (module->entries[i].data == data) return module->entries[i].size;
  return UnknownTemplateSize;
}

struct BaseUnits {
  int x, y;
};

// Template positions and sizes are in dialog units: a quarter of the font's
// average width across, an eighth of its height down.
int Across(int units, BaseUnits u) { return units * u.x / 4; }
int Down(int units, BaseUnits u) { return units * u.y / 8; }

BaseUnits UnitsOf(HFONT font) {
  BaseUnits units{6, 13};
  HDC probe = CreateCompatibleDC(nullptr);
  if (!probe) return units;
  HGDIOBJ old = SelectObject(probe, font);
  TEXTMETRICW tm{};
  if (GetTextMetricsW(probe, &tm) && tm.tmAveCharWidth > 0 && tm.tmHeight > 0)
    units = BaseUnits{tm.tmAveCharWidth, tm.tmHeight};
  SelectObject(probe, old);
  DeleteDC(probe);
  return units;
}

LPCWSTR ItemClass(const DialogItemSpec& item) {
  if (item.className[0]) return item.className;
  if (item.classAtom == ButtonAtom) return L"BUTTON";
  if (item.classAtom == StaticAtom) return L"STATIC";
  return nullptr;
}

void MakeItems(HWND dialog, HINSTANCE instance, BaseUnits u) {
  for (int i = 0; i < spec.itemCount; ++i) {
    const DialogItemSpec& item = spec.items[i];
    LPCWSTR className = ItemClass(item);
    if (!className) continue;
    HMENU id = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(static_cast<SHORT>(item.id)));
    HWND control =
        CreateWindowExW(item.exStyle, className, item.title, item.style | WS_CHILD, Across(item.x, u), Down(item.y, u),
                        Across(item.cx, u), Down(item.cy, u), dialog, id, instance, nullptr);
    if (control && item.classAtom == StaticAtom && (item.style & 0x1F) == SS_ICON && item.titleIsOrdinal)
      SetWindowUserData(control, reinterpret_cast<LONG_PTR>(LoadIconW(instance, MAKEINTRESOURCE(item.titleOrdinal))));
  }
}

// The owner, its children and the windows it owns (its menu bar, its
// buttons) take no pointer or key input while its modal dialog runs.
bool Blocked(HWND hwnd, HWND owner, HWND dialog) {
  if (!hwnd || !owner) return false;
  HWND top = TopLevelOf(hwnd);
  if (top == dialog) return false;
  for (int hops = 0; top && hops < 16; ++hops, top = GetWindow(top, GW_OWNER))
    if (top == owner) return true;
  return false;
}

bool BlockedInput(const MSG& msg, HWND owner, HWND dialog) {
  bool input = (msg.message >= WM_KEYDOWN && msg.message <= WM_SYSKEYUP) ||
               (msg.message >= WM_MOUSEMOVE && msg.message <= WM_LBUTTONUP);
  return input && Blocked(msg.hwnd, owner, dialog);
}

LRESULT CALLBACK DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool RegisterDialogClass() { return RegisterShellClass(dialogClass, DialogWindowProc, PaperFace); }

HFONT DialogFontOf(HWND dialog) {
  DialogRecord* d = Find(dialog);
  return d && d->font ? d->font : BarFont();
}

bool DialogRunning() {
  for (const DialogRecord& d : dialogs)
    if (d.used) return true;
  return false;
}

bool DialogWantsOk(HWND hwnd) {
  DialogRecord* d = Find(hwnd);
  return d && d->wantsOk;
}

}  // namespace shell

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND owner, DLGPROC dialogProc,
                                LPARAM initParam) {
  using namespace shell;
  if (!dialogTemplate || creating) return -1;
  if (!ReadDialogTemplate(dialogTemplate, TemplateSize(instance, dialogTemplate), &spec)) return -1;
  DialogRecord* record = nullptr;
  for (DialogRecord& d : dialogs)
    if (!d.used) {
      record = &d;
      break;
    }
  if (!record) return -1;
  owner = TopLevelOf(owner);

  int fontHeight = spec.hasFont ? (spec.pointSize * DialogCellAt8Points + 4) / 8 : 0;
  HFONT font = fontHeight > 0 ? FontOfHeight(fontHeight) : BarFont();
  BaseUnits u = UnitsOf(font);
  POINT origin{0, 0};
  if (owner) ClientToScreen(owner, &origin);

  *record = DialogRecord{true, nullptr, dialogProc, 0, false, false, font};
  creating = record;
  DWORD style = (spec.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
  // Dialogs share the top layer with the push buttons beside their owner, and
  // come above them.
  HWND dialog = CreateWindowExW(spec.exStyle | WS_EX_TOPMOST, spec.className[0] ? spec.className : dialogClass,
                                spec.title, style, origin.x + Across(spec.x, u), origin.y + Down(spec.y, u),
                                Across(spec.cx, u), Down(spec.cy, u), owner, nullptr, instance, nullptr);
  creating = nullptr;
  if (!dialog) {
    *record = DialogRecord{};
    return -1;
  }
  record->hwnd = dialog;
  MakeItems(dialog, instance, u);

  SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetWindow(dialog, GW_CHILD)), initParam);
  if (!record->ended && IsWindow(dialog)) {
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    RefreshTaskbar();
    if (owner) EnableWindow(owner, FALSE);
    // A control of the owner's that holds the stylus (a menu-bar button
    // still pressed) would hear nothing more, the dialog's own presses
    // included: it lets go now.
    if (Blocked(GetCapture(), owner, dialog)) ReleaseCapture();
  }

  MSG msg;
  while (!record->ended && IsWindow(dialog)) {
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (BlockedInput(msg, owner, dialog)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }

  INT_PTR result = record->ended ? record->result : 0;
  if (owner && IsWindow(owner)) {
    EnableWindow(owner, TRUE);
    SetForegroundWindow(owner);
  }
  if (IsWindow(dialog)) DestroyWindow(dialog);
  *record = DialogRecord{};
  RefreshTaskbar();
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  shell::DialogRecord* d = shell::RecordOf(dialog);
  if (!d) return FALSE;
  d->ended = true;
  d->result = result;
  return TRUE;
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace shell;
  DialogRecord* d = RecordOf(dialog);
  if (d && d->proc && d->proc(dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(dialog, &r);
      HDC hdc = reinterpret_cast<HDC>(wParam);
      bool own = !hdc;
      if (own) hdc = GetDC(dialog);
      FillRect(hdc, &r, Brush(PaperFace));
      // A dialog narrower than the screen stands out by a one-pixel frame.
      if (r.right < DeviceScreenWidth) FrameBox(hdc, 0, 0, r.right, r.bottom, DarkLine);
      if (own) ReleaseDC(dialog, hdc);
      return 1;
    }
    case WM_CLOSE:
      // A close request asks the procedure to cancel; only EndDialog ends it.
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return 0;
    case WM_COMMAND: return 0;
  }
  return DefWindowProcW(dialog, message, wParam, lParam);
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  using namespace shell;
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  if (!(info->dwMask & SHIDIM_FLAGS)) return TRUE;
  DWORD flags = info->dwFlags;
  if (flags & SHIDIF_SIZEDLGFULLSCREEN)
    MoveWindow(info->hDlg, 0, TaskbarHeight, DeviceScreenWidth, DeviceScreenHeight - TaskbarHeight, TRUE);
  else if (flags & SHIDIF_SIZEDLG)
    MoveWindow(info->hDlg, 0, TaskbarHeight, DeviceScreenWidth, MenuBarTop - TaskbarHeight, TRUE);
  if (flags & SHIDIF_DONEBUTTON) {
    if (DialogRecord* d = RecordOf(info->hDlg)) d->wantsOk = true;
    RefreshTaskbar();
  }
  if (flags & SHIDIF_SIPDOWN) SetPanelUp(false);
  return TRUE;
}
