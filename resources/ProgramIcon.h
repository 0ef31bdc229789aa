// ProgramIcon.h: the program icon's two pictures, the drum seen from the
// front: shaded balls of the near columns between the three grey discs (the
// far columns peek between them, darker, in the larger one). Text pixmaps:
// letters from iconPalette in IconImage.h; '.' is transparent.
#pragma once

namespace res {

inline constexpr const char* iconPixmap32[32] = {
    "...dddddddddddddddddddddddddd...", "dlllllllllllllllllllllllllllllld", ".dddddddddddddddddddddddddddddd.",
    "....bwwbb.YYY.rwwrr.EEE.owwoo...", "...bbwbbbBYYYrrwrrrREEEoowoooO..", "...bbbbbbBYYYrrrrrrREEEooooooO..",
    "...bbbbbBBYYYrrrrrRREEEoooooOO..", "....bBBBB.YYY.rRRRR.EEE.oOOOO...", ".....BBB.......RRR.......OOO....",
    ".....bbb.......rrr.......ooo....", "....bwwbb.YYY.rwwrr.EEE.owwoo...", "...bbwbbbBYYYrrwrrrREEEoowoooO..",
    "...bbbbbbBYYYrrrrrrREEEooooooO..", "...bbbbbBBYYYrrrrrRREEEoooooOO..", "....bBBBB.YYY.rRRRR.EEE.oOOOO...",
    "dlllllllllllllllllllllllllllllld", ".dddddddddddddddddddddddddddddd.", ".....bbb.......rrr.......ooo....",
    "....bwwbb.YYY.rwwrr.EEE.owwoo...", "...bbwbbbBYYYrrwrrrREEEoowoooO..", "...bbbbbbBYYYrrrrrrREEEooooooO..",
    "...bbbbbBBYYYrrrrrRREEEoooooOO..", "....bBBBB.YYY.rRRRR.EEE.oOOOO...", ".....BBB.......RRR.......OOO....",
    ".....bbb.......rrr.......ooo....", "....bwwbb.YYY.rwwrr.EEE.owwoo...", "...bbwbbbBYYYrrwrrrREEEoowoooO..",
    "...bbbbbbBYYYrrrrrrREEEooooooO..", "...bbbbbBBYYYrrrrrRREEEoooooOO..", "dlllllllllllllllllllllllllllllld",
    ".dddddddddddddddddddddddddddddd.", "...dddddddddddddddddddddddddd...",
};

inline constexpr const char* iconPixmap16[16] = {
    "..dddddddddddd..", "dlllllllllllllld", ".bbb..rrrr..ooo.", "bwbbBrwwrrRowooO",
    "bbbbBrwrrrRooooO", "bbbBBrrrrRRoooOO", ".BBB..RRRR..OOO.", "dlllllllllllllld",
    ".dddddddddddddd.", ".bbb..rrrr..ooo.", "bwbbBrwwrrRowooO", "bbbbBrwrrrRooooO",
    "bbbBBrrrrRRoooOO", ".BBB..RRRR..OOO.", "dlllllllllllllld", "..dddddddddddd..",
};

}  // namespace res
