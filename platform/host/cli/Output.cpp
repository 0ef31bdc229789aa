// Output.cpp: the tools' messages, escaped by the host's error-line printer,
// and the checks on what they write.
#include "platform/host/cli/Output.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/script/ErrorLine.h"

namespace cli {

namespace {

int outputError = 0;  // the first failed flush's errno

void CloseOutput() {
  // Every step runs: an earlier write may have failed, and a close may
  // report what the flush did not (NFS).
  int error = outputError;
  bool failed = std::ferror(stdout) != 0;
  bool pending = __fpending(stdout) != 0;
  if (std::fflush(stdout) != 0) {
    if (!error) error = errno;
    failed = true;
  }
  // A run started with stdout closed (>&-) that wrote nothing has lost
  // nothing: only then is the close's EBADF no failure.
  if (std::fclose(stdout) != 0 && (failed || pending || errno != EBADF)) {
    if (!failed) error = errno;
    failed = true;
  }
  if (!failed) return;
  // A write that failed inside a library's own flush leaves no reason.
  if (error) Say("cannot write the output: %s", std::strerror(error));
  else Say("cannot write the output");
  std::_Exit(1);
}

}  // namespace

void Say(const char* format, ...) {
  static char text[3 * PATH_MAX];  // room for a message naming two paths
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  host::PrintMessage(text);
}

bool FlushOutput() {
  if (std::fflush(stdout) == 0) return true;
  if (!outputError) outputError = errno;
  return false;
}

void CheckOutputAtExit() {
  static bool registered = false;
  if (!registered) registered = std::atexit(CloseOutput) == 0;
}

bool WriteWhole(int fd, const char* text, std::size_t length) {
  // Where the text begins, if it begins at the end of a regular file: the
  // length to cut the file back to when the text does not all go in.
  off_t cutBackTo = -1;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    int flags = fcntl(fd, F_GETFL);
    off_t at = lseek(fd, 0, SEEK_CUR);
    if ((flags >= 0 && (flags & O_APPEND)) || at == info.st_size) cutBackTo = info.st_size;
  }
  std::size_t done = 0;
  while (done < length) {
    ssize_t n = write(fd, text + done, length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    int error = n < 0 ? errno : EIO;
    if (done > 0 && cutBackTo >= 0 && ftruncate(fd, cutBackTo) == 0) lseek(fd, cutBackTo, SEEK_SET);
    errno = error;
    return false;
  }
  return true;
}

}  // namespace cli
