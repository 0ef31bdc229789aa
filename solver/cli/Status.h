// Status.h: kelvor-solve's exit statuses (3 and 4 are the headless host's
// own, for a script it cannot play to its end).
#pragma once

namespace solvecli {

constexpr int Answered = 0;
// The tables could not be had, the device did not start, or the answer
// could not be written whole.
constexpr int TablesFailed = 1, OutputFailed = 1, InternalError = 1;
// A bad option, layout or script, or a session that ends where no answer
// can start.
constexpr int BadInput = 2;

}  // namespace solvecli
