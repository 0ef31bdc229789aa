// Output.h: how both tools speak: every message is one line on stderr that
// starts with the tool's name, with what it quotes from outside escaped;
// what goes to stdout is checked to the last byte, so that output lost to a
// full disk or a closed pipe ends the run with a line and status 1.
#pragma once

#include <cstddef>

namespace cli {

// Prints "tool: " (host::ToolName) and the formatted text as one escaped
// line on stderr.
[[gnu::format(printf, 1, 2)]] void Say(const char* format, ...);

// At exit, stdout is flushed and closed and any error on it reported as
// "tool: cannot write the output: REASON", and the run ends with status 1
// in place of its own. Called at the start of main, before any other exit
// handler is registered (the check runs after them, and ends the process).
void CheckOutputAtExit();

// Flushes stdout now (a long run shows its lines as they come); false when
// it fails, and the reason is kept for the check at exit.
bool FlushOutput();

// Writes text to fd whole. On failure errno says why; a regular file is cut
// back to where it was, so that it never ends in part of the text.
bool WriteWhole(int fd, const char* text, std::size_t length);

}  // namespace cli
