// WindowSize.cpp: the window's size kept for the next start, one line
// "WIDTH HEIGHT" in kelvor/window-size of the XDG config folder. A file that
// cannot be read or holds anything else is passed over (the size then comes
// from the display); one that cannot be written is left as it was.
#include <cstdio>
#include <string>

#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

constexpr int Largest = 16384;

std::string Folder() { return std::string(g_get_user_config_dir()) + "/" + parts.folderName; }

}  // namespace

bool LoadWindowSize(int* width, int* height) {
  gchar* text = nullptr;
  if (!g_file_get_contents((Folder() + "/window-size").c_str(), &text, nullptr, nullptr)) return false;
  int w = 0, h = 0;
  char end = 0;
  const bool read = std::sscanf(text, "%d %d%c", &w, &h, &end) >= 2 && (end == 0 || end == '\n');
  g_free(text);
  if (!read || w < 1 || h < 1 || w > Largest || h > Largest) return false;
  *width = w;
  *height = h;
  return true;
}

void SaveWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  const std::string folder = Folder();
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return;
  char line[32];
  std::snprintf(line, sizeof line, "%d %d\n", width, height);
  // Written whole to a new file and renamed over the old one.
  g_file_set_contents((folder + "/window-size").c_str(), line, -1, nullptr);
}

}  // namespace gtkwindow
