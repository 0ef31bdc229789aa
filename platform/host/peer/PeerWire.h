// PeerWire.h: the line protocol between two devices on one folder, and the
// socket helpers both ends share. Internal to platform/host/peer/.
//
//   ping                 -> pong
//   find CLASS TITLE     -> HEX window id (0: none)
//   fore HEX             -> 1 | 0
// A text field is "-" for a null pointer, else "s" and six hex digits a
// character (so an empty text is "s").
#pragma once

#include "platform/Base.h"

namespace peerwire {

constexpr int LineCapacity = 1024;
constexpr int TextCapacity = 128;

// The peer at the other end of a connected socket runs as this user.
bool SameUser(int fd);
void SetTimeouts(int fd, int milliseconds);
// Reads one line without its newline; false on end, time-out or overlong.
bool ReadLine(int fd, char* line, int capacity);
bool WriteLine(int fd, const char* line);

// Appends " " and the field for text to out; false when it does not fit.
bool AppendText(char* out, int capacity, LPCWSTR text);

// Answers one request line against this device's windows. Called on the
// thread that runs the device.
void Answer(const char* request, char* answer, int capacity);

}  // namespace peerwire
