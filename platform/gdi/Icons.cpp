// Icons.cpp: LoadIconW and DecodeIconImage: an icon group's directory, and
// its palette images (1, 4 or 8 bits a pixel, bottom-up, with a 1-bit AND
// mask) scaled nearest-neighbour to the size asked for.
#include "platform/gdi/Resources.h"

// Turns icon resources into pixels in two steps. Loading finds an icon group by number and returns
// a handle that only remembers the module and the group; decoding later picks one of the group's
// images and scales it into the caller's arrays. Handles point into a static table that only
// grows, so they stay valid and loading the same group again returns the same one.
struct HICON__ {
  const ResourceModule* module;
  const ResourceEntry* group;
};

namespace {

constexpr int iconCapacity = 64;
HICON__ icons[iconCapacity];
int iconCount = 0;

constexpr int groupHeader = 6;
constexpr int groupEntry = 14;
constexpr int infoHeader = 40;

// Rows are padded to whole 32-bit words: 48 pixels at 1 bit need 6 bytes and take 8.
int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

}  // namespace

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  const ResourceModule* module = gdi::ModuleOf(instance);
  const auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
  const ResourceEntry* group = gdi::FindEntry(module, RT_GROUP_ICON, id);
  if (group == nullptr) return nullptr;
  for (int i = 0; i < iconCount; ++i) {
    if (icons[i].group == group) return &icons[i];
  }
  // Groups already loaded were matched above, so a full table turns away only new ones.
  if (iconCount == iconCapacity) return nullptr;
  icons[iconCount] = HICON__{module, group};
  return &icons[iconCount++];
}

// Picks the icon group with the lowest id, whatever the order of the entries: ids 107, 101 and 128
// give 101.
HICON LoadModuleIcon(HINSTANCE instance) {
  const ResourceModule* module = gdi::ModuleOf(instance);
  if (module == nullptr || module->entries == nullptr) return nullptr;
  const ResourceEntry* first = nullptr;
  for (int i = 0; i < module->count; ++i) {
    const ResourceEntry& e = module->entries[i];
    if (e.type == RT_GROUP_ICON && (first == nullptr || e.id < first->id)) first = &e;
  }
  return first ? LoadIconW(instance, MAKEINTRESOURCE(first->id)) : nullptr;
}

// Fills size * size entries in both out and opaque, row by row from the top. Every check comes
// before the first write, so a false return leaves both arrays untouched.
bool DecodeIconImage(HICON icon, int size, DWORD* out, BYTE* opaque) {
  if (icon == nullptr || size <= 0 || out == nullptr || opaque == nullptr) return false;
  const ResourceEntry* group = icon->group;
  const BYTE* dir = static_cast<const BYTE*>(group->data);
  if (dir == nullptr || group->size < groupHeader || gdi::ReadWord(dir + 2) != 1) return false;
  const unsigned count = gdi::ReadWord(dir + 4);
  if (group->size < groupHeader + count * groupEntry) return false;
  // The image whose width is closest to the size; the first of equals.
  const ResourceEntry* best = nullptr;
  int bestDistance = 0;
  for (unsigned i = 0; i < count; ++i) {
    const BYTE* e = dir + groupHeader + i * groupEntry;
    // The directory keeps the width in one byte, where 0 stands for 256.
    const int width = e[0] == 0 ? 256 : e[0];
    const ResourceEntry* image = gdi::FindEntry(icon->module, RT_ICON, gdi::ReadWord(e + 12));
    if (image == nullptr) continue;
    const int distance = width > size ? width - size : size - width;
    // For size 20 and widths 16, 32 and 24 the distances are 4, 12 and 4; the strict comparison
    // keeps 16.
    if (best == nullptr || distance < bestDistance) {
      best = image;
      bestDistance = distance;
    }
  }
  if (best == nullptr || best->data == nullptr || best->size < infoHeader) return false;
  const BYTE* img = static_cast<const BYTE*>(best->data);
  const DWORD headerSize = gdi::ReadDword(img);
  const int width = static_cast<int>(gdi::ReadDword(img + 4));
  // The stored height counts the colour rows and the mask rows together, so a 32 x 32 icon says
  // 64.
  const int height = static_cast<int>(gdi::ReadDword(img + 8)) / 2;
  const int bits = static_cast<int>(gdi::ReadWord(img + 14));
  const DWORD compression = gdi::ReadDword(img + 16);
  DWORD colours = gdi::ReadDword(img + 32);
  if (headerSize < infoHeader || width <= 0 || height <= 0 || width > 256 || height > 256 || compression != 0)
    return false;
  if (bits != 1 && bits != 4 && bits != 8) return false;
  // A count of 0 means a full palette, 16 colours at 4 bits.
  if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
  const BYTE* palette = img + headerSize;
  const BYTE* xorRows = palette + 4 * colours;
  const int xorStride = RowBytes(width, bits);
  const BYTE* andRows = xorRows + xorStride * height;
  const int andStride = RowBytes(width, 1);
  // A 32 x 32 image at 4 bits with a 40-byte header needs 40 + 64 + 512 + 128 = 744 bytes.
  if (static_cast<std::size_t>(andRows + andStride * height - img) > best->size) return false;
  for (int y = 0; y < size; ++y) {
    const int sy = height - 1 - y * height / size;  // rows are stored bottom-up
    const BYTE* xorRow = xorRows + sy * xorStride;
    const BYTE* andRow = andRows + sy * andStride;
    for (int x = 0; x < size; ++x) {
      const int sx = x * width / size;
      const int bit = sx * bits;
      // Leftmost pixels sit in the high bits: at 4 bits, sx = 2 reads byte 1 shifted by 4, and sx
      // = 3 the same byte shifted by 0.
      const unsigned index = (xorRow[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      const BYTE* c = palette + 4 * (index < colours ? index : 0);
      out[y * size + x] = RGB(c[2], c[1], c[0]);
      // A set mask bit means transparent. out gets a colour there too, so callers must consult
      // opaque.
      opaque[y * size + x] = ((andRow[sx / 8] >> (7 - sx % 8)) & 1) ? 0 : 1;
    }
  }
  return true;
}
