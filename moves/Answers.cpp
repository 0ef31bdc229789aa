// Answers.cpp: one child process an answer. The child writes one fixed
// record down a pipe and ends; the game reads the pipe without blocking at
// its idle calls. The child dies with the game (a game that quits leaves no
// search behind), ends by _exit so that none of the game's exit handlers run
// twice, and leaves the signals that end a host's run at their defaults, so
// that it never cleans up the game's folders.
#include "moves/Answers.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/host/actions/PlayerActions.h"

namespace moves {

namespace {

struct Record {
  int ok;
  solver::Solution solution;
  char error[256];
};

solver::SolveOptions answerOptions;
pid_t worker = -1;
int pipeEnd = -1;
Record received;
size_t receivedBytes;
char failure[300];

void (*childSay)(const char* line);

void SayNotice(void*, const char* text) {
  childSay(text);
  std::fflush(stderr);
}

[[noreturn]] void RunChild(int out, solver::Position p, pid_t parent) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT}) std::signal(sig, SIG_DFL);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have ended between the fork and the line above.
  if (getppid() != parent) _exit(1);
  static Record record;
  static solver::Notices notices;
  solver::SolveOptions options = answerOptions;
  if (!options.notices && childSay) {
    notices.line = SayNotice;
    notices.fraction = [](void*, double done) { host::ReportPlayerActionProgress(static_cast<int>(100 * done)); };
    options.notices = &notices;
  }
  record.ok = solver::SolveOptimal(p, options, &record.solution, record.error, sizeof record.error) ? 1 : 0;
  const char* bytes = reinterpret_cast<const char*>(&record);
  size_t left = sizeof record;
  while (left > 0) {
    ssize_t n = write(out, bytes, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(1);
    bytes += n;
    left -= static_cast<size_t>(n);
  }
  _exit(0);
}

void Reap() {
  if (pipeEnd >= 0) close(pipeEnd);
  pipeEnd = -1;
  if (worker > 0) {
    while (waitpid(worker, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  worker = -1;
}

}  // namespace

void SetAnswerOptions(const solver::SolveOptions& options) { answerOptions = options; }

bool StartAnswer(const solver::Position& p, void (*say)(const char* line), const char** why) {
  CancelAnswer();
  childSay = say;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    std::snprintf(failure, sizeof failure, "cannot start the solver: %s", std::strerror(errno));
    *why = failure;
    return false;
  }
  std::fflush(nullptr);
  pid_t parent = getpid();
  pid_t child = fork();
  if (child < 0) {
    std::snprintf(failure, sizeof failure, "cannot start the solver: %s", std::strerror(errno));
    close(ends[0]);
    close(ends[1]);
    *why = failure;
    return false;
  }
  if (child == 0) {
    close(ends[0]);
    RunChild(ends[1], p, parent);
  }
  close(ends[1]);
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  worker = child;
  pipeEnd = ends[0];
  receivedBytes = 0;
  return true;
}

AnswerState PollAnswer(solver::Solution* out, const char** why) {
  if (worker < 0) return AnswerState::None;
  char* bytes = reinterpret_cast<char*>(&received);
  while (receivedBytes < sizeof received) {
    ssize_t n = read(pipeEnd, bytes + receivedBytes, sizeof received - receivedBytes);
    if (n > 0) {
      receivedBytes += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return AnswerState::Working;
    // The pipe closed before a whole record came: the child failed.
    Reap();
    std::snprintf(failure, sizeof failure, "the solver ended without an answer");
    *why = failure;
    return AnswerState::Failed;
  }
  Reap();
  if (!received.ok) {
    received.error[sizeof received.error - 1] = '\0';
    std::snprintf(failure, sizeof failure, "the solver found no answer: %s", received.error);
    *why = failure;
    return AnswerState::Failed;
  }
  *out = received.solution;
  bool readsBack = out->length >= 0 && out->length <= solver::MaxSolution;
  for (int i = 0; readsBack && i < out->length; ++i) readsBack = static_cast<int>(out->moves[i]) < solver::MoveCount;
  if (!readsBack) {
    std::snprintf(failure, sizeof failure, "the solver's answer does not read back");
    *why = failure;
    return AnswerState::Failed;
  }
  return AnswerState::Ready;
}

void CancelAnswer() {
  if (worker > 0) kill(worker, SIGKILL);
  Reap();
}

}  // namespace moves
