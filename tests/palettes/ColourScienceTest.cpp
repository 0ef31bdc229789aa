// ColourScienceTest.cpp: CIEDE2000 against the 34 published test pairs of
// Sharma, Wu and Dalal (2005), and the colour conversions at points whose
// values are known (white, red, and the program's own colours' closest pairs).
#include <gtest/gtest.h>

#include "palettes/ColourScience.h"

namespace {

using colours::Lab;

struct Pair {
  Lab first, second;
  double deltaE;
};

// Table 1 of "The CIEDE2000 color-difference formula: implementation notes,
// supplementary test data, and mathematical observations".
constexpr Pair SharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourScience, Ciede2000MatchesSharmaWuAndDalalsTestPairsBothWays) {
  int n = 0;
  for (const Pair& p : SharmaPairs) {
    SCOPED_TRACE("pair " + std::to_string(++n));
    EXPECT_NEAR(colours::DeltaE2000(p.first, p.second), p.deltaE, 0.5e-4);
    EXPECT_NEAR(colours::DeltaE2000(p.second, p.first), p.deltaE, 0.5e-4);
  }
}

TEST(ColourScience, ConversionsAtKnownPoints) {
  // sRGB's curve: its linear toe and the power law above it.
  EXPECT_NEAR(colours::SrgbToLinear(10), 10 / 255.0 / 12.92, 1e-12);
  EXPECT_NEAR(colours::SrgbToLinear(128), 0.2158605, 1e-6);
  const Lab white = colours::ToLab(colours::ToLinear({255, 255, 255}));
  EXPECT_NEAR(white.L, 100.0, 1e-3);
  EXPECT_NEAR(white.a, 0.0, 1e-2);
  EXPECT_NEAR(white.b, 0.0, 1e-2);
  const Lab pureRed = colours::ToLab(colours::ToLinear({255, 0, 0}));
  EXPECT_NEAR(pureRed.L, 53.24, 0.01);
  EXPECT_NEAR(pureRed.a, 80.09, 0.01);
  EXPECT_NEAR(pureRed.b, 67.20, 0.01);
  // Greys look the same to every vision; the dichromacies' confusions lie
  // far apart for normal vision and close for theirs.
  for (colours::Vision v : colours::Visions)
    EXPECT_NEAR(colours::Difference(v, {128, 128, 128}, {128, 128, 128}), 0.0, 1e-9) << colours::VisionName(v);
  // The program's own ball colours, as measured with another implementation
  // when the distinct palette was asked for: the closest pairs for each vision.
  const colours::Rgb8 red{245, 17, 17}, orange{230, 121, 0}, green{50, 245, 50}, yellow{245, 245, 0};
  EXPECT_NEAR(colours::Difference(colours::Vision::Normal, red, orange), 21.9, 0.05);
  EXPECT_NEAR(colours::Difference(colours::Vision::Protanopia, green, yellow), 3.2, 0.05);
  EXPECT_NEAR(colours::Difference(colours::Vision::Deuteranopia, red, orange), 6.8, 0.05);
  EXPECT_NEAR(colours::Difference(colours::Vision::Tritanopia, red, orange), 13.4, 0.05);
  EXPECT_NEAR(colours::Difference(colours::Vision::Greyscale, green, yellow), 5.5, 0.06);
}

}  // namespace
