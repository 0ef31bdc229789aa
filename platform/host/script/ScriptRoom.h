// ScriptRoom.h: whether text written to a file leaves it a script the host
// can still read: a script of more than MaxScriptBytes is refused unread,
// so a tool that appends lines to a script stops short of that size rather
// than leave a file that no longer plays.
#pragma once

namespace host {

// True when writing bytes more to the file open at fd keeps it within
// MaxScriptBytes; the size it would have goes to *size. Only a regular file
// has a size that counts (written at its end when opened for appending,
// else at its offset); a pipe or a terminal always has room. False with
// *size the would-be size when the file would grow past the limit.
bool ScriptFileHasRoom(int fd, unsigned long bytes, unsigned long* size);

}  // namespace host
