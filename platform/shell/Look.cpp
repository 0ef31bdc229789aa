// Look.cpp: the shell's look: a few pens, brushes and fonts made once, and
// the small drawing helpers the taskbar, bars, pop-ups and controls share.
#include "platform/shell/ShellInternal.h"
#include "platform/system/Text.h"

namespace shell {
namespace {

// Looks up drawing objects by colour or height in small fixed tables, creates those not yet held,
// and draws boxes, text and glyphs with them. MakeLook fills the tables and sets the two standing
// fonts, so it has to run before BarFont or TitleFont give a usable handle. The drawing helpers
// borrow the shared handles, select them into the caller's DC and put the previous objects back.
// Two further helpers serve window procedures: one hands a press on in screen coordinates, the
// other answers a search for a caption.
constexpr int MaxLookObjects = 16;
struct LookObject {
  COLORREF colour;
  HGDIOBJ object;
};
LookObject brushes[MaxLookObjects];
int brushCount;
LookObject pens[MaxLookObjects];
int penCount;

constexpr int MaxFonts = 6;
struct FontEntry {
  int height;
  HFONT font;
};
FontEntry fonts[MaxFonts];
int fontCount;
HFONT barFont;
HFONT titleFont;

// Searches linearly and creates on a miss. A failed creation is not stored, so the next request
// for that colour tries again. Callers must not delete what they get, because the table goes on
// handing out the same handle.
HGDIOBJ Find(LookObject* table, int* count, COLORREF colour, bool pen) {
  for (int i = 0; i < *count; ++i)
    if (table[i].colour == colour) return table[i].object;
  HGDIOBJ made = pen ? CreatePen(PS_SOLID, 0, colour) : CreateSolidBrush(colour);
  if (*count < MaxLookObjects && made) table[(*count)++] = LookObject{colour, made};
  return made;
}

}  // namespace

HBRUSH Brush(COLORREF colour) { return Find(brushes, &brushCount, colour, false); }
HPEN Pen(COLORREF colour) { return Find(pens, &penCount, colour, true); }
HFONT BarFont() { return barFont; }
HFONT TitleFont() { return titleFont; }

// The height alone is the key, so only normal-weight fonts may go in this table. Once it is full,
// a height it does not hold gets the bar font.
HFONT FontOfHeight(int height) {
  for (int i = 0; i < fontCount; ++i)
    if (fonts[i].height == height) return fonts[i].font;
  HFONT font = CreateFontW(height, FW_NORMAL);
  if (fontCount < MaxFonts) {
    fonts[fontCount++] = FontEntry{height, font};
    return font;
  }
  return barFont;
}

void MakeLook() {
  barFont = FontOfHeight(13);
  // Made outside the font table: a bold font of height 13 would otherwise share its key with the
  // bar font.
  titleFont = CreateFontW(13, FW_BOLD);
  const COLORREF colours[] = {DarkFace, DarkLine, LightText, LightFace, LightLine, DarkText, GreyText, PaperFace};
  for (COLORREF c : colours) {
    Brush(c);
    Pen(c);
  }
}

void FillBox(HDC hdc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT r{left, top, right, bottom};
  FillRect(hdc, &r, Brush(colour));
}

// The null brush leaves the inside untouched. Rectangle leaves out the right and bottom
// coordinates, so the frame lies within the box that FillBox would fill for the same numbers.
void FrameBox(HDC hdc, int left, int top, int right, int bottom, COLORREF colour) {
  HGDIOBJ oldPen = SelectObject(hdc, Pen(colour));
  HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
  Rectangle(hdc, left, top, right, bottom);
  SelectObject(hdc, oldBrush);
  SelectObject(hdc, oldPen);
}

void HLine(HDC hdc, int left, int right, int y, COLORREF colour) { FillBox(hdc, left, y, right, y + 1, colour); }

// DT_NOPREFIX draws '&' as it stands, so captions must come with their prefixes already resolved.
// The font is put back, but the background mode and text colour stay changed on the DC.
void BoxText(HDC hdc, HFONT font, LPCWSTR text, const RECT& box, COLORREF colour, UINT align) {
  HGDIOBJ old = SelectObject(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, colour);
  RECT r = box;
  DrawTextW(hdc, text, -1, &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(hdc, old);
}

int TextWidth(HDC hdc, HFONT font, LPCWSTR text) {
  HGDIOBJ old = SelectObject(hdc, font);
  int n = 0;
  while (text[n]) ++n;
  SIZE size{0, 0};
  GetTextExtentPoint32W(hdc, text, n, &size);
  SelectObject(hdc, old);
  return size.cx;
}

void DrawEmblem(HDC hdc, const RECT& box) {
  // A blue disc with a gold five-pointed star: the place to start from.
  int size = box.bottom - box.top;
  // The shorter side sets the disc's size, which is then centred in the box.
  if (box.right - box.left < size) size = box.right - box.left;
  int l = box.left + (box.right - box.left - size) / 2, t = box.top + (box.bottom - box.top - size) / 2;
  HGDIOBJ oldPen = SelectObject(hdc, Pen(LightText));
  HGDIOBJ oldBrush = SelectObject(hdc, Brush(EmblemBlue));
  Ellipse(hdc, l, t, l + size, t + size);
  // The star's points and notches, clockwise from the top, in thousandths
  // of its outer radius; the notches lie at 0.4 of it.
  constexpr int unit[10][2] = {{0, -1000}, {235, -324}, {951, -309}, {380, 124},   {588, 809},
                               {0, 400},   {-588, 809}, {-380, 124}, {-951, -309}, {-235, -324}};
  // The star's centre sits a twentieth below the disc's, as the star reaches 1000 units up but
  // only 809 down. With size 20 the radius is 8 and the centre is at 10, 11: the top point lands
  // at y 3 and the lower right one at 14, 17.
  int radius = size * 2 / 5, cx = l + size / 2, cy = t + size / 2 + size / 20;
  POINT star[10];
  for (int i = 0; i < 10; ++i) star[i] = POINT{cx + unit[i][0] * radius / 1000, cy + unit[i][1] * radius / 1000};
  SelectObject(hdc, Pen(EmblemGold));
  SelectObject(hdc, Brush(EmblemGold));
  Polygon(hdc, star, 10);
  SelectObject(hdc, oldBrush);
  SelectObject(hdc, oldPen);
}

void DrawKeyboardGlyph(HDC hdc, const RECT& box, COLORREF ink) {
  constexpr int w = 19, h = 12;
  int l = box.left + (box.right - box.left - w) / 2, t = box.top + (box.bottom - box.top - h) / 2;
  FrameBox(hdc, l, t, l + w, t + h, ink);
  // Two rows of five keys, each 2 pixels square with a 1-pixel gap: the keys of a row start at 2,
  // 5, 8, 11 and 14 from the left edge.
  for (int row = 0; row < 2; ++row)
    for (int key = 0; key < 5; ++key)
      FillBox(hdc, l + 2 + key * 3, t + 2 + row * 3, l + 4 + key * 3, t + 4 + row * 3, ink);
  FillBox(hdc, l + 5, t + 8, l + w - 5, t + 10, ink);
}

void ForwardSecondPress(HWND hwnd, LPARAM lParam) {
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(hwnd, &at);
  // Letting go sends WM_CAPTURECHANGED, on which a menu bar drops its unfinished press before the
  // new one is passed on.
  if (GetCapture() == hwnd) ReleaseCapture();
  wm::ForwardPress(at.x, at.y);
}

bool AnswerCaption(HWND hwnd, wm::CaptionQuery* query, LPCWSTR caption, const RECT& box) {
  // A query that is already matched is left alone, so the first window and item to answer keep it.
  if (!query || query->matched || !sys::SameText(query->text, caption)) return false;
  POINT tl{box.left, box.top}, br{box.right, box.bottom};
  ClientToScreen(hwnd, &tl);
  ClientToScreen(hwnd, &br);
  query->found = RECT{tl.x, tl.y, br.x, br.y};
  query->matched = TRUE;
  return true;
}

}  // namespace shell
