// DemoResources.cpp: the device demo's resources: its title and captions, the
// menu of its bar's pop-up, the menu-bar record and the About dialog.
#include "platform/Resource.h"
#include "platform/ResourceScript.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "tests/devicedemo/DemoIds.h"

namespace demo {
namespace {

using namespace rc;

// Named arrays rather than literals, because a string literal cannot be a template argument.
constexpr char16_t title[] = u"Demo";
constexpr char16_t paint[] = u"Paint";
constexpr char16_t about[] = u"About";
constexpr char16_t clear[] = u"Clear";
constexpr char16_t exitText[] = u"Exit";
alignas(4) constexpr auto titleString = StringBlob<title>();
alignas(4) constexpr auto paintString = StringBlob<paint>();
alignas(4) constexpr auto aboutString = StringBlob<about>();
alignas(4) constexpr auto clearString = StringBlob<clear>();
alignas(4) constexpr auto exitString = StringBlob<exitText>();

// MF_END closes the level it stands in: Blue ends the Paint pop-up and Exit ends the menu itself.
// Without it on Blue, About would fall inside the pop-up.
alignas(4) constexpr auto barMenu = MakeBlob<[](BlobWriter& w) {
  MenuHeader(w);
  MenuPopup(w, u"Paint");
  MenuItem(w, IDM_RED, u"Red");
  MenuItem(w, IDM_BLUE, u"Blue", MF_END);
  MenuItem(w, IDM_ABOUT, u"About");
  MenuItem(w, IDM_CLEAR, u"Clear");
  MenuItem(w, IDM_EXIT, u"Exit", MF_END);
}>();

constexpr int TextButton = TBSTYLE_AUTOSIZE;
// The 4 in the header must match the number of buttons that follow. The last argument picks a
// pop-up by its position in barMenu: 0 is Paint's, and -1 means none, so those buttons send their
// command directly.
alignas(4) constexpr auto barRecord = MakeBlob<[](BlobWriter& w) {
  MenuBarHeader(w, IDM_BAR, 4);
  MenuBarButton(w, I_IMAGENONE, IDM_PAINT, TBSTATE_ENABLED, TextButton | TBSTYLE_DROPDOWN, IDS_PAINT, 0);
  MenuBarButton(w, I_IMAGENONE, IDM_ABOUT, TBSTATE_ENABLED, TextButton, IDS_ABOUT, -1);
  MenuBarButton(w, I_IMAGENONE, IDM_CLEAR, TBSTATE_ENABLED, TextButton, IDS_CLEAR, -1);
  MenuBarButton(w, I_IMAGENONE, IDM_EXIT, TBSTATE_ENABLED, TextButton, IDS_EXIT, -1);
}>();

constexpr int NoId = 0xFFFF;
// Aligned to 4 because ShowAbout reads the resource as a DLGTEMPLATE, which must start on a DWORD
// boundary.
alignas(4) constexpr auto aboutDialog = MakeBlob<[](BlobWriter& w) {
  // The 3 must match the number of items below. Positions and sizes are in dialog units, which
  // scale with the font named here, not in pixels.
  DialogHeader(w, WS_POPUP | WS_CAPTION | DS_SETFONT, WS_EX_CAPTIONOKBTN, 3, 10, 20, 120, 70, u"About Demo", 8,
               u"System");
  // No entry below carries IDI_MISSING, so this control names an icon the module does not hold.
  DialogItemOrdinal(w, WS_CHILD | WS_VISIBLE | SS_ICON, 6, 6, 20, 20, NoId, StaticClassAtom, IDI_MISSING);
  // SS_NOPREFIX keeps the "&" in the text; otherwise it would be taken as a shortcut-key prefix.
  DialogItem(w, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 30, 8, 84, 10, NoId, StaticClassAtom,
             u"Device demo & shell");
  DialogItem(w, WS_CHILD | WS_VISIBLE, 6, 34, 108, 30, NoId, StaticClassAtom,
             u"Tap the window to paint a mark; Clear takes them away.");
}>();

// Resources are found by type and number together, so both must match what DemoMain.cpp asks for,
// such as RT_DIALOG with IDD_ABOUT.
constexpr ResourceEntry entries[] = {
    Entry(RT_STRING, IDS_TITLE, titleString), Entry(RT_STRING, IDS_PAINT, paintString),
    Entry(RT_STRING, IDS_ABOUT, aboutString), Entry(RT_STRING, IDS_CLEAR, clearString),
    Entry(RT_STRING, IDS_EXIT, exitString),   Entry(RT_MENU, IDM_BAR, barMenu),
    Entry(RT_RCDATA, IDR_BAR, barRecord),     Entry(RT_DIALOG, IDD_ABOUT, aboutDialog),
};

}  // namespace
}  // namespace demo

const ResourceModule moduleResources = {demo::entries,
                                        static_cast<int>(sizeof demo::entries / sizeof demo::entries[0])};
