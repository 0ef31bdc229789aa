// PaletteTable.cpp: kelvor-palette-table prints both palettes as
// docs/PALETTES.md shows them: each colour, then the smallest CIEDE2000
// difference between two balls for each vision, the same for balls seen
// through a disc, and how far apart the two backgrounds are.
#include <cstdio>
#include <initializer_list>

#include "palettes/Differences.h"
#include "palettes/Palettes.h"

namespace {

using colours::Rgb8;

// Prints each palette to standard output as Markdown. For either palette, PrintPalette lists the
// colours, builds the ball colours plain and merged with the disc, and has PrintSmallest write one
// row per vision for both sets; the distances of the backgrounds follow. Colour picks the
// palette's column of ProgramColours, whose first six entries are the balls.
Rgb8 Colour(int index, bool distinct) {
  const palettes::ProgramColour& c = palettes::ProgramColours[index];
  return colours::FromColourRef(distinct ? c.distinct : c.standard);
}

// The set must hold the balls in table order, because the pair's indices look up the names in
// ProgramColours. throughDisc only adds the label; the caller passes colours already merged.
void PrintSmallest(const char* what, const Rgb8* set, colours::Vision vision, bool throughDisc) {
  colours::Smallest s = colours::SmallestDifference(set, palettes::BallColourCount, vision);
  std::printf("| %s | %s | %.1f | %s and %s%s |\n", what, colours::VisionName(vision), s.value,
              palettes::ProgramColours[s.first].what, palettes::ProgramColours[s.second].what,
              throughDisc ? ", through a disc" : "");
}

void PrintPalette(const char* name, bool distinct) {
  std::printf("### %s\n\n| colour | COLORREF | R, G, B |\n|---|---|---|\n", name);
  for (int i = 0; i < palettes::ProgramColourCount; ++i) {
    const palettes::ProgramColour& c = palettes::ProgramColours[i];
    Rgb8 rgb = Colour(i, distinct);
    // The word has blue in its high byte, so 0x001111F5 is listed as 245, 17, 17.
    std::printf("| %s | 0x%08lX | %d, %d, %d |\n", c.what,
                static_cast<unsigned long>(distinct ? c.distinct : c.standard), rgb.r, rgb.g, rgb.b);
  }
  Rgb8 balls[palettes::BallColourCount], seen[palettes::BallColourCount];
  const Rgb8 disc = Colour(palettes::DiscColour, distinct);
  for (int i = 0; i < palettes::BallColourCount; ++i) {
    balls[i] = Colour(i, distinct);
    // Ball and disc come from the same palette. The distinct red ball F1, A0, DC (R, G, B) under
    // the disc's 30, 30, 30 becomes F1, B0, FC.
    seen[i] = colours::SeenThroughDisc(balls[i], disc);
  }
  std::printf("\n| balls | vision | smallest difference | between |\n|---|---|---|---|\n");
  for (colours::Vision v : colours::Visions) PrintSmallest("plain", balls, v, false);
  for (colours::Vision v : colours::Visions) PrintSmallest("under a disc", seen, v, true);
  const Rgb8 mixed = Colour(palettes::MixedBackground, distinct), solved = Colour(palettes::SolvedBackground, distinct);
  std::printf("\nMixed and solved backgrounds: %.1f apart in greyscale, %.1f for normal vision.\n",
              colours::Difference(colours::Vision::Greyscale, mixed, solved),
              colours::Difference(colours::Vision::Normal, mixed, solved));
  // Starts above any real difference, so the first pair replaces it. Only the plain balls are
  // measured here, not the merged ones.
  double nearest = 1e9;
  for (const Rgb8& background : {mixed, solved})
    for (const Rgb8& ball : balls)
      for (colours::Vision v : colours::Visions)
        if (v != colours::Vision::Greyscale && colours::Difference(v, background, ball) < nearest)
          nearest = colours::Difference(v, background, ball);
  std::printf("A ball and a background: at least %.1f apart (normal vision and the three dichromacies).\n\n", nearest);
}

}  // namespace

int main() {
  PrintPalette("standard", false);
  PrintPalette("distinct", true);
  // Flushing here lets a failed write of the buffered text turn into exit code 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
