// KeptPalette.h: the palette a desktop or headless run shows, from its
// --palette option or else the choice kept in the device's storage folder
// (the file "palette", one name a line), and the option's choice kept there
// for the next run.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/palette/Palettes.h"

namespace host {

// Before anything starts: false, with the line said, when --palette names
// no registered palette.
bool CheckPaletteOption(const Options& options);

// Sets the device's colours for a run on folder and keeps an explicit
// choice. A kept file that names no palette, or a choice that cannot be
// kept, is said in one line and the run goes on (with the default palette,
// or the chosen one for this run alone).
void ChoosePalette(const Options& options, const char* folder);

// A choice made while the device runs (the window's preferences): sets the
// device's colours to palette's and keeps it on folder as the option does.
// The device's windows are not repainted here; the caller does that. False,
// with the line said, when the choice could not be kept (it is used all the
// same, for this run alone).
bool ChangePalette(const Palette* palette, const char* folder);

}  // namespace host
