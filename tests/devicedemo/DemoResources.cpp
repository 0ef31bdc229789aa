// DemoResources.cpp: the device demo's resources: its title and captions, the
// menu of its bar's pop-up, the menu-bar record and the About dialog.
#include <cstddef>

#include "platform/Resource.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "tests/devicedemo/DemoBlob.h"
#include "tests/devicedemo/DemoIds.h"

namespace demo {
namespace {

template <const char16_t* Text>
constexpr auto String() {
  return MakeBlob<[](Blob& b) { b.Chars(Text); }>();
}
constexpr char16_t title[] = u"Demo";
constexpr char16_t paint[] = u"Paint";
constexpr char16_t about[] = u"About";
constexpr char16_t clear[] = u"Clear";
constexpr char16_t exitText[] = u"Exit";
alignas(4) constexpr auto titleString = String<title>();
alignas(4) constexpr auto paintString = String<paint>();
alignas(4) constexpr auto aboutString = String<about>();
alignas(4) constexpr auto clearString = String<clear>();
alignas(4) constexpr auto exitString = String<exitText>();

alignas(4) constexpr auto barMenu = MakeBlob<[](Blob& b) {
  b.W(0).W(0);
  b.W(MF_POPUP).Text(u"Paint");
  b.W(0).W(IDM_RED).Text(u"Red");
  b.W(MF_END).W(IDM_BLUE).Text(u"Blue");
  b.W(0).W(IDM_ABOUT).Text(u"About");
  b.W(0).W(IDM_CLEAR).Text(u"Clear");
  b.W(MF_END).W(IDM_EXIT).Text(u"Exit");
}>();

constexpr void Button(Blob& b, int command, int style, int caption, int popup) {
  b.W(I_IMAGENONE).W(command).W(TBSTATE_ENABLED).W(style).W(caption).W(0).W(popup);
}
alignas(4) constexpr auto barRecord = MakeBlob<[](Blob& b) {
  b.W(IDM_BAR).W(4);
  Button(b, IDM_PAINT, TBSTYLE_AUTOSIZE | TBSTYLE_DROPDOWN, IDS_PAINT, 0);
  Button(b, IDM_ABOUT, TBSTYLE_AUTOSIZE, IDS_ABOUT, -1);
  Button(b, IDM_CLEAR, TBSTYLE_AUTOSIZE, IDS_CLEAR, -1);
  Button(b, IDM_EXIT, TBSTYLE_AUTOSIZE, IDS_EXIT, -1);
}>();

constexpr int StaticAtom = 0x0082;
alignas(4) constexpr auto aboutDialog = MakeBlob<[](Blob& b) {
  b.D(WS_POPUP | WS_CAPTION | DS_SETFONT).D(WS_EX_CAPTIONOKBTN).W(3).W(10).W(20).W(120).W(70);
  b.W(0).W(0).Text(u"About Demo").W(8).Text(u"System");
  b.Align().D(WS_CHILD | WS_VISIBLE | SS_ICON).D(0).W(6).W(6).W(20).W(20).W(0xFFFF);
  b.W(0xFFFF).W(StaticAtom).W(0xFFFF).W(IDI_MISSING).W(0);
  b.Align().D(WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX).D(0).W(30).W(8).W(84).W(10).W(0xFFFF);
  b.W(0xFFFF).W(StaticAtom).Text(u"Device demo & shell").W(0);
  b.Align().D(WS_CHILD | WS_VISIBLE).D(0).W(6).W(34).W(108).W(30).W(0xFFFF);
  b.W(0xFFFF).W(StaticAtom).Text(u"Tap the window to paint a mark; Clear takes them away.").W(0);
}>();

template <const auto& Data>
constexpr ResourceEntry Entry(int type, int id) {
  return ResourceEntry{static_cast<WORD>(type), static_cast<WORD>(id), Data.data(), static_cast<DWORD>(Data.size())};
}

constexpr ResourceEntry entries[] = {
    Entry<titleString>(RT_STRING, IDS_TITLE), Entry<paintString>(RT_STRING, IDS_PAINT),
    Entry<aboutString>(RT_STRING, IDS_ABOUT), Entry<clearString>(RT_STRING, IDS_CLEAR),
    Entry<exitString>(RT_STRING, IDS_EXIT),   Entry<barMenu>(RT_MENU, IDM_BAR),
    Entry<barRecord>(RT_RCDATA, IDR_BAR),     Entry<aboutDialog>(RT_DIALOG, IDD_ABOUT),
};

}  // namespace
}  // namespace demo

const ResourceModule moduleResources = {demo::entries, static_cast<int>(sizeof demo::entries / sizeof demo::entries[0])};
