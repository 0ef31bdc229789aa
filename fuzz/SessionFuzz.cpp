// SessionFuzz.cpp: the session log reader on any bytes (a stored log may be
// anything after a crash, a full disk or another program's hand): it either
// finds a rest point within the text, whose lines all read back as events,
// actions and marks, or names what is wrong in one readable line; it never
// reads past the text.
#include <cstring>
#include <memory>

#include "fuzz/FuzzInput.h"
#include "platform/host/session/SessionFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly size bytes: the reader must stop at the text's end.
  std::unique_ptr<char[]> text(new char[size ? size : 1]);
  std::memcpy(text.get(), data, size);
  session::Plan plan;
  char why[256];
  why[0] = '\0';
  session::ReadResult read = session::ReadLog(text.get(), size, &plan, why, sizeof why);
  if (read != session::ReadResult::Continue) {
    if (!why[0] || !fuzz::OneLine(why)) fuzz::Broken("the reason is not one readable line");
    return 0;
  }
  if (plan.restEnd > size) fuzz::Broken("the rest point lies past the text");
  session::Replay replay;
  session::StartReplay(&replay, text.get(), plan);
  long events = 0;
  int marks = 0;
  for (session::Item item = session::PeekItem(replay); item.kind != session::ItemKind::Over;
       item = session::PeekItem(replay)) {
    if (item.kind == session::ItemKind::Event) ++events;
    if (item.kind == session::ItemKind::Mark) ++marks;
    session::TakeItem(&replay);
  }
  if (events != plan.restEvents || marks != plan.restRuns) fuzz::Broken("the replay reads other lines than counted");
  return 0;
}
