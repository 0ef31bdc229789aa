// IconFiles.cpp: a build step, not part of the program: writes the program
// icon as the desktop's icon files. The icon is the executable's own
// (LoadModuleIcon: its icon group of the lowest number, the rule of every
// tool that writes a program's icon out), decoded by the device's icon
// decoder; the icon's mask becomes the transparency.
// - PNGs: 16 and 32 are the icon's own images; 48 is the 16-pixel image
//   tripled, 64, 128 and 256 the 32-pixel one doubled, times four and times
//   eight, pixel for pixel.
// - kelvor.svg: the 32-pixel image with every pixel a unit square, one path
//   a colour, so that it stays sharp at any size.
//
//   icon_files FOLDER   writes FOLDER/16.png ... FOLDER/256.png and FOLDER/kelvor.svg
#include <png.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Resource.h"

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

// The picture as an SVG of size x size user units: "M x y h1 v1 h-1 z" for
// each opaque pixel, gathered into one path per colour in the order the
// colours first appear, rows top to bottom.
bool WriteSvg(const std::string& path, const Picture& picture) {
  std::vector<DWORD> order;
  std::map<DWORD, std::string> squares;
  for (int y = 0; y < picture.size; ++y)
    for (int x = 0; x < picture.size; ++x) {
      const int i = y * picture.size + x;
      if (!picture.opaque[i]) continue;
      const DWORD colour = picture.pixels[i] & 0xffffff;
      if (squares.find(colour) == squares.end()) order.push_back(colour);
      squares[colour] += "M" + std::to_string(x) + " " + std::to_string(y) + "h1v1h-1z";
    }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
               "shape-rendering=\"crispEdges\">\n",
               picture.size, picture.size, picture.size, picture.size);
  for (DWORD colour : order)
    std::fprintf(file, "<path fill=\"#%02x%02x%02x\" d=\"%s\"/>\n", GetRValue(colour), GetGValue(colour),
                 GetBValue(colour), squares[colour].c_str());
  std::fprintf(file, "</svg>\n");
  const bool written = !std::ferror(file);
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_files FOLDER\n");
    return 2;
  }
  HICON icon = LoadModuleIcon(InstanceOf(moduleResources));
  Picture small, large;
  if (!icon || !Decode(icon, 16, &small) || !Decode(icon, 32, &large)) {
    std::fprintf(stderr, "icon_files: the executable's icon has no 16- and 32-pixel images\n");
    return 1;
  }
  const std::string folder = argv[1];
  const struct {
    const Picture* from;
    int factor;
  } outputs[] = {{&small, 1}, {&large, 1}, {&small, 3}, {&large, 2}, {&large, 4}, {&large, 8}};
  for (const auto& o : outputs) {
    const std::string path = folder + "/" + std::to_string(o.from->size * o.factor) + ".png";
    if (!WritePng(path, *o.from, o.factor)) {
      std::fprintf(stderr, "icon_files: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!WriteSvg(folder + "/kelvor.svg", large)) {
    std::fprintf(stderr, "icon_files: cannot write %s/kelvor.svg\n", folder.c_str());
    return 1;
  }
  return 0;
}
