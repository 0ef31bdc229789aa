// WebPalette.h: the page's palette: the name the page gives (its ?palette=
// setting, or the choice it keeps), looked up among the registered ones.
#pragma once

namespace web {

// Called by the web host before the program draws: sets the device's
// colours. A name that is no palette is said on stderr, the default palette
// is used, and "Start again" goes without the setting.
void UsePagePalette();

}  // namespace web
