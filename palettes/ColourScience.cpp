// ColourScience.cpp: the formulas behind ColourScience.h, in double
// precision, each as its source gives it.
#include "palettes/ColourScience.h"

#include <cmath>

namespace colours {

namespace {

// Measures how far apart two 8-bit sRGB colours look. Difference is the whole path: each colour
// goes through ToLinear, Simulate and ToLab, and DeltaE2000 compares the two results. The order
// matters, since the vision matrices and ToXyz work on linear light, not on stored channel values.
// Nothing is kept between calls, so a result depends on the arguments alone.
constexpr double Pi = 3.14159265358979323846;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr double Protan[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double Deutan[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr double Tritan[3][3] = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

// sRGB primaries to CIE XYZ, and the D65 white.
constexpr double ToXyz[3][3] = {
    {0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}};
constexpr double WhiteX = 0.95047, WhiteY = 1.0, WhiteZ = 1.08883;

double Clamp(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The rows of the three vision matrices each sum to 1 within rounding, so greys come through
// unchanged. Strong colours can leave the range: full red under Protan gives blue -0.003882, which
// Clamp makes 0.
Linear Apply(const double (&m)[3][3], Linear c) {
  return Linear{Clamp(m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b),
                Clamp(m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b),
                Clamp(m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b)};
}

// The cube root and the straight line meet at t = (6/29)^3, where both give 6/29. At t = 0 the
// line gives 4/29, which makes L exactly what black needs: 116 * 4/29 - 16 = 0.
double LabF(double t) {
  constexpr double Delta = 6.0 / 29.0;
  return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3.0 * Delta * Delta) + 4.0 / 29.0;
}

double Degrees(double radians) { return radians * 180.0 / Pi; }
double Radians(double degrees) { return degrees * Pi / 180.0; }

// The hue angle in degrees, 0..360; 0 for a neutral colour.
double Hue(double b, double a) {
  // Tested apart because atan2 heeds the sign of a zero: with a = -0.0 it would answer 180
  // degrees.
  if (a == 0.0 && b == 0.0) return 0.0;
  double h = Degrees(std::atan2(b, a));
  // atan2 answers -180..180, so -90 becomes 270.
  return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

const char* VisionName(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Greyscale: return "greyscale";
  }
  return "";
}

double SrgbToLinear(int channel) {
  double c = channel / 255.0;
  // Channel 10 (0.0392) still takes the straight segment, channel 11 (0.0431) the power curve.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear ToLinear(Rgb8 colour) { return Linear{SrgbToLinear(colour.r), SrgbToLinear(colour.g), SrgbToLinear(colour.b)}; }

Linear Simulate(Vision vision, Linear colour) {
  switch (vision) {
    case Vision::Normal: return colour;
    case Vision::Protanopia: return Apply(Protan, colour);
    case Vision::Deuteranopia: return Apply(Deutan, colour);
    case Vision::Tritanopia: return Apply(Tritan, colour);
    case Vision::Greyscale: {
      // The Y row of ToXyz is the luminance. Its weights sum to 1, so a grey keeps its value.
      double y = ToXyz[1][0] * colour.r + ToXyz[1][1] * colour.g + ToXyz[1][2] * colour.b;
      return Linear{y, y, y};
    }
  }
  return colour;
}

Lab ToLab(Linear c) {
  double x = ToXyz[0][0] * c.r + ToXyz[0][1] * c.g + ToXyz[0][2] * c.b;
  double y = ToXyz[1][0] * c.r + ToXyz[1][1] * c.g + ToXyz[1][2] * c.b;
  double z = ToXyz[2][0] * c.r + ToXyz[2][1] * c.g + ToXyz[2][2] * c.b;
  // Dividing by the white puts full white at 1 on all three axes, hence L = 100 and a = b = 0
  // within rounding.
  double fx = LabF(x / WhiteX), fy = LabF(y / WhiteY), fz = LabF(z / WhiteZ);
  return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula:
// implementation notes, supplementary test data, and mathematical
// observations" (2005), equations 1 to 21, with kL = kC = kH = 1.
double DeltaE2000(const Lab& one, const Lab& two) {
  const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
  const double cMean = (c1 + c2) / 2.0;
  const double c7 = std::pow(cMean, 7.0);
  // Close to 0.5 for weak chroma and to 0 for strong, so a is stretched by up to half near the
  // greys. Chroma and hue below use the stretched a.
  const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * one.a, a2 = (1.0 + g) * two.a;
  const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
  const double hp1 = Hue(one.b, a1), hp2 = Hue(two.b, a2);

  const double dL = two.L - one.L;
  const double dC = cp2 - cp1;
  double dh = 0.0;
  if (cp1 * cp2 != 0.0) {
    dh = hp2 - hp1;
    // Takes the short way round the circle: hues 350 and 10 give -340, then 20.
    if (dh > 180.0) dh -= 360.0;
    else if (dh < -180.0) dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

  const double lMean = (one.L + two.L) / 2.0;
  const double cpMean = (cp1 + cp2) / 2.0;
  // This sum stands when either colour is neutral: the neutral one's hue is 0, so the sum is the
  // other's hue.
  double hMean = hp1 + hp2;
  if (cp1 * cp2 != 0.0) {
    // The mean also has to lie on the short arc: 300 and 20 give (320 + 360) / 2 = 340, and 350
    // and 10 give 0, where a plain mean would give 180.
    if (std::fabs(hp1 - hp2) <= 180.0) hMean = (hp1 + hp2) / 2.0;
    else if (hp1 + hp2 < 360.0) hMean = (hp1 + hp2 + 360.0) / 2.0;
    else hMean = (hp1 + hp2 - 360.0) / 2.0;
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                   0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
  // A bump of 30 degrees at mean hue 275, fading on both sides; through rt it ties chroma and hue
  // differences together among the blues.
  const double dTheta = 30.0 * std::exp(-((hMean - 275.0) / 25.0) * ((hMean - 275.0) / 25.0));
  const double cp7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
  const double l50 = (lMean - 50.0) * (lMean - 50.0);
  const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
  const double sc = 1.0 + 0.045 * cpMean;
  const double sh = 1.0 + 0.015 * cpMean * t;
  const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
  const double l = dL / sl, c = dC / sc, h = dH / sh;
  // The rt term may be negative, but rt stays within 2 * sin(60 degrees), about 1.73, of zero.
  // Below 2 it cannot outweigh c * c + h * h, so the root's argument is not negative.
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double Difference(Vision vision, Rgb8 first, Rgb8 second) {
  return DeltaE2000(ToLab(Simulate(vision, ToLinear(first))), ToLab(Simulate(vision, ToLinear(second))));
}

}  // namespace colours
