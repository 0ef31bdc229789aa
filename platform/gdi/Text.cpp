// Text.cpp: text extents, metrics and drawing with the built-in glyphs:
// ExtTextOutW, DrawTextW (alignment, line breaks, word wrapping, '&'
// prefixes) and the measuring calls.
#include "platform/gdi/Fonts.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

// Null for anything that is not a context. The entry points below call this first and read other
// fields of hdc only after a non-null result.
const gdi::Font* FontOf(HDC hdc) {
  if (!gdi::IsContext(hdc)) return nullptr;
  const gdi::Font* f = gdi::FontAt(hdc->font->font);
  return f;
}

// Code points without a glyph show as '?'; line-break characters take no room.
int SlotOf(WCHAR c) {
  const int slot = gdi::GlyphSlot(static_cast<unsigned>(c));
  return slot >= 0 ? slot : gdi::GlyphSlot('?');
}

// Goes through SlotOf, so a character shown as '?' is also measured as '?' and widths agree with
// what DrawRun draws.
int Advance(const gdi::Font& f, WCHAR c) {
  if (c == L'\r' || c == L'\n') return 0;
  return f.glyphs[SlotOf(c)].advance;
}

bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// clip must lie within the target, because MixSpan itself does no clipping.
void Fill(const gdi::Target& t, RECT r, const RECT& clip, COLORREF colour) {
  r = gdi::RectIntersect(r, clip);
  const gdi::Mix mix = gdi::CopyMix(colour);
  for (int y = r.top; y < r.bottom; ++y) gdi::MixSpan(gdi::Row(t, y), r.left, r.right, mix);
}

// A glyph's set pixels in the colour, inside clip (surface pixels, within
// the target).
void DrawGlyph(const gdi::Target& t, const RECT& clip, const gdi::Font& f, int slot, int penX, int baseline,
               COLORREF colour) {
  const gdi::Glyph& g = f.glyphs[slot];
  // The glyph's top counts upwards from the baseline: with baseline 20 and top 9, its first row is
  // 11.
  const int gx = penX + g.left, gy = baseline - g.top;
  // Cutting the glyph's box to clip first leaves the loops free of bounds tests and keeps x - gx
  // and y - gy inside the bitmap.
  const int x0 = gx > clip.left ? gx : clip.left, x1 = gx + g.width < clip.right ? gx + g.width : clip.right;
  const int y0 = gy > clip.top ? gy : clip.top, y1 = gy + g.height < clip.bottom ? gy + g.height : clip.bottom;
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    DWORD* row = gdi::Row(t, y);
    for (int x = x0; x < x1; ++x)
      if (gdi::GlyphPixel(g, x - gx, y - gy)) row[x] = colour;
  }
}

// Walks a run of text the way it shows: with prefixes, a lone '&' takes no
// room and marks the next character, and "&&" shows one '&'.
struct Walker {
  const WCHAR* s;
  int end;
  bool prefix;
  // Index of the next unread character. It comes last in the brace initialisers, after s, end and
  // prefix.
  int i;
  // The character at i and how many places it takes; marked when it
  // follows a lone '&'.
  bool Next(WCHAR* c, bool* marked) {
    if (i >= end) return false;
    *marked = false;
    // "&&&a" yields '&' unmarked from the first pair, then 'a' marked.
    if (prefix && s[i] == L'&') {
      if (i + 1 < end && s[i + 1] == L'&') {
        *c = L'&';
        i += 2;
        return true;
      }
      // A lone '&' as the last character before end shows nothing and ends the walk.
      ++i;
      if (i >= end) return false;
      *marked = true;
    }
    *c = s[i++];
    return true;
  }
};

// Uses the same Walker and Advance as DrawRun, so the result is the distance the pen moves when no
// dx is given.
int Measure(const gdi::Font& f, const WCHAR* s, int from, int to, bool prefix) {
  Walker w{s, to, prefix, from};
  WCHAR c;
  bool marked;
  int width = 0;
  while (w.Next(&c, &marked)) width += Advance(f, c);
  return width;
}

// One line in surface pixels, top of the cell at y; the background is the
// caller's.
void DrawRun(const gdi::Target& t, const RECT& clip, const gdi::Font& f, int x, int y, const WCHAR* s, int from, int to,
             bool prefix, const int* dx, COLORREF colour) {
  const int baseline = y + f.ascent;
  Walker w{s, to, prefix, from};
  WCHAR c;
  bool marked;
  int k = 0;
  while (w.Next(&c, &marked)) {
    // k counts characters shown, not positions in s. The two agree without prefixes, which is how
    // the one caller that passes dx uses it.
    const int advance = dx != nullptr ? dx[k] : Advance(f, c);
    if (c != L'\r' && c != L'\n') DrawGlyph(t, clip, f, SlotOf(c), x, baseline, colour);
    // The underline sits one row below the baseline and spans the whole advance. Row and columns
    // are cut to clip here because MixSpan writes unchecked.
    if (marked && baseline + 1 < clip.bottom && baseline + 1 >= clip.top) {
      const int u0 = x > clip.left ? x : clip.left, u1 = x + advance < clip.right ? x + advance : clip.right;
      if (u0 < u1) gdi::MixSpan(gdi::Row(t, baseline + 1), u0, u1, gdi::CopyMix(colour));
    }
    x += advance;
    ++k;
  }
}

// A length of zero or more is taken as given, without looking for a terminator; a negative one
// means the text ends at its zero.
int Length(LPCWSTR text, int length) {
  if (text == nullptr) return 0;
  if (length >= 0) return length;
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// The line starting at start: its text is [start, *end), the next line
// starts at *next. Breaks at line feeds; with wrap, also before a word that
// would pass maxWidth (inside a word only when it alone is too wide).
void NextLine(const gdi::Font& f, const WCHAR* s, int length, int start, bool wrap, int maxWidth, bool prefix, int* end,
              int* next) {
  int width = 0;
  int lastSpace = -1;
  int i = start;
  while (i < length) {
    const WCHAR c = s[i];
    if (c == L'\n') {
      *end = i > start && s[i - 1] == L'\r' ? i - 1 : i;
      *next = i + 1;
      return;
    }
    // Mirrors Walker: "&&" is two characters with one advance, a lone '&' has none. The two must
    // agree, or lines would break at widths other than those Measure reports.
    int step = 1;
    int advance = Advance(f, c);
    if (prefix && c == L'&') {
      if (i + 1 < length && s[i + 1] == L'&') {
        step = 2;
      } else {
        advance = 0;
      }
    }
    // Noted before the width test, so a space that itself overflows becomes the break.
    if (c == L' ') lastSpace = i;
    // Requiring i > start puts at least one character on a line, so callers advance even when
    // maxWidth is zero or negative.
    if (wrap && advance > 0 && width + advance > maxWidth && i > start) {
      // With every character 10 wide and maxWidth 40, "ab cd" overflows at 'd': the line ends at
      // 2, the space, and the next starts at 3.
      if (lastSpace >= start && (lastSpace > start || c == L' ')) {
        *end = lastSpace;
        // The spaces from the break onwards are dropped, so a wrapped line does not begin with
        // them.
        int j = lastSpace;
        while (j < length && s[j] == L' ') ++j;
        *next = j;
      } else {
        *end = i;
        *next = i;
      }
      return;
    }
    width += advance;
    i += step;
  }
  *end = length;
  *next = length;
}

}  // namespace

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size) {
  const gdi::Font* f = FontOf(hdc);
  if (size == nullptr) return FALSE;
  *size = SIZE{0, 0};
  if (f == nullptr) return FALSE;
  length = Length(text, length);
  size->cx = Measure(*f, text, 0, length, false);
  size->cy = f->height;
  return TRUE;
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics) {
  const gdi::Font* f = FontOf(hdc);
  if (f == nullptr || metrics == nullptr) return FALSE;
  *metrics = TEXTMETRICW{f->height, f->ascent, f->descent, f->aveCharWidth};
  return TRUE;
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length, const int* dx) {
  const gdi::Font* f = FontOf(hdc);
  if (f == nullptr) return FALSE;
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return TRUE;
  // Null text counts as no characters whatever length says, so a call may just fill its rectangle.
  const int n = text != nullptr ? static_cast<int>(length) : 0;
  RECT clip = t.clip;
  RECT box{0, 0, 0, 0};
  if (rect != nullptr) {
    box = RECT{rect->left + t.origin.x, rect->top + t.origin.y, rect->right + t.origin.x, rect->bottom + t.origin.y};
    if (options & ETO_CLIPPED) clip = gdi::RectIntersect(clip, box);
    if (options & ETO_OPAQUE) Fill(t, box, t.clip, hdc->bkColour);
  }
  // Tested only after the opaque fill, which must happen even without text.
  if (Empty(clip) || n == 0) return TRUE;
  x += t.origin.x;
  y += t.origin.y;
  if (hdc->bkMode == OPAQUE) {
    // Adds up the same steps DrawRun will take, so the background ends where the pen does.
    int width = 0;
    for (int i = 0; i < n; ++i) width += dx != nullptr ? dx[i] : Advance(*f, text[i]);
    Fill(t, RECT{x, y, x + width, y + f->height}, clip, hdc->bkColour);
  }
  DrawRun(t, clip, *f, x, y, text, 0, n, false, dx, hdc->textColour);
  return TRUE;
}

// Works in two passes over the same line breaks: the first counts lines and finds the widest,
// since vertical alignment needs the total height before the second can draw.
int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format) {
  const gdi::Font* f = FontOf(hdc);
  if (f == nullptr || rect == nullptr) return 0;
  length = Length(text, length);
  const bool single = (format & DT_SINGLELINE) != 0;
  const bool prefix = (format & DT_NOPREFIX) == 0;
  const int boxWidth = rect->right - rect->left;
  // Lines and the widest of them.
  int lines = 0, widest = 0;
  // Empty text still counts as one line. A final line feed adds none: "a\n" leaves next at length
  // and the loop stops after one.
  for (int start = 0, end = 0, next = 0; start < length || (lines == 0 && length == 0); start = next) {
    if (single) {
      end = next = length;
    } else {
      NextLine(*f, text, length, start, true, boxWidth, prefix, &end, &next);
    }
    const int w = Measure(*f, text, start, end, prefix);
    if (w > widest) widest = w;
    ++lines;
    if (next >= length) break;
  }
  const int height = lines * f->height;
  // Only right and bottom change, and nothing is drawn: three lines of height 16, widest 70, from
  // (10, 5) give right 80 and bottom 53.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return height;
  const RECT box{rect->left + t.origin.x, rect->top + t.origin.y, rect->right + t.origin.x, rect->bottom + t.origin.y};
  const RECT clip = (format & DT_NOCLIP) ? t.clip : gdi::RectIntersect(t.clip, box);
  int y = box.top;
  // In a box from 100 to 140, text 16 high starts at 112; text 60 high starts at 90, above the
  // box, and is cut by clip unless DT_NOCLIP is given.
  if (format & DT_VCENTER) y = box.top + (box.bottom - box.top - height) / 2;
  else if (format & DT_BOTTOM) y = box.bottom - height;
  for (int start = 0, end = 0, next = 0, line = 0; line < lines; ++line, start = next, y += f->height) {
    if (single) {
      end = next = length;
    } else {
      NextLine(*f, text, length, start, true, boxWidth, prefix, &end, &next);
    }
    if (Empty(clip)) continue;
    const int w = Measure(*f, text, start, end, prefix);
    int x = box.left;
    if (format & DT_CENTER) x = box.left + (box.right - box.left - w) / 2;
    else if (format & DT_RIGHT) x = box.right - w;
    // Covers only this line's own width, not the box, and must precede DrawRun or it would paint
    // over the glyphs.
    if (hdc->bkMode == OPAQUE) Fill(t, RECT{x, y, x + w, y + f->height}, clip, hdc->bkColour);
    DrawRun(t, clip, *f, x, y, text, start, end, prefix, nullptr, hdc->textColour);
  }
  return height;
}
