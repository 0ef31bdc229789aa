// PeerWire.cpp: reading, writing and answering the peer protocol's lines.
#include "platform/host/peer/PeerWire.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Device.h"

namespace peerwire {

// The kernel records these credentials for the connected socket, so the user id does not depend on
// anything the peer sends. A failed query counts as another user.
bool SameUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return size == sizeof credentials && credentials.uid == getuid();
}

void SetTimeouts(int fd, int milliseconds) {
  // Splits milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 us.
  timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// Takes one byte per recv, so nothing after the newline is consumed. The newline itself is not
// stored.
bool ReadLine(int fd, char* line, int capacity) {
  int length = 0;
  for (;;) {
    char c;
    ssize_t got = recv(fd, &c, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    // End of stream, an expired timeout and other errors all end here; a line without its newline
    // is not accepted.
    if (got != 1) return false;
    if (c == '\n') break;
    // Keeps one place for the terminator: a capacity of 16 takes at most 15 characters.
    if (length + 1 >= capacity) return false;
    line[length++] = c;
  }
  line[length] = 0;
  return true;
}

bool WriteLine(int fd, const char* line) {
  // The extra byte is for the newline, so the longest text that fits a LineCapacity buffer can
  // still be sent.
  char buffer[LineCapacity + 1];
  int length = std::snprintf(buffer, sizeof buffer, "%s\n", line);
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) return false;
  int sent = 0;
  while (sent < length) {
    // MSG_NOSIGNAL turns a peer that has closed into an error return; otherwise SIGPIPE could end
    // the process.
    ssize_t n = send(fd, buffer + sent, length - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<int>(n);
  }
  return true;
}

// Each character becomes six hex digits, so spaces and newlines in a title cannot break the line
// apart. "Hi" is appended as " s000048000069", an empty text as " s" and null as " -". After
// false, out may hold part of the field.
bool AppendText(char* out, int capacity, LPCWSTR text) {
  int length = static_cast<int>(std::strlen(out));
  auto put = [&](const char* piece) {
    int n = std::snprintf(out + length, capacity - length, "%s", piece);
    if (n < 0 || n >= capacity - length) return false;
    length += n;
    return true;
  };
  if (!text) return put(" -");
  if (!put(" s")) return false;
  for (int i = 0; text[i]; i++) {
    if (i >= TextCapacity - 1) return false;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06x", static_cast<unsigned>(text[i]) & 0xFFFFFFu);
    if (!put(digits)) return false;
  }
  return true;
}

// Reads one field at *cursor into text (or null); false when malformed.
static bool TakeText(const char** cursor, WCHAR* text, bool* isNull) {
  const char* p = *cursor;
  if (*p != ' ') return false;
  p++;
  if (*p == '-') {
    *isNull = true;
    *cursor = p + 1;
    return true;
  }
  if (*p != 's') return false;
  p++;
  int count = 0;
  while (*p && *p != ' ') {
    char digits[7] = {};
    for (int i = 0; i < 6; i++) {
      // Checked digit by digit, so a short last group never reads past the terminator.
      if (!p[i] || p[i] == ' ') return false;
      digits[i] = p[i];
    }
    char* end;
    unsigned long value = std::strtoul(digits, &end, 16);
    // A zero would end the text early, so it is refused.
    if (*end || value == 0 || count >= TextCapacity - 1) return false;
    text[count++] = static_cast<WCHAR>(value);
    p += 6;
  }
  text[count] = 0;
  *isNull = false;
  *cursor = p;
  return true;
}

void Answer(const char* request, char* answer, int capacity) {
  // Stays the answer for unknown or malformed requests. FindWindowThroughPeer reads it as 0,
  // because parsing stops at the first "r".
  std::snprintf(answer, capacity, "error");
  if (std::strcmp(request, "ping") == 0) {
    std::snprintf(answer, capacity, "pong");
  } else if (std::strncmp(request, "find", 4) == 0) {
    static WCHAR className[TextCapacity], title[TextCapacity];
    bool classNull = false, titleNull = false;
    const char* cursor = request + 4;
    if (!TakeText(&cursor, className, &classNull) || !TakeText(&cursor, title, &titleNull) || *cursor) return;
    DWORD window = device::FindWindowForPeer(classNull ? nullptr : className, titleNull ? nullptr : title);
    std::snprintf(answer, capacity, "%lx", static_cast<unsigned long>(window));
  } else if (std::strncmp(request, "fore ", 5) == 0) {
    char* end;
    unsigned long window = std::strtoul(request + 5, &end, 16);
    // Refuses trailing characters and also an empty number, for which strtoul would give 0.
    if (*end || end == request + 5) return;
    bool done = device::SetForegroundForPeer(static_cast<DWORD>(window));
    std::snprintf(answer, capacity, "%d", done ? 1 : 0);
  }
}

}  // namespace peerwire
