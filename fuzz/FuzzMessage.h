// FuzzMessage.h: the promise every refusal of a command-line reader keeps:
// the message starts with the tool's name and, printed escaped as the tools
// print it, is one readable line of valid UTF-8.
#pragma once

#include <cstring>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/ScriptSupport.h"

namespace fuzz {

inline void CheckMessage(const char* tool, const char* error) {
  std::string prefix = std::string(tool) + ": ";
  if (std::strncmp(error, prefix.c_str(), prefix.size()) != 0) Broken("error does not start with the tool's name");
  // An option may hold any bytes; the line printed is the escaped message.
  char shown[2048];
  host::EscapeText(error, shown, sizeof shown);
  if (!OneLine(shown)) Broken("the printed error is not one readable line");
  if (!host::ValidUtf8(shown)) Broken("the printed error is not valid UTF-8");
}

}  // namespace fuzz
