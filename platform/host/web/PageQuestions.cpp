// PageQuestions.cpp: questions to the page's script (page/host.js), which
// hands them to whatever the page registered to answer them.
#include "platform/host/web/PageQuestions.h"

#include <emscripten.h>

extern "C" {
// The bodies below are JavaScript, which clang-format would lay out as C++
// (splitting === into == =).
// clang-format off
EM_JS(int, kelvor_page_ask, (const char* question), { return Module.page.ask(UTF8ToString(question)) ? 1 : 0; });
// -2 nothing asked, -1 no answer yet, else the answer's length in bytes.
EM_JS(int, kelvor_page_reply, (char* out, int capacity), {
  var reply = Module.page.reply();
  if (reply === undefined) return -2;
  if (reply === null) return -1;
  stringToUTF8(reply, out, capacity);
  return lengthBytesUTF8(reply);
});
EM_JS(void, kelvor_page_drop_question, (), { Module.page.dropQuestion(); });
// clang-format on
}

namespace web {

bool AskPage(const char* question) { return kelvor_page_ask(question) != 0; }

PageReply PollPage(char* out, int capacity) {
  const int n = kelvor_page_reply(out, capacity);
  if (n == -2) return PageReply::None;
  if (n == -1) return PageReply::Waiting;
  return PageReply::Ready;
}

void DropPageQuestion() { kelvor_page_drop_question(); }

}  // namespace web
