// FontGen.cpp: renders the device's fonts from DejaVu Sans with FreeType
// into the C++ source that the device compiles in as its glyph data, or
// checks that a committed copy of that source is what it renders.
//
//   fontgen OUT.cpp          write the glyph data
//   fontgen --check FILE     exit 0 when FILE holds exactly those bytes
//
// Exits 77 when fontconfig finds no DejaVu Sans face (regular and bold), so a
// test can tell "cannot render here" from "renders differently".
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi/Fonts.h"

namespace {

constexpr int cannotRender = 77;
constexpr const char* faceFamily = "DejaVu Sans";

bool HasFamily(FcPattern* pattern) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(family), faceFamily) == 0) return true;
  }
  return false;
}

struct Face {
  std::string path;
  int index = 0;
};

// The file of the family's face at a weight; false when fontconfig offers
// none of the family at that weight.
bool FindFace(FcConfig* config, int weight, Face* face) {
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceFamily));
  FcPatternAddInteger(want, FC_WEIGHT, weight);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(want, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, want, &result);
  FcPatternDestroy(want);
  bool ok = false;
  if (found != nullptr && HasFamily(found)) {
    FcChar8* file = nullptr;
    int foundWeight = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
      face->path = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(found, FC_INDEX, 0, &face->index) != FcResultMatch) face->index = 0;
      if (FcPatternGetInteger(found, FC_WEIGHT, 0, &foundWeight) != FcResultMatch) foundWeight = FC_WEIGHT_REGULAR;
      ok = weight >= FC_WEIGHT_BOLD ? foundWeight >= FC_WEIGHT_BOLD : foundWeight < FC_WEIGHT_DEMIBOLD;
    }
  }
  if (found != nullptr) FcPatternDestroy(found);
  return ok;
}

unsigned CodeOfSlot(int slot) {
  return slot < 95 ? static_cast<unsigned>(32 + slot) : static_cast<unsigned>(160 + slot - 95);
}

// The largest em size whose ascent and descent fit the cell height.
bool SetCellHeight(FT_Face face, int cell, int* ascent) {
  for (int em = cell; em > 1; --em) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return false;
    const int up = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int down = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    if (up + down <= cell) {
      *ascent = up;
      return true;
    }
  }
  return false;
}

void Append(std::string* out, const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  *out += line;
}

// A glyph's name in the data's comments.
std::string CharName(unsigned code) {
  char s[16];
  if (code >= 33 && code <= 126 && code != '\\' && code != '\'')
    std::snprintf(s, sizeof s, "'%c'", static_cast<char>(code));
  else std::snprintf(s, sizeof s, "U+%04X", code);
  return s;
}

struct Rendered {
  gdi::Glyph glyph;
  std::vector<unsigned char> bits;  // rows one after another, first pixel in the top bit
};

// One font's ascent and every glyph; false when FreeType fails.
bool RenderFont(FT_Face face, int cell, int* ascent, std::vector<Rendered>* glyphs) {
  if (!SetCellHeight(face, cell, ascent)) return false;
  glyphs->assign(gdi::glyphCount, Rendered{});
  for (int slot = 0; slot < gdi::glyphCount; ++slot) {
    Rendered& r = (*glyphs)[slot];
    r.glyph = gdi::Glyph{};
    // Hinted to whole pixels and drawn without grey edges: the crisp text of
    // a small handheld screen. A glyph FreeType cannot give stays empty.
    if (FT_Load_Char(face, CodeOfSlot(slot), FT_LOAD_TARGET_MONO) != 0) continue;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) continue;
    const FT_Bitmap& b = face->glyph->bitmap;
    const int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
    r.bits.assign(static_cast<std::size_t>(w * h + 7) / 8, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (b.buffer[y * b.pitch + x / 8] & (0x80 >> (x % 8))) {
          const int i = y * w + x;
          r.bits[static_cast<std::size_t>(i / 8)] |= static_cast<unsigned char>(0x80 >> (i % 8));
        }
    r.glyph.left = static_cast<short>(face->glyph->bitmap_left);
    r.glyph.top = static_cast<short>(face->glyph->bitmap_top);
    r.glyph.width = static_cast<short>(w);
    r.glyph.height = static_cast<short>(h);
    r.glyph.advance = static_cast<short>((face->glyph->advance.x + 32) >> 6);
  }
  return true;
}

// The whole generated source, or an empty string with a reason in *error.
std::string Generate(FT_Face regular, FT_Face bold, std::string* error) {
  std::string bitsText, fontsText;
  int offset = 0;
  // Each height regular, then bold: the table's order is FontIndex's.
  for (int heightSlot = 0; heightSlot < gdi::fontHeightCount; ++heightSlot)
    for (const bool isBold : {false, true}) {
      const int cell = gdi::fontHeights[heightSlot];
      int ascent = 0;
      std::vector<Rendered> glyphs;
      if (!RenderFont(isBold ? bold : regular, cell, &ascent, &glyphs)) {
        *error = "FreeType could not set a size of the face";
        return "";
      }
      const int aveCharWidth = glyphs[static_cast<std::size_t>(gdi::GlyphSlot('x'))].glyph.advance;
      Append(&fontsText, "    {%d, %d, %d, %d, {  // %d pixels, %s\n", cell, ascent, cell - ascent, aveCharWidth, cell,
             isBold ? "bold" : "regular");
      Append(&bitsText, "    // %d pixels, %s\n", cell, isBold ? "bold" : "regular");
      for (int slot = 0; slot < gdi::glyphCount; ++slot) {
        const Rendered& r = glyphs[static_cast<std::size_t>(slot)];
        const std::string name = CharName(CodeOfSlot(slot));
        Append(&fontsText, "        {%d, %d, %d, %d, %d, %d},  // %s\n", r.glyph.left, r.glyph.top, r.glyph.width,
               r.glyph.height, r.glyph.advance, offset, name.c_str());
        if (r.bits.empty()) continue;
        bitsText += "    ";
        for (unsigned char byte : r.bits) Append(&bitsText, "0x%02x,", byte);
        Append(&bitsText, "  // %s\n", name.c_str());
        offset += static_cast<int>(r.bits.size());
      }
      fontsText += "    }},\n";
    }
  std::string out;
  out += "// FontData.cpp: the device's glyphs, DejaVu Sans and DejaVu Sans Bold at\n";
  out += "// every cell height, hinted and drawn one bit a pixel. Generated by\n";
  out += "// tools/fontgen (the fontgen-update target); do not edit by hand.\n";
  out += "#include \"platform/gdi/Fonts.h\"\n\n";
  out += "namespace gdi {\n\n";
  Append(&out, "extern const BYTE glyphBits[%d] = {\n", offset);
  out += bitsText;
  out += "};\n\n";
  out += "extern const Font fontTable[fontCount] = {\n";
  out += fontsText;
  out += "};\n\n";
  out += "}  // namespace gdi\n";
  return out;
}

bool ReadFile(const char* path, std::string* text) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

// The first line where two texts differ, counting from 1.
int FirstDifferentLine(const std::string& a, const std::string& b) {
  int line = 1;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) return line;
    if (a[i] == '\n') ++line;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!check && argc != 2) {
    std::fprintf(stderr, "usage: fontgen OUT.cpp | fontgen --check FILE\n");
    return 2;
  }
  const char* path = argv[argc - 1];

  FcConfig* config = FcInitLoadConfigAndFonts();
  Face regularFace, boldFace;
  const bool found = config != nullptr && FindFace(config, FC_WEIGHT_REGULAR, &regularFace) &&
                     FindFace(config, FC_WEIGHT_BOLD, &boldFace);
  if (config != nullptr) FcConfigDestroy(config);
  if (!found) {
    std::fprintf(
        stderr,
        "fontgen: no DejaVu Sans face (regular and bold) found: install the Debian package fonts-dejavu-core\n");
    return cannotRender;
  }
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "fontgen: FreeType could not start\n");
    return 1;
  }
  FT_Face regular = nullptr, bold = nullptr;
  std::string error = "FreeType could not open " + regularFace.path;
  std::string text;
  if (FT_New_Face(library, regularFace.path.c_str(), regularFace.index, &regular) == 0) {
    error = "FreeType could not open " + boldFace.path;
    if (FT_New_Face(library, boldFace.path.c_str(), boldFace.index, &bold) == 0) text = Generate(regular, bold, &error);
  }
  if (bold != nullptr) FT_Done_Face(bold);
  if (regular != nullptr) FT_Done_Face(regular);
  FT_Done_FreeType(library);
  if (text.empty()) {
    std::fprintf(stderr, "fontgen: %s\n", error.c_str());
    return 1;
  }

  if (check) {
    std::string committed;
    if (!ReadFile(path, &committed)) {
      std::fprintf(stderr, "fontgen: cannot read %s\n", path);
      return 1;
    }
    if (committed != text) {
      std::fprintf(stderr, "%s:%d: differs from the glyphs rendered from %s and %s\n", path,
                   FirstDifferentLine(committed, text), regularFace.path.c_str(), boldFace.path.c_str());
      return 1;
    }
    return 0;
  }
  FILE* out = std::fopen(path, "wb");
  bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (out != nullptr && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", path);
    return 1;
  }
  return 0;
}
