// Storage.h: the device's storage folder, where relative file names land,
// and the help viewer's settings. Set by the device's start-up.
#pragma once

namespace sys {
// The longest folder path the device keeps (the storage and the help folder).
constexpr int MaxFolderBytes = 1023;
// Called by device start-up. folder must exist; copied. False, and nothing
// kept, when it is longer than MaxFolderBytes.
bool SetStorageFolder(const char* folder);
const char* StorageFolder();
// Where help pages are installed, and whether help requests are only
// recorded (headless runs, tests) rather than opened.
// False, and nothing kept, when helpFolder is longer than MaxFolderBytes.
bool SetHelpViewer(const char* helpFolder, bool recordOnly);
// A host that shows help pages itself (page: a plain file name; anchor may
// be empty); null for the desktop's browser.
void SetHelpPageOpener(void (*open)(const char* page, const char* anchor));
int HelpRequestCount();
const char* HelpRequest(int index);
}  // namespace sys
