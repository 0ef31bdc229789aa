// WebPalette.cpp: the page's palette setting (page/palette.js) and what the
// module tells the page it used, so that the chrome's choice shows it.
#include "platform/host/web/WebPalette.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/host/names/HostNames.h"
#include "platform/host/palette/Palettes.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/web/WebPage.h"

extern "C" {
// The loose == null also catches undefined. The length returned is that of the whole value, even
// when out holds only its beginning, which is how the caller notices a cut name.
EM_JS(int, kelvor_page_palette_setting, (char* out, int capacity), {
  var value = Module.page.paletteSetting ? Module.page.paletteSetting() : null;
  if (value == null) return -1;  // none, or not set up
  stringToUTF8(value, out, capacity);
  return lengthBytesUTF8(value);
});
EM_JS(void, kelvor_page_palette_used, (const char* name), {
  if (Module.page.paletteUsed) Module.page.paletteUsed(UTF8ToString(name));
});
}

namespace web {

void UsePagePalette() {
  char name[64];
  int length = kelvor_page_palette_setting(name, sizeof name);
  const host::Palette* palette = nullptr;
  if (length >= 0) {
    // A name of 63 bytes fits with its terminator; from 64 on it was cut, and is not looked up,
    // since its beginning alone could match a registered palette.
    palette = length < static_cast<int>(sizeof name) ? host::FindPalette(name) : nullptr;
    if (!palette) {
      char shown[256];
      host::EscapeText(name, shown, sizeof shown);
      std::fprintf(stderr, "%s: palette '%s%s' is not a palette (%s); the default palette is used\n",
                   hostnames::programName, shown, length < static_cast<int>(sizeof name) ? "" : "...",
                   host::PaletteNames());
      PageRefuseSetting("palette");
    }
  }
  // Reached with no setting as well as with a refused one. The result may still be null, and then
  // the page is told of no palette.
  if (!palette) palette = host::DefaultPalette();
  host::UsePalette(palette);
  if (palette) kelvor_page_palette_used(palette->name);
}

}  // namespace web
