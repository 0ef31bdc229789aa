// PageDrum.cpp: what the page's chrome may ask of the move layer between
// events, for a player who does not see the screen: the changes of the drum
// and its balls, as numbers the page puts into words.
#include <emscripten.h>

#include "moves/MoveNews.h"
#include "moves/ProgramDrum.h"
#include "solver/Position.h"

namespace {

// The answer's layout, read by the page's a11y.js.
enum Field {
  Serial,                                 // changes of the drum since start
  Solved,                                 // 1 when the drum is solved now
  Raised,                                 // 1 when the long columns are up
  Recent,                                 // RecentChanges codes (moves::DrumChange), the oldest first,
                                          // ending with the change numbered Serial - 1
  Slots = Recent + moves::RecentChanges,  // SlotCount colours, column by column, top first; -1 empty
  FieldCount = Slots + solver::SlotCount,
};
int answer[FieldCount];

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const int* kelvor_drum_state() {
  const moves::DrumNews& news = moves::News();
  const solver::Position p = moves::ProgramPosition();
  answer[Serial] = static_cast<int>(news.serial);
  answer[Solved] = solver::IsSolved(p) ? 1 : 0;
  answer[Raised] = p.raised ? 1 : 0;
  for (int i = 0; i < moves::RecentChanges; ++i)
    answer[Recent + i] = static_cast<int>(news.recent[(news.serial + i) % moves::RecentChanges]);
  for (int s = 0; s < solver::SlotCount; ++s) answer[Slots + s] = p.slot[s];
  return answer;
}
