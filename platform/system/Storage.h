// Storage.h: the device's storage folder, where relative file names land,
// and the help viewer's settings. Set by the device's start-up.
#pragma once

namespace sys {
// Called by device start-up. folder must exist; copied.
void SetStorageFolder(const char* folder);
const char* StorageFolder();
// Where help pages are installed, and whether help requests are only
// recorded (headless runs, tests) rather than opened.
void SetHelpViewer(const char* helpFolder, bool recordOnly);
// A host that shows help pages itself (page: a plain file name; anchor may
// be empty); null for the desktop's browser.
void SetHelpPageOpener(void (*open)(const char* page, const char* anchor));
int HelpRequestCount();
const char* HelpRequest(int index);
}  // namespace sys
