// ResourceTest.cpp: the resource calls over a hand-made module: strings,
// the directory calls, and decoding and drawing a tiny icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Resource.h"
#include "tests/platform/gdi/Canvas.h"

using namespace gditest;

namespace {

using Bytes = std::vector<BYTE>;

// Appends the low 16 bits of v, low byte first, and drops the rest: 0x0102 becomes 02 01. The
// other builders write their wider values through it.
void Word(Bytes& b, unsigned v) {
  b.push_back(static_cast<BYTE>(v));
  b.push_back(static_cast<BYTE>(v >> 8));
}
void Dword(Bytes& b, DWORD v) {
  Word(b, v & 0xFFFF);
  Word(b, v >> 16);
}

// Adds neither a length nor a terminator, so "Hello" is 10 bytes. The cast keeps a char above 0x7F
// from being sign-extended.
Bytes Utf16(const char* s) {
  Bytes b;
  for (; *s; ++s) Word(b, static_cast<unsigned char>(*s));
  return b;
}

// A 4-bit icon image from rows written top-down, one character a pixel:
// 'r' 'g' 'b' '.' (white) opaque, ' ' transparent (shown as red).
Bytes IconImage(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be one and no row may be shorter.
  const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  Bytes b;
  Dword(b, 40);
  Dword(b, w);
  // An icon's header counts the colour rows and the mask rows together, hence twice the height.
  Dword(b, 2 * h);
  Word(b, 1);
  Word(b, 4);
  // These six zeros complete the 40-byte header. Zero colours used means the full palette of the
  // bit depth, so 16 entries must follow.
  for (int i = 0; i < 6; ++i) Dword(b, 0);
  // Palette, BGRX: 0 black, 1 red, 2 green, 3 blue, 15 white.
  for (int i = 0; i < 16; ++i) {
    const BYTE c[16][3] = {{0, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {}, {}, {}, {},
                           {},        {},          {},          {},          {}, {}, {}, {255, 255, 255}};
    b.push_back(c[i][0]);
    b.push_back(c[i][1]);
    b.push_back(c[i][2]);
    b.push_back(0);
  }
  // A transparent pixel gets red as its colour, so a decoder that ignores the mask gives itself
  // away.
  auto index = [](char ch) { return ch == 'g' ? 2 : ch == 'b' ? 3 : ch == '.' ? 15 : 1; };
  // Rows are padded to whole 4-byte units: two pixels need one byte of colour and one of mask, yet
  // each row takes four.
  const int xorStride = ((w * 4 + 31) / 32) * 4, andStride = ((w + 31) / 32) * 4;
  // Rows are stored bottom-up, so the last one written in the fixture goes first.
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(xorStride, 0);
    // Two pixels share a byte with the left one in the high half: "rg" becomes 0x12.
    for (int x = 0; x < w; ++x) row[x / 2] |= static_cast<BYTE>(index(rows[y][x]) << (x % 2 ? 0 : 4));
    b.insert(b.end(), row.begin(), row.end());
  }
  for (int y = h - 1; y >= 0; --y) {
    // A set mask bit means transparent, and the leftmost pixel is the top bit: "rgb " gives 0x10.
    Bytes row(andStride, 0);
    for (int x = 0; x < w; ++x)
      if (rows[y][x] == ' ') row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// Builds a 6-byte header and then 14 bytes for each image. An entry ends in the 16-bit id of an
// RT_ICON resource, which is how a group finds its images.
Bytes Group(const std::vector<std::pair<int, int>>& sizeAndId) {
  Bytes b;
  Word(b, 0);
  Word(b, 1);
  Word(b, static_cast<unsigned>(sizeAndId.size()));
  for (auto [size, id] : sizeAndId) {
    b.push_back(static_cast<BYTE>(size));
    b.push_back(static_cast<BYTE>(size));
    b.push_back(16);
    b.push_back(0);
    Word(b, 1);
    Word(b, 4);
    Dword(b, 0);
    Word(b, static_cast<unsigned>(id));
  }
  return b;
}

// The entries below take pointers into these vectors, so the vectors must be defined first and
// never change.
const Bytes hello = Utf16("Hello");
const Bytes big = IconImage({"rgb ", "gggg", "b..b", "rrrr"});
const Bytes small = IconImage({"g ", " g"});
const Bytes group = Group({{4, 21}, {2, 22}});
// No entry has the id 99, so this group can be found but its image cannot.
const Bytes brokenGroup = Group({{4, 99}});
const ResourceEntry entries[] = {
    {RT_STRING, 7, hello.data(), static_cast<DWORD>(hello.size())},
    {RT_ICON, 21, big.data(), static_cast<DWORD>(big.size())},
    {RT_ICON, 22, small.data(), static_cast<DWORD>(small.size())},
    {RT_GROUP_ICON, 5, group.data(), static_cast<DWORD>(group.size())},
    {RT_GROUP_ICON, 6, brokenGroup.data(), static_cast<DWORD>(brokenGroup.size())},
};
const ResourceModule module{entries, 5};

// Gives the decoded image as text, with a space wherever the mask says transparent, whatever
// colour lies beneath. A failed decode gives "none".
std::string Decoded(HICON icon, int size) {
  std::vector<DWORD> px(size * size);
  std::vector<BYTE> opaque(size * size);
  if (!DecodeIconImage(icon, size, px.data(), opaque.data())) return "none";
  std::string s = "\n";
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) s += opaque[y * size + x] ? Mark(px[y * size + x], nullptr, 0) : ' ';
    s += '\n';
  }
  return s;
}

}  // namespace

TEST(Resources, LoadStringCopiesTruncatesAndTerminates) {
  struct Case {
    UINT id;
    int capacity;
    int count;
    const wchar_t* text;
  };
  // The capacity includes the terminator but the count does not: room for 3 gives "He" and 2. A
  // missing id gives an empty string and 0.
  const Case cases[] = {{7, 100, 5, L"Hello"}, {7, 6, 5, L"Hello"}, {7, 3, 2, L"He"}, {7, 1, 0, L""}, {8, 100, 0, L""}};
  for (const Case& k : cases) {
    WCHAR buffer[100];
    // Filled beforehand so that leftover zeros cannot pass for the terminator.
    for (WCHAR& c : buffer) c = L'#';
    EXPECT_EQ(LoadStringW(InstanceOf(module), k.id, buffer, k.capacity), k.count) << k.capacity;
    EXPECT_EQ(std::wstring(buffer), std::wstring(k.text)) << k.capacity;
  }
}

TEST(Resources, FindLoadLockAndSize) {
  HINSTANCE inst = InstanceOf(module);
  HRSRC r = FindResourceW(inst, MAKEINTRESOURCE(7), MAKEINTRESOURCE(RT_STRING));
  ASSERT_NE(r, nullptr);
  // The very same address is expected, not a copy of the bytes.
  EXPECT_EQ(LockResource(LoadResource(inst, r)), hello.data());
  EXPECT_EQ(SizeofResource(inst, r), 10u);
  EXPECT_EQ(FindResourceW(inst, MAKEINTRESOURCE(7), MAKEINTRESOURCE(RT_DIALOG)), nullptr);
  EXPECT_EQ(FindResourceW(inst, L"NAMED", MAKEINTRESOURCE(RT_STRING)), nullptr);
  EXPECT_EQ(LoadResource(inst, nullptr), nullptr);
}

TEST(Resources, IconDecodesTheNearestImageWithItsMask) {
  HICON icon = LoadIconW(InstanceOf(module), MAKEINTRESOURCE(5));
  ASSERT_NE(icon, nullptr);
  // Loading the same group again must give the same handle; the module icon test compares handles
  // too.
  EXPECT_EQ(LoadIconW(InstanceOf(module), MAKEINTRESOURCE(5)), icon);
  EXPECT_EQ(LoadIconW(InstanceOf(module), MAKEINTRESOURCE(9)), nullptr);
  EXPECT_EQ(Decoded(icon, 4), "\nrgb \ngggg\nb..b\nrrrr\n");
  // This is the two-pixel image itself; the larger one scaled down would begin with 'r'.
  EXPECT_EQ(Decoded(icon, 2), "\ng \n g\n");
  // Three is as near four as two: the first image listed wins, scaled to its
  // first three rows and columns;
  // eight doubles every pixel.
  EXPECT_EQ(Decoded(icon, 3), "\nrgb\nggg\nb..\n");
  EXPECT_EQ(Decoded(icon, 8), "\nrrggbb  \nrrggbb  \ngggggggg\ngggggggg\nbb....bb\nbb....bb\nrrrrrrrr\nrrrrrrrr\n");
  // A group naming no image decodes to nothing.
  EXPECT_EQ(Decoded(LoadIconW(InstanceOf(module), MAKEINTRESOURCE(6)), 4), "none");
}

TEST(Resources, TheModuleIconIsItsLowestNumberedGroup) {
  // Listed out of order, the lower number wins wherever it stands.
  const ResourceEntry unordered[] = {
      {RT_GROUP_ICON, 6, brokenGroup.data(), static_cast<DWORD>(brokenGroup.size())},
      {RT_ICON, 21, big.data(), static_cast<DWORD>(big.size())},
      {RT_GROUP_ICON, 5, group.data(), static_cast<DWORD>(group.size())},
  };
  const ResourceModule withIcons{unordered, 3};
  // Group 6 stands first in the list, so taking the first group found would fail here.
  EXPECT_EQ(LoadModuleIcon(InstanceOf(withIcons)), LoadIconW(InstanceOf(withIcons), MAKEINTRESOURCE(5)));
  // An icon image alone is no icon group.
  const ResourceModule imagesOnly{unordered + 1, 1};
  EXPECT_EQ(LoadModuleIcon(InstanceOf(imagesOnly)), nullptr);
}

TEST(Resources, DrawIconExKeepsTransparentPixels) {
  HICON icon = LoadIconW(InstanceOf(module), MAKEINTRESOURCE(5));
  Canvas c(6, 5, blue);
  // The icon's transparent corner falls on column 4 of row 1 and must stay blue; drawn without the
  // mask it would be red.
  EXPECT_TRUE(DrawIconEx(c.dc, 1, 1, icon, 4, 4));
  // Mark looks at the extra legend first, so white shows as 'w' instead of '.'.
  const Legend white[] = {{RGB(255, 255, 255), 'w'}};
  EXPECT_EQ(c.Show(white, 1), "\nbbbbbb\nbrgbbb\nbggggb\nbbwwbb\nbrrrrb\n");
}
