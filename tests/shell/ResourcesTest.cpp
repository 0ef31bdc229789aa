// ResourcesTest.cpp: the program's resources as the device's loaders read
// them: strings, menu 102, the menu-bar record, the accelerators, the About
// template and the icon images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Resource.h"
#include "platform/Window.h"
#include "resources/IconImage.h"
#include "resources/ProgramIcon.h"

namespace {

HINSTANCE Instance() { return InstanceOf(moduleResources); }

// The 16-bit words of a resource, or nothing when it is absent.
std::vector<int> Words(int type, int id) {
  std::vector<int> words;
  HRSRC found = FindResourceW(Instance(), MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
  if (!found) return words;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(Instance(), found)));
  DWORD size = SizeofResource(Instance(), found);
  // Words are stored low byte first, so the bytes 0B 00 give 0x000B. The condition needs two bytes
  // for each word, so an odd last byte is dropped. Results run from 0 to 65535 and are never
  // negative.
  for (DWORD i = 0; i + 1 < size; i += 2) {
    int w = bytes[i] | bytes[i + 1] << 8;
    words.push_back(w);
  }
  return words;
}

TEST(Resources, StringTableHoldsTheTextsTheProgramReads) {
  const struct {
    int id;
    const wchar_t* text;
  } cases[] = {{1, L"Kelvor"},   {3, L"KELVOR"},    {104, L"New"},   {40012, L"Help"},
               {40024, L"Quit"}, {40028, L"About"}, {40035, L"Full"}};
  for (const auto& c : cases) {
    WCHAR buffer[100];
    // The text is built from the returned length, so the comparison covers exactly the characters
    // the loader reports.
    int length = LoadStringW(Instance(), c.id, buffer, 100);
    EXPECT_EQ(std::wstring(buffer, length), c.text) << "string " << c.id;
  }
  WCHAR buffer[100];
  // Id 2 has no string, and the loader reports that as length 0.
  EXPECT_EQ(LoadStringW(Instance(), 2, buffer, 100), 0);
}

TEST(Resources, MenuBarRecordListsFiveButtonsWithTheirPopups) {
  // Two header words are followed by seven words for each of the five buttons, 37 in all. The last
  // word of a drop-down matches the position of its pop-up among the top-level items of menu 102:
  // New is 0, Help 1, About 2 and Quit 3.
  const std::vector<int> expected = {
      102, 5,                           //
      -2,  40001, 4, 24, 104,   0, 0,   // New, drop-down to pop-up 0
      -2,  40010, 4, 16, 40012, 0, -1,  // Help
      -2,  40003, 4, 16, 40028, 0, -1,  // About
      -2,  40022, 4, 24, 40024, 0, 3,   // Quit, drop-down to pop-up 3
      -2,  40036, 4, 16, 40035, 0, -1,  // Full
  };
  std::vector<int> words = Words(RT_RCDATA, 102);
  ASSERT_EQ(words.size(), expected.size());
  // The words read are unsigned, so the negative entries are masked to match: -2 becomes 65534 and
  // -1 becomes 65535.
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], expected[i] & 0xFFFF) << "word " << i;
}

TEST(Resources, AcceleratorsGiveAboutAndCloseOnControlKeys) {
  // Each entry takes four words: flags, key, command and padding. The second entry's flags are
  // those of the first plus 0x80, which marks the end of the table.
  const std::vector<int> expected = {0x0B, 'A', 40003, 0, 0x8B, 'Q', 1, 0};
  EXPECT_EQ(Words(RT_ACCELERATOR, 3), expected);
}

// Reads a zero-terminated UTF-16 string at words[*at].
std::wstring TextAt(const std::vector<int>& words, size_t* at) {
  std::wstring text;
  while (*at < words.size() && words[*at] != 0) text += static_cast<wchar_t>(words[(*at)++]);
  // Steps over the terminator, so the position is at the next item. If the words run out first, it
  // ends one past the size, which still stops the caller's loop.
  ++*at;
  return text;
}

TEST(Resources, MenuTemplateHoldsBothPopupsAndTheCommands) {
  struct Item {
    int depth;
    int flags;
    int id;  // -1 for a pop-up
    std::wstring text;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> items;
  std::vector<int> words = Words(RT_MENU, 102);
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 0);
  // The two header words are the version and the count of extra header bytes; both are 0, so the
  // items start right here.
  size_t at = 2;
  // Levels still open; a level closes after its MF_END item (and its pop-up's items).
  std::vector<bool> endAfterPopup;
  int depth = 0;
  while (at < words.size()) {
    int flags = words[at++];
    int id = -1;
    // A pop-up has no id word in the template. Reading one would swallow the first letter of its
    // text and shift everything after it.
    if (!(flags & MF_POPUP)) id = words[at++];
    items.push_back({depth, flags, id, TextAt(words, &at)});
    if (flags & MF_POPUP) {
      // A pop-up's own end flag cannot take effect yet, because its items follow it, so it is kept
      // until they have been read.
      endAfterPopup.push_back(flags & MF_END);
      ++depth;
      continue;
    }
    if (flags & MF_END) {
      // Closes the finished level, and its parent too if the pop-up was the parent's last item.
      // After "No" the level of Quit closes; Quit itself has no end flag, so the loop stops at
      // depth 0 and "Full" is read there.
      while (depth > 0) {
        --depth;
        bool close = endAfterPopup.back();
        endAfterPopup.pop_back();
        if (!close) break;
      }
    }
  }
  const std::vector<Item> expected = {
      {0, MF_POPUP, -1, L"New"}, {1, MF_END, 40004, L"Shuffle"}, {0, 0, 40010, L"Help"},
      {0, 0, 40003, L"About"},   {0, MF_POPUP, -1, L"Quit"},     {1, 0, 40025, L"Yes"},
      {1, MF_END, 40026, L"No"}, {0, MF_END, 40036, L"Full"},
  };
  EXPECT_EQ(items, expected);
}

TEST(Resources, AboutTemplateHasItsHeaderAndFourAlignedStatics) {
  HRSRC found = FindResourceW(Instance(), MAKEINTRESOURCE(105), MAKEINTRESOURCE(RT_DIALOG));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(Instance(), found)));
  DWORD size = SizeofResource(Instance(), found);
  // Offsets are in bytes, and the values are put together byte by byte, so an offset needs no
  // alignment.
  auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  auto dword = [&](size_t at) { return static_cast<DWORD>(word(at)) | static_cast<DWORD>(word(at + 2)) << 16; };
  auto text = [&](size_t* at) {
    std::wstring t;
    for (; word(*at) != 0; *at += 2) t += static_cast<wchar_t>(word(*at));
    *at += 2;
    return t;
  };
  EXPECT_EQ(dword(0), 0x80C00040u);
  EXPECT_EQ(dword(4), 0x80000000u);
  // The number of controls, which the table below has to match row for row.
  EXPECT_EQ(word(8), 4);
  EXPECT_EQ(std::vector<int>({word(10), word(12), word(14), word(16)}), std::vector<int>({0, 0, 140, 76}));
  EXPECT_EQ(word(18), 0);  // menu
  EXPECT_EQ(word(20), 0);  // class
  // The fixed header takes 18 bytes, and the empty menu and class fields take two each, so the
  // title starts at 22.
  size_t at = 22;
  EXPECT_EQ(text(&at), L"About Kelvor");
  // The point size and the face name after it are there because the dialog style includes
  // DS_SETFONT, 0x40.
  EXPECT_EQ(word(at), 8);
  at += 2;
  EXPECT_EQ(text(&at), L"System");

  const struct {
    DWORD style;
    int x, y, cx, cy;
    int titleOrdinal;  // 0: the title is text
  } controls[] = {{0x50000003, 5, 17, 20, 20, 101},
                  {0x50020080, 34, 10, 70, 8, 0},
                  {0x50020000, 34, 25, 70, 20, 0},
                  {0x50020000, 34, 49, 96, 16, 0}};
  std::wstring version;
  for (const auto& c : controls) {
    // Each control starts on a multiple of four bytes. The header ends at 22 + 26 + 2 + 14 = 64,
    // which needs no padding; a title that ended at 114 would be followed by a control at 116.
    at = (at + 3) & ~size_t{3};
    ASSERT_LT(at + 22, size);
    EXPECT_EQ(dword(at), c.style);
    EXPECT_EQ(dword(at + 4), 0u);
    EXPECT_EQ(std::vector<int>({word(at + 8), word(at + 10), word(at + 12), word(at + 14)}),
              std::vector<int>({c.x, c.y, c.cx, c.cy}));
    EXPECT_EQ(word(at + 16), 0xFFFF);  // id -1
    EXPECT_EQ(word(at + 18), 0xFFFF);  // class by atom: static
    EXPECT_EQ(word(at + 20), 0x0082);
    at += 22;
    // A title given by ordinal is the marker 0xFFFF and the number, four bytes with no terminator,
    // so it must not be read as text.
    if (c.titleOrdinal) {
      EXPECT_EQ(word(at), 0xFFFF);
      EXPECT_EQ(word(at + 2), c.titleOrdinal);
      at += 4;
    } else {
      std::wstring title = text(&at);
      EXPECT_FALSE(title.empty());
      // Keeps the first text title, that of the second control, for the version check after the
      // loop.
      if (version.empty()) version = title;
    }
    EXPECT_EQ(word(at), 0);  // no creation data
    at += 2;
  }
  EXPECT_EQ(version, L"Kelvor Version 1.3");
  // The walk must end exactly at the resource's size, so nothing may follow the fourth control.
  EXPECT_EQ(at, size);
}

// The decoded icon is the text pixmap, pixel for pixel.
TEST(Resources, IconGroupDecodesToBothPixmaps) {
  HICON icon = LoadIconW(Instance(), MAKEINTRESOURCE(113));
  ASSERT_NE(icon, nullptr);
  const struct {
    int size;
    const char* const* rows;
  } images[] = {{32, res::iconPixmap32}, {16, res::iconPixmap16}};
  for (const auto& image : images) {
    std::vector<DWORD> pixels(image.size * image.size);
    std::vector<BYTE> opaque(image.size * image.size);
    ASSERT_TRUE(DecodeIconImage(icon, image.size, pixels.data(), opaque.data())) << image.size;
    // Mismatches are counted, so a wrong image gives one failure instead of up to 1024 for the 32
    // x 32 size.
    int wrong = 0;
    for (int y = 0; y < image.size; ++y)
      for (int x = 0; x < image.size; ++x) {
        char letter = image.rows[y][x];
        int i = y * image.size + x;
        bool shouldShow = letter != '.';
        // A '.' stands for a transparent pixel: its colour is not compared, and its letter is
        // never looked up in the palette.
        if ((opaque[i] != 0) != shouldShow ||
            (shouldShow && pixels[i] != res::iconPalette[res::PaletteIndex(letter)].colour))
          ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels differing in the " << image.size << " x " << image.size << " image";
  }
}

}  // namespace
