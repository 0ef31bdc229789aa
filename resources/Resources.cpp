// Resources.cpp: the program's resource script. Every resource is built at
// compile time into constant data and listed in moduleResources, which the
// host hands to the entry routine as the instance handle.
#include "platform/Resource.h"
#include "platform/ResourceScript.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "resources/IconImage.h"
#include "resources/ProgramIcon.h"
#include "resources/ResourceIds.h"

namespace res {
namespace {

using namespace rc;

// ---- String table ----
constexpr char16_t titleText[] = u"Kelvor";
constexpr char16_t classText[] = u"KELVOR";
constexpr char16_t newText[] = u"New";
constexpr char16_t helpText[] = u"Help";
constexpr char16_t quitText[] = u"Quit";
constexpr char16_t aboutText[] = u"About";
constexpr char16_t fullText[] = u"Full";
// Each text is a named namespace-scope array because a string literal cannot itself be a template
// argument.
alignas(4) constexpr auto titleString = StringBlob<titleText>();
alignas(4) constexpr auto classString = StringBlob<classText>();
alignas(4) constexpr auto newString = StringBlob<newText>();
alignas(4) constexpr auto helpString = StringBlob<helpText>();
alignas(4) constexpr auto quitString = StringBlob<quitText>();
alignas(4) constexpr auto aboutString = StringBlob<aboutText>();
alignas(4) constexpr auto fullString = StringBlob<fullText>();

// ---- Icon group 113 ----
static_assert(PixmapIsValid(iconPixmap32, 32) && PixmapIsValid(iconPixmap16, 16));
// Each size must match the pixmap drawn under the same image id below, because IconGroup derives
// the stored byte count from it: 32 gives 40 + 64 + 512 + 128 = 744 bytes, 16 gives 40 + 64 + 128
// + 64 = 296.
constexpr IconGroupEntry iconImages[] = {{32, IDI_IMAGE32}, {16, IDI_IMAGE16}};
// MakeBlob returns an array of BYTE, which alone guarantees no word alignment, hence the alignas.
// The literal 2 must follow the length of iconImages; the directory takes 6 + 2 * 14 = 34 bytes.
alignas(4) constexpr auto iconGroup = MakeBlob<[](BlobWriter& w) { IconGroup(w, iconImages, 2); }>();
alignas(4) constexpr auto iconImage32 = MakeBlob<[](BlobWriter& w) { IconImage(w, iconPixmap32, 32); }>();
alignas(4) constexpr auto iconImage16 = MakeBlob<[](BlobWriter& w) { IconImage(w, iconPixmap16, 16); }>();

// ---- Menu 102: the menu bar's pop-ups ----
alignas(4) constexpr auto mainMenu = MakeBlob<[](BlobWriter& w) {
  MenuHeader(w);
  MenuPopup(w, u"New");
  // MF_END closes the innermost open level, here the New pop-up, so the Help item after it is back
  // on the top level.
  MenuItem(w, IDM_SHUFFLE, u"Shuffle", MF_END);
  MenuItem(w, IDM_HELP, u"Help");
  MenuItem(w, IDM_ABOUT, u"About");
  MenuPopup(w, u"Quit");
  MenuItem(w, IDM_QUIT_YES, u"Yes");
  MenuItem(w, IDM_QUIT_NO, u"No", MF_END);
  // This MF_END ends the top level itself. Top-level positions count from zero: New 0, Help 1,
  // About 2, Quit 3, Full 4.
  MenuItem(w, IDM_FULL, u"Full", MF_END);
}>();

// ---- Menu-bar record 102 ----
constexpr int TextButton = TBSTYLE_AUTOSIZE;
constexpr int DropDownButton = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
constexpr int NoPopup = -1;
alignas(4) constexpr auto menuBarRecord = MakeBlob<[](BlobWriter& w) {
  // The 5 has to equal the number of MenuBarButton calls that follow.
  MenuBarHeader(w, IDM_MAIN, 5);
  MenuBarButton(w, I_IMAGENONE, IDM_NEW, TBSTATE_ENABLED, DropDownButton, IDS_NEW, 0);
  MenuBarButton(w, I_IMAGENONE, IDM_HELP, TBSTATE_ENABLED, TextButton, IDS_HELP, NoPopup);
  MenuBarButton(w, I_IMAGENONE, IDM_ABOUT, TBSTATE_ENABLED, TextButton, IDS_ABOUT, NoPopup);
  // The last argument is the position of the Quit pop-up in mainMenu, as 0 is for New; inserting
  // or reordering top-level menu items means changing these too.
  MenuBarButton(w, I_IMAGENONE, IDM_QUITMENU, TBSTATE_ENABLED, DropDownButton, IDS_QUIT, 3);
  MenuBarButton(w, I_IMAGENONE, IDM_FULL, TBSTATE_ENABLED, TextButton, IDS_FULL, NoPopup);
}>();

// ---- Accelerator table 3 ----
constexpr int CtrlKey = FVIRTKEY | FNOINVERT | FCONTROL;
alignas(4) constexpr auto accelerators = MakeBlob<[](BlobWriter& w) {
  // With FVIRTKEY the key is a virtual-key code, which for letters equals the capital's character
  // code.
  Accelerator(w, CtrlKey, 'A', IDM_ABOUT);
  // The end-of-table flag belongs on the final entry only, so it must move when an entry is
  // appended.
  Accelerator(w, CtrlKey | FACCEL_LAST, 'Q', IDC_CLOSE);
}>();

// ---- About dialog 105 ----
constexpr int NoId = -1;
alignas(4) constexpr auto aboutDialog = MakeBlob<[](BlobWriter& w) {
  // The 4 counts the dialog items below and must change with them. Positions and sizes are in
  // dialog units, which scale with the font given here.
  DialogHeader(w, WS_POPUP | WS_CAPTION | DS_SETFONT, WS_EX_CAPTIONOKBTN, 4, 0, 0, 140, 76, u"About Kelvor", 8,
               u"System");
  DialogItemOrdinal(w, WS_CHILD | WS_VISIBLE | SS_ICON, 5, 17, 20, 20, NoId, StaticClassAtom, IDI_ABOUT);
  DialogItem(w, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, 34, 10, 70, 8, NoId, StaticClassAtom,
             u"Kelvor Version 1.3");
  DialogItem(w, WS_CHILD | WS_VISIBLE | WS_GROUP, 34, 25, 70, 20, NoId, StaticClassAtom,
             u"Puzzle and program by the Kelvor team");
  DialogItem(w, WS_CHILD | WS_VISIBLE | WS_GROUP, 34, 49, 96, 16, NoId, StaticClassAtom, u"Written for stylus play");
}>();

// Type and id together identify an entry, so numbers may repeat across types: 102 is both the menu
// and the menu-bar record, 3 both a string and the accelerator table.
constexpr ResourceEntry entries[] = {
    Entry(RT_STRING, IDS_TITLE, titleString),
    Entry(RT_STRING, IDS_CLASS, classString),
    Entry(RT_STRING, IDS_NEW, newString),
    Entry(RT_STRING, IDS_HELP, helpString),
    Entry(RT_STRING, IDS_QUIT, quitString),
    Entry(RT_STRING, IDS_ABOUT, aboutString),
    Entry(RT_STRING, IDS_FULL, fullString),
    Entry(RT_GROUP_ICON, IDI_PROGRAM, iconGroup),
    Entry(RT_ICON, IDI_IMAGE32, iconImage32),
    Entry(RT_ICON, IDI_IMAGE16, iconImage16),
    Entry(RT_MENU, IDM_MAIN, mainMenu),
    Entry(RT_RCDATA, IDM_MAIN, menuBarRecord),
    Entry(RT_ACCELERATOR, IDA_MAIN, accelerators),
    Entry(RT_DIALOG, IDD_ABOUT, aboutDialog),
};

}  // namespace
}  // namespace res

// The count comes from the array itself, so a new entry needs no change here.
const ResourceModule moduleResources = {res::entries, static_cast<int>(sizeof res::entries / sizeof res::entries[0])};
