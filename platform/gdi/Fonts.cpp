// Fonts.cpp: LoadFonts finds the device's face through fontconfig and
// renders every font's glyphs with FreeType into static storage, then lets
// FreeType go; the fonts are only read afterwards.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>

#include "platform/gdi/Fonts.h"
#include "platform/gdi/Surface.h"

namespace gdi {
namespace {

Font fonts[fontCount];
constexpr int glyphStoreBytes = 2 * 1024 * 1024;
BYTE glyphStore[glyphStoreBytes];
int glyphStoreUsed = 0;
bool fontsLoaded = false;

constexpr const char* faceFamily = "DejaVu Sans";

void Fail(char* error, int capacity, const char* text) {
  if (error != nullptr && capacity > 0) std::snprintf(error, static_cast<std::size_t>(capacity), "%s", text);
}

bool HasFamily(FcPattern* pattern) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(family), faceFamily) == 0) return true;
  }
  return false;
}

// The file of the face at a weight; false when fontconfig offers no face of
// the family. *exact says whether the weight matched.
bool FindFace(FcConfig* config, int weight, char* path, int capacity, int* index, bool* exact) {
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
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        std::strlen(reinterpret_cast<const char*>(file)) < static_cast<std::size_t>(capacity)) {
      std::strcpy(path, reinterpret_cast<const char*>(file));
      if (FcPatternGetInteger(found, FC_INDEX, 0, index) != FcResultMatch) *index = 0;
      if (FcPatternGetInteger(found, FC_WEIGHT, 0, &foundWeight) != FcResultMatch) foundWeight = FC_WEIGHT_REGULAR;
      *exact = weight >= FC_WEIGHT_BOLD ? foundWeight >= FC_WEIGHT_BOLD : foundWeight < FC_WEIGHT_DEMIBOLD;
      ok = true;
    }
  }
  if (found != nullptr) FcPatternDestroy(found);
  return ok;
}

unsigned CodeOfSlot(int slot) { return slot < 95 ? static_cast<unsigned>(32 + slot) : static_cast<unsigned>(160 + slot - 95); }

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

bool RenderFont(FT_Face face, bool embolden, int cell, Font* font) {
  int ascent = 0;
  if (!SetCellHeight(face, cell, &ascent)) return false;
  *font = Font{};
  font->height = cell;
  font->ascent = ascent;
  font->descent = cell - ascent;
  for (int slot = 0; slot < glyphCount; ++slot) {
    Glyph& g = font->glyphs[slot];
    g = Glyph{};
    g.offset = glyphStoreUsed;
    // Hinted to whole pixels and drawn without grey edges: the crisp text of
    // a small handheld screen.
    if (FT_Load_Char(face, CodeOfSlot(slot), FT_LOAD_TARGET_MONO) != 0) continue;  // an empty glyph
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) continue;
    const FT_Bitmap& b = face->glyph->bitmap;
    const int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
    if (glyphStoreUsed + w * h > glyphStoreBytes) return false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        glyphStore[glyphStoreUsed + y * w + x] = (b.buffer[y * b.pitch + x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
    glyphStoreUsed += w * h;
    g.left = static_cast<short>(face->glyph->bitmap_left);
    g.top = static_cast<short>(face->glyph->bitmap_top);
    g.width = static_cast<short>(w);
    g.height = static_cast<short>(h);
    g.advance = static_cast<short>((face->glyph->advance.x + 32) >> 6);
  }
  font->aveCharWidth = font->glyphs[GlyphSlot('x')].advance;
  font->loaded = true;
  return true;
}

}  // namespace

int PickFont(int height, bool bold) {
  if (height == 0) height = fontHeights[dialogHeightSlot];
  int best = 0;
  for (int i = 1; i < fontHeightCount; ++i) {
    const int di = fontHeights[i] > height ? fontHeights[i] - height : height - fontHeights[i];
    const int db = fontHeights[best] > height ? fontHeights[best] - height : height - fontHeights[best];
    if (di < db) best = i;
  }
  return FontIndex(best, bold);
}

const Font* FontAt(int index) {
  if (index < 0 || index >= fontCount || !fonts[index].loaded) return nullptr;
  return &fonts[index];
}

const BYTE* Coverage(const Glyph& glyph) { return glyphStore + glyph.offset; }

bool LoadFonts(char* error, int errorCapacity) {
  if (fontsLoaded) return true;
  const char* missing = "no font face found: install the Debian package fonts-dejavu-core";
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    Fail(error, errorCapacity, missing);
    return false;
  }
  char regularPath[1024], boldPath[1024];
  int regularIndex = 0, boldIndex = 0;
  bool regularExact = false, boldExact = false;
  const bool haveRegular = FindFace(config, FC_WEIGHT_REGULAR, regularPath, sizeof regularPath, &regularIndex, &regularExact);
  const bool haveBold = haveRegular && FindFace(config, FC_WEIGHT_BOLD, boldPath, sizeof boldPath, &boldIndex, &boldExact);
  FcConfigDestroy(config);
  if (!haveRegular) {
    Fail(error, errorCapacity, missing);
    return false;
  }
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Fail(error, errorCapacity, "the font renderer (FreeType) could not start");
    return false;
  }
  FT_Face regular = nullptr, bold = nullptr;
  bool ok = FT_New_Face(library, regularPath, regularIndex, &regular) == 0;
  // Without a bold face of its own the regular one is emboldened.
  const bool boldOwn = ok && haveBold && boldExact && FT_New_Face(library, boldPath, boldIndex, &bold) == 0;
  glyphStoreUsed = 0;
  for (int i = 0; ok && i < fontHeightCount; ++i) {
    ok = RenderFont(regular, false, fontHeights[i], &fonts[FontIndex(i, false)]) &&
         RenderFont(boldOwn ? bold : regular, !boldOwn, fontHeights[i], &fonts[FontIndex(i, true)]);
  }
  if (bold != nullptr) FT_Done_Face(bold);
  if (regular != nullptr) FT_Done_Face(regular);
  FT_Done_FreeType(library);
  if (!ok) {
    for (Font& f : fonts) f.loaded = false;
    Fail(error, errorCapacity, "the font face could not be rendered: reinstall the Debian package fonts-dejavu-core");
    return false;
  }
  fontsLoaded = true;
  return true;
}

}  // namespace gdi
