// ScreenPng.cpp: the device screen as a PNG file (8-bit RGB), for script
// shots and the headless host's screenshot, and the check that a picture
// can be written before a run that ends in one begins.
#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "platform/Device.h"
#include "platform/host/script/Script.h"

namespace host {

namespace {
BYTE rgb[DeviceScreenWidth * DeviceScreenHeight * 3];
}

bool SaveScreenPng(const char* path) {
  const DWORD* screen = device::Screen();
  for (int i = 0; i < DeviceScreenWidth * DeviceScreenHeight; ++i) {
    DWORD pixel = screen[i];  // 0x00BBGGRR
    rgb[i * 3] = static_cast<BYTE>(pixel);
    rgb[i * 3 + 1] = static_cast<BYTE>(pixel >> 8);
    rgb[i * 3 + 2] = static_cast<BYTE>(pixel >> 16);
  }
  // Opened without waiting: a named pipe nobody reads would block the run
  // for ever. Once open, writes wait as usual.
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  FILE* file = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? fdopen(fd, "wb") : nullptr;
  if (!file) {
    int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = DeviceScreenWidth;
  image.height = DeviceScreenHeight;
  image.format = PNG_FORMAT_RGB;
  errno = 0;
  bool ok = png_image_write_to_stdio(&image, file, 0, rgb, DeviceScreenWidth * 3, nullptr) != 0;
  ok = std::fflush(file) == 0 && ok;
  int error = errno ? errno : EIO;
  // A picture cut short is no picture: remove it (only ever a plain file).
  struct stat info;
  bool plain = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
  ok = std::fclose(file) == 0 && ok;
  png_image_free(&image);
  if (!ok) {
    if (plain) unlink(path);
    errno = error;
  }
  return ok;
}

bool CanWriteFile(const char* path) {
  // Opened as the picture will be, but neither truncated nor left behind.
  int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
  bool made = fd >= 0;
  if (!made && errno == EEXIST) fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  if (made) unlink(path);
  return true;
}

}  // namespace host
