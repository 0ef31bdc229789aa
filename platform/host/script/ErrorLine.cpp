// ErrorLine.cpp: the name messages start with, and the printer of a whole
// message line.
#include <climits>
#include <cstdio>

#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"

namespace host {

namespace {
const char* toolName = nullptr;
}  // namespace

void SetToolName(const char* name) { toolName = name; }
const char* ToolName() { return toolName ? toolName : hostnames::programName; }

void PrintMessage(const char* text) {
  static char line[3 * PATH_MAX + 64];
  std::snprintf(line, sizeof line, "%s: %s", ToolName(), text);
  PrintErrorLine(line);
}

}  // namespace host
