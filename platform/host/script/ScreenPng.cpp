// ScreenPng.cpp: the device screen as a PNG file (8-bit RGB), for script
// shots and the headless host's screenshot.
#include <png.h>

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
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = DeviceScreenWidth;
  image.height = DeviceScreenHeight;
  image.format = PNG_FORMAT_RGB;
  bool ok = png_image_write_to_file(&image, path, 0, rgb, DeviceScreenWidth * 3, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace host
