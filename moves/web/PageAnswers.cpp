// PageAnswers.cpp: the solver's answer in the browser build. The page runs
// the solver in a worker of its own; the drum goes to it as the command
// line's letters and the moves come back in short notation, or "!" and why
// there are none (the tables still being prepared, say).
#include <cstdio>
#include <cstring>

#include "moves/Answers.h"
#include "platform/host/web/PageQuestions.h"
#include "solver/cli/Layout.h"

namespace moves {

namespace {

char reply[512];
char failure[560];

bool ReadMoves(const char* text, solver::Solution* out) {
  out->length = 0;
  const char* at = text;
  while (*at) {
    while (*at == ' ') ++at;
    if (!*at) break;
    const char* end = at;
    while (*end && *end != ' ') ++end;
    bool known = false;
    for (int m = 0; m < solver::MoveCount && !known; ++m) {
      const char* name = solver::MoveName(static_cast<solver::Move>(m));
      if (std::strlen(name) == static_cast<size_t>(end - at) && std::strncmp(name, at, end - at) == 0) {
        if (out->length == solver::MaxSolution) return false;
        out->moves[out->length++] = static_cast<solver::Move>(m);
        known = true;
      }
    }
    if (!known) return false;
    at = end;
  }
  return true;
}

}  // namespace

void SetAnswerOptions(const solver::SolveOptions&) {}

// The page's worker shows its own progress in the chrome.
bool StartAnswer(const solver::Position& p, void (*)(const char*), const char** why) {
  char layout[solver::SlotCount + 1];
  solvecli::FormatLayout(p, layout);
  char question[64];
  std::snprintf(question, sizeof question, "%s%s", layout, p.raised ? "" : " lowered");
  if (!web::AskPage(question)) {
    *why = "this page has no solver";
    return false;
  }
  return true;
}

AnswerState PollAnswer(solver::Solution* out, const char** why) {
  switch (web::PollPage(reply, sizeof reply)) {
    case web::PageReply::None: return AnswerState::None;
    case web::PageReply::Waiting: return AnswerState::Working;
    case web::PageReply::Ready: break;
  }
  if (reply[0] == '!') {
    std::snprintf(failure, sizeof failure, "%s", reply + 1);
    *why = failure;
    return AnswerState::Failed;
  }
  if (!ReadMoves(reply, out)) {
    *why = "the solver's answer does not read back";
    return AnswerState::Failed;
  }
  return AnswerState::Ready;
}

void CancelAnswer() { web::DropPageQuestion(); }

}  // namespace moves
