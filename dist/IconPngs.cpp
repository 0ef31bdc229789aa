// IconPngs.cpp: a build step, not part of the program: writes the program
// icon as the desktop's PNG icon files. The 16- and 32-pixel images come out
// of the program's own icon resource through the device's icon decoder;
// 48 is the 16-pixel image tripled and 64 the 32-pixel one doubled, pixel
// for pixel, and the icon's mask becomes the transparency.
//
//   icon_pngs FOLDER   writes FOLDER/16.png, 32.png, 48.png and 64.png
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Resource.h"
#include "resources/ResourceIds.h"

namespace {

struct Picture {
  int size;
  std::vector<DWORD> pixels;  // 0x00BBGGRR
  std::vector<BYTE> opaque;
};

bool Decode(HICON icon, int size, Picture* picture) {
  picture->size = size;
  picture->pixels.assign(size * size, 0);
  picture->opaque.assign(size * size, 0);
  return DecodeIconImage(icon, size, picture->pixels.data(), picture->opaque.data());
}

bool WritePng(const std::string& path, const Picture& picture, int factor) {
  const int size = picture.size * factor;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(size * 4);
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int i = (y / factor) * picture.size + x / factor;
        const DWORD p = picture.pixels[i];
        const bool shown = picture.opaque[i] != 0;
        // A transparent pixel keeps no colour, so equal icons give equal files.
        row[x * 4 + 0] = shown ? GetRValue(p) : 0;
        row[x * 4 + 1] = shown ? GetGValue(p) : 0;
        row[x * 4 + 2] = shown ? GetBValue(p) : 0;
        row[x * 4 + 3] = shown ? 255 : 0;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_pngs FOLDER\n");
    return 2;
  }
  HICON icon = LoadIconW(InstanceOf(moduleResources), MAKEINTRESOURCE(res::IDI_PROGRAM));
  Picture small, large;
  if (!icon || !Decode(icon, 16, &small) || !Decode(icon, 32, &large)) {
    std::fprintf(stderr, "icon_pngs: the program's icon %d has no 16- and 32-pixel images\n", res::IDI_PROGRAM);
    return 1;
  }
  const std::string folder = argv[1];
  const struct {
    const Picture* from;
    int factor;
  } outputs[] = {{&small, 1}, {&large, 1}, {&small, 3}, {&large, 2}};
  for (const auto& o : outputs) {
    const std::string path = folder + "/" + std::to_string(o.from->size * o.factor) + ".png";
    if (!WritePng(path, *o.from, o.factor)) {
      std::fprintf(stderr, "icon_pngs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
