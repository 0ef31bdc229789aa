// GtkModule.cpp: opens the desktop window's module, looked for where an
// installed program keeps it (its prefix's lib/kelvor, as found from the
// binary folder) and else beside the executable.
#include "platform/host/gtk/GtkModule.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace host {

const gtkwindow::Calls* LoadGtkWindow(char* error, int errorCapacity) {
  char exe[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) {
    std::snprintf(error, static_cast<size_t>(errorCapacity), "cannot find the executable's folder: %s",
                  std::strerror(errno));
    return nullptr;
  }
  exe[length] = '\0';
  std::string folder(exe, std::strrchr(exe, '/') - exe);
  void* module = nullptr;
  std::string reason;
  for (const std::string& path :
       {folder + "/" KELVOR_MODULE_FROM_BIN "/" + gtkModuleName, folder + "/" + gtkModuleName}) {
    if (access(path.c_str(), F_OK) != 0) continue;
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    if (reason.empty()) reason = dlerror();
  }
  if (!module) {
    std::snprintf(error, static_cast<size_t>(errorCapacity), "%s",
                  reason.empty() ? (std::string(gtkModuleName) + " is not installed").c_str() : reason.c_str());
    return nullptr;
  }
  auto entry = reinterpret_cast<gtkwindow::EntryFunction>(dlsym(module, gtkwindow::entryName));
  if (!entry) {
    std::snprintf(error, static_cast<size_t>(errorCapacity), "%s has no %s", gtkModuleName, gtkwindow::entryName);
    return nullptr;
  }
  return entry();
}

}  // namespace host
