// ProgramIcon.h: the program icon's two pictures, the drum of coloured balls
// seen from the front between its three grey discs, as text pixmaps (letters
// from iconPalette in IconImage.h; '.' is transparent).
#pragma once

namespace res {

inline constexpr const char* iconPixmap32[32] = {
    "..kkkk............kkkk..........",
    ".kwkkkd..........kwkkkd.........",
    ".kkkkkd..........kkkkkd.........",
    ".kkkkkd..........kkkkkd.........",
    "..dddd............dddd..........",
    "dggggggggggggggggggggggggggggggd",
    "dggggggggggggggggggggggggggggggd",
    "..rrrr....bbbb....yyyy....GGGG..",
    ".rwrrrR..bwbbbB..ywyyyY..GwGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    "..RRRR....BBBB....YYYY....EEEE..",
    "..rrrr....bbbb....yyyy....GGGG..",
    ".rwrrrR..bwbbbB..ywyyyY..GwGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    "..RRRR....BBBB....YYYY....EEEE..",
    "dggggggggggggggggggggggggggggggd",
    "dggggggggggggggggggggggggggggggd",
    "..rrrr....bbbb....yyyy....GGGG..",
    ".rwrrrR..bwbbbB..ywyyyY..GwGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    "..RRRR....BBBB....YYYY....EEEE..",
    "..rrrr....bbbb....yyyy....GGGG..",
    ".rwrrrR..bwbbbB..ywyyyY..GwGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    ".rrrrrR..bbbbbB..yyyyyY..GGGGGE.",
    "..RRRR....BBBB....YYYY....EEEE..",
    "dggggggggggggggggggggggggggggggd",
    "dggggggggggggggggggggggggggggggd",
    "................................",
};

inline constexpr const char* iconPixmap16[16] = {
    "dggggggggggggggd",
    "..r...b...y...G.",
    ".rrR.bbB.yyY.GGE",
    "..R...B...Y...E.",
    "..r...b...y...G.",
    ".rrR.bbB.yyY.GGE",
    "..R...B...Y...E.",
    "dggggggggggggggd",
    "..r...b...y...G.",
    ".rrR.bbB.yyY.GGE",
    "..R...B...Y...E.",
    "..r...b...y...G.",
    ".rrR.bbB.yyY.GGE",
    "..R...B...Y...E.",
    "dggggggggggggggd",
    "................",
};

}  // namespace res
