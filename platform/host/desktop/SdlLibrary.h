// SdlLibrary.h: SDL2 opened at run time. The desktop host is the only part
// of the program that needs SDL2, so the library (and the few dozen it
// brings in) is loaded when a desktop window is wanted, never by a headless
// run.
#pragma once

namespace host {

// The Debian runtime package's library name.
constexpr const char* sdlLibraryName = "libSDL2-2.0.so.0";

// Called by the desktop host before its first SDL call (and by tests with
// another name): opens the library and binds every SDL call the host makes.
// False with a one-line reason in error when the library cannot be opened
// or lacks one of them. A second call after success does nothing.
bool LoadSdl(const char* libraryName, char* error, int errorCapacity);

}  // namespace host
