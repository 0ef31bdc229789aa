// ErrorLine.h: the host's one-line error messages. Text from outside (file
// names, script words, captions, system reasons) is shown with its control
// characters and the bytes that are not UTF-8 escaped, so that a message is
// always one readable line.
#pragma once

namespace host {
// Copies text into out (capacity bytes, always terminated): tab, carriage
// return and line feed as \t \r \n, other control characters, DEL and bytes
// that are not well-formed UTF-8 as \xHH. Stops early when out is full.
void EscapeText(const char* text, char* out, int capacity);
// Prints text, escaped, and a line feed on stderr.
void PrintErrorLine(const char* text);

// The name every message starts with: the device's program name, unless a
// tool that runs the device for its own ends (kelvor-solve) names itself,
// once, at the start of its main.
void SetToolName(const char* name);
const char* ToolName();
// Prints "TOOL: " and text as one escaped line on stderr: a message about a
// script reads "TOOL: FILE:LINE: what".
void PrintMessage(const char* text);
}  // namespace host
