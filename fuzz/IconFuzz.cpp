// IconFuzz.cpp: an icon group and its images on any bytes: LoadIconW and
// DecodeIconImage decode at any size or refuse, never reading past an image
// or writing past the pixels asked for.
// Input: BYTE size (1..64), BYTE image count, then for the group and each
// image a WORD length and the bytes; images are RT_ICON 1, 2, ...
#include <vector>

#include "fuzz/FuzzInput.h"

namespace {
constexpr unsigned GroupId = 113;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  int pixels = static_cast<int>(in.Byte() % 64) + 1;
  int images = static_cast<int>(in.Byte() % 8);
  fuzz::Module module;
  std::size_t length;
  const std::uint8_t* group = in.Take(in.Word(), &length);
  module.Add(RT_GROUP_ICON, GroupId, group, length);
  for (int i = 1; i <= images; ++i) {
    const std::uint8_t* image = in.Take(in.Word(), &length);
    module.Add(RT_ICON, static_cast<unsigned>(i), image, length);
  }
  HICON icon = LoadIconW(module.Instance(), MAKEINTRESOURCE(GroupId));
  if (!icon) return 0;
  // Exactly the pixels asked for, so a write past them is caught.
  std::vector<DWORD> out(static_cast<std::size_t>(pixels) * pixels);
  std::vector<BYTE> opaque(out.size());
  if (!DecodeIconImage(icon, pixels, out.data(), opaque.data())) return 0;
  for (BYTE o : opaque)
    if (o > 1) fuzz::Broken("mask value other than 0 or 1");
  return 0;
}
