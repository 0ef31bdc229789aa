// SdlLibrary.cpp: the SDL2 calls of the desktop host, defined here as
// forwarders to the library opened by LoadSdl, so that the program is not
// linked against SDL2. A new SDL call in the host needs one line in the
// table below (the link fails until it has one).
#include "platform/host/desktop/SdlLibrary.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

// Each call: its result, name, parameters and the arguments passed on.
#define SDL_CALLS(X)                                                                                               \
  X(SDL_TimerID, SDL_AddTimer, (Uint32 interval, SDL_TimerCallback callback, void* param),                         \
    (interval, callback, param))                                                                                   \
  X(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled))                                                          \
  X(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), \
    (flags, width, height, depth, format))                                                                         \
  X(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,                                                              \
    (void* pixels, int width, int height, int depth, int pitch, Uint32 format),                                    \
    (pixels, width, height, depth, pitch, format))                                                                 \
  X(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),                  \
    (title, x, y, w, h, flags))                                                                                    \
  X(void, SDL_DestroyWindow, (SDL_Window * window), (window))                                                      \
  X(void, SDL_FreeSurface, (SDL_Surface * surface), (surface))                                                     \
  X(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect))                     \
  X(const char*, SDL_GetError, (void), ())                                                                         \
  X(Uint32, SDL_GetTicks, (void), ())                                                                              \
  X(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))                                                   \
  X(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))                                \
  X(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))                                           \
  X(int, SDL_Init, (Uint32 flags), (flags))                                                                        \
  X(int, SDL_LockSurface, (SDL_Surface * surface), (surface))                                                      \
  X(int, SDL_PollEvent, (SDL_Event * event), (event))                                                              \
  X(int, SDL_PushEvent, (SDL_Event * event), (event))                                                              \
  X(void, SDL_Quit, (void), ())                                                                                    \
  X(void, SDL_RaiseWindow, (SDL_Window * window), (window))                                                        \
  X(Uint32, SDL_RegisterEvents, (int count), (count))                                                              \
  X(void, SDL_RestoreWindow, (SDL_Window * window), (window))                                                      \
  X(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))                                   \
  X(void, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface * icon), (window, icon))                            \
  X(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int w, int h), (window, w, h))                           \
  X(void, SDL_SetWindowTitle, (SDL_Window * window, const char* title), (window, title))                           \
  X(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))                                                   \
  X(int, SDL_UpdateWindowSurface, (SDL_Window * window), (window))                                                 \
  X(int, SDL_UpperBlit, (SDL_Surface * src, const SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect),         \
    (src, srcRect, dst, dstRect))                                                                                  \
  X(int, SDL_WaitEvent, (SDL_Event * event), (event))                                                              \
  X(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))

namespace {

// The library's entry points, typed as SDL's header declares them.
struct Calls {
// Each member takes its type from SDL.h through decltype, so the table cannot drift from the
// header. The row for SDL_Init becomes a pointer member also called SDL_Init; the leading :: makes
// decltype look up the global function instead of the member being declared.
#define SDL_POINTER(result, name, parameters, arguments) decltype(&::name) name;
  SDL_CALLS(SDL_POINTER)
#undef SDL_POINTER
};
// All pointers are null until LoadSdl succeeds, and the forwarders call through them without a
// check. LoadSdl must therefore have returned true before the first SDL call, which is why
// RunDesktop loads before it sets its hints.
Calls calls;
// Plain variable without a lock: RunDesktop loads the library before it starts the peer listener
// and the minute timer, whose threads push events through this table.
bool loaded = false;

}  // namespace

// The forwarders keep the header's C linkage: a parameter list that differs
// from SDL's declaration is a compile error, not a silent overload.
extern "C" {
// Parameters and arguments arrive with their own parentheses, which keeps their commas from
// splitting the macro's arguments. The same pattern serves rows with a void result, since C++ lets
// a void function return a void expression.
#define SDL_FORWARDER(result, name, parameters, arguments) \
  result name parameters { return calls.name arguments; }
// Names that SDL.h defines as macros need the function behind them in the table: SDL_BlitSurface
// in the host expands to SDL_UpperBlit, so that is the row.
SDL_CALLS(SDL_FORWARDER)
#undef SDL_FORWARDER
}

namespace host {

// All or nothing: error is written only on failure, and a failed call leaves calls and loaded as
// they were, so a later call starts afresh.
bool LoadSdl(const char* libraryName, char* error, int errorCapacity) {
  // Once a library is bound, a further call succeeds without looking at libraryName.
  if (loaded) return true;
  // RTLD_NOW makes a library with unresolved functions fail here, where it can be reported, and
  // not at some later call. RTLD_LOCAL keeps its symbols out of the global scope, where the
  // forwarders have the same names.
  void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror clears its message once read, so it is called a single time. A text longer than the
    // buffer is cut and still terminated.
    std::snprintf(error, static_cast<std::size_t>(errorCapacity), "%s", dlerror());
    return false;
  }
  // Filled apart from calls, so that the forwarders do not see a half-bound table.
  Calls found{};
  const char* missing = nullptr;
// Looking up through the library's handle finds SDL's own function, not the forwarder of the same
// name, which would call itself. Only the first missing name is kept: without SDL_GetTicks and
// SDL_Init, the error names SDL_GetTicks, the earlier row.
#define SDL_BIND(result, name, parameters, arguments)                      \
  found.name = reinterpret_cast<decltype(found.name)>(dlsym(library, #name)); \
  if (found.name == nullptr && missing == nullptr) missing = #name;
  SDL_CALLS(SDL_BIND)
#undef SDL_BIND
  if (missing != nullptr) {
    std::snprintf(error, static_cast<std::size_t>(errorCapacity), "%s has no %s", libraryName, missing);
    // The pointers in found die with this return, so nothing still refers to the library.
    dlclose(library);
    return false;
  }
  // The handle is deliberately left open from here on: closing it could unmap the code these
  // pointers lead to.
  calls = found;
  loaded = true;
  return true;
}

}  // namespace host
