// KeyNames.h: the script language's names for the keys that are not a
// letter or a digit: every other key the desktop host passes to the device.
// Shared by the script reader and the --record writer.
#pragma once

#include "platform/Window.h"

namespace host {

struct KeyName {
  const char* name;
  int key;  // virtual key
};

inline constexpr KeyName keyNames[] = {
    {"escape", VK_ESCAPE}, {"return", VK_RETURN}, {"space", VK_SPACE}, {"tab", VK_TAB},   {"backspace", VK_BACK},
    {"left", VK_LEFT},     {"up", VK_UP},         {"right", VK_RIGHT}, {"down", VK_DOWN},
};

}  // namespace host
