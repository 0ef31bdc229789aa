// ColourScience.h: how far apart two screen colours look, for the palettes'
// checks: sRGB to linear light, simulated colour vision deficiencies (the
// matrices of Machado, Oliveira and Fernandes 2009 at severity 1), CIELAB
// under D65, and the CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
#pragma once

namespace colours {

// An 8-bit sRGB colour as the screen stores it.
struct Rgb8 {
  int r, g, b;
};

struct Linear {
  double r, g, b;
};

struct Lab {
  double L, a, b;
};

// How the colours are seen: with normal vision, with one of the three
// dichromacies, or as greys of the same luminance.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };
constexpr int VisionCount = 5;
constexpr Vision Visions[VisionCount] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                         Vision::Greyscale};
// "normal", "protanopia", "deuteranopia", "tritanopia", "greyscale".
const char* VisionName(Vision vision);

// One 8-bit sRGB channel in linear light, 0..1.
double SrgbToLinear(int channel);
Linear ToLinear(Rgb8 colour);
// The colour as vision sees it, in linear light (clamped to 0..1).
Linear Simulate(Vision vision, Linear colour);
// CIELAB of a linear sRGB colour, D65 white.
Lab ToLab(Linear colour);
double DeltaE2000(const Lab& first, const Lab& second);

// The CIEDE2000 difference of two screen colours as vision sees them.
double Difference(Vision vision, Rgb8 first, Rgb8 second);

// 0x00BBGGRR, the device's colour word, as a colour.
inline Rgb8 FromColourRef(unsigned long word) {
  return Rgb8{static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
              static_cast<int>((word >> 16) & 0xFF)};
}

}  // namespace colours
