// WebPage.cpp: the imports that reach the page's script (page/host.js), each
// a one-line call on the page's host object.
#include "platform/host/web/WebPage.h"

#include <emscripten.h>

extern "C" {
// The bodies below are JavaScript, which clang-format would lay out as C++
// (splitting === into == =).
// clang-format off
EM_JS(void, kelvor_page_present, (const void* rgba), { Module.page.present(rgba); });
EM_JS(int, kelvor_page_peek_input, (int* record), { return Module.page.peekInput(record); });
EM_JS(void, kelvor_page_drop_input, (), { Module.page.dropInput(); });
// The browser runs its event handlers only after the module has returned to it, so a plain waiting
// loop here would never see new input. handleSleep returns to the browser and gives the page
// wakeUp; the C++ caller goes on from this call once the page calls that.
EM_JS(void, kelvor_page_wait_for_input, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.sleep(wakeUp); });
});
EM_JS(void, kelvor_page_wait_for_input_for, (int ms), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.sleep(wakeUp, ms); });
});
// UTF8ToString makes a JavaScript string before the page is called, so the caller's buffer has to
// last only for the call.
EM_JS(void, kelvor_page_set_title, (const char* utf8), { Module.page.setTitle(UTF8ToString(utf8)); });
EM_JS(void, kelvor_page_open_help, (const char* page, const char* anchor), {
  Module.page.openHelp(UTF8ToString(page), UTF8ToString(anchor));
});
// stringToUTF8 writes at most capacity - 1 bytes and a terminator, and returns the bytes written
// without it. For a value of 8 bytes and a capacity of 8, kept becomes 7 and the result is 8.
// HEAP32 is indexed by ints, hence kept >> 2. With no setting, neither out nor kept is written.
EM_JS(int, kelvor_page_clock_setting, (char* out, int capacity, int* kept), {
  var value = Module.page.clockSetting();
  if (value === null) return -1;
  HEAP32[kept >> 2] = stringToUTF8(value, out, capacity);
  return lengthBytesUTF8(value);
});
// out is written, with a terminator, only when the result is 1.
EM_JS(int, kelvor_page_session_clock, (char* out, int capacity), {
  var clock = Module.page.sessionClock();
  if (clock === null) return 0;
  stringToUTF8(clock, out, capacity);
  return 1;
});
// The bytes are copied raw with no terminator, so the caller must go by the returned length. A
// text of exactly capacity bytes fits; a longer one is not copied even in part.
EM_JS(int, kelvor_page_session_text, (char* out, int capacity), {
  var bytes = Module.page.sessionText();
  if (bytes === null) return -1;
  if (bytes.length <= capacity) HEAPU8.set(bytes, out);
  return bytes.length;
});
EM_JS(void, kelvor_page_session_reset, (), { Module.page.sessionReset(); });
// The length bounds the read, so text needs no terminator: the lines WebSession.cpp collects have
// none.
EM_JS(int, kelvor_page_session_append, (const char* text, int length), {
  return Module.page.sessionAppend(UTF8ToString(text, length)) ? 1 : 0;
});
EM_JS(void, kelvor_page_session_cut, (int length), { Module.page.sessionCut(length); });
EM_JS(void, kelvor_page_session_take_later, (), { Module.page.sessionTakeLater(); });
EM_JS(void, kelvor_page_session_refused, (const char* why), { Module.page.sessionRefused(UTF8ToString(why)); });
EM_JS(void, kelvor_page_refuse_setting, (const char* name), { Module.page.refuseSetting(UTF8ToString(name)); });
// clang-format on
}

namespace web {

void PagePresent(const void* rgba) { kelvor_page_present(rgba); }
// The address of kind stands for the whole record: PageInput is five ints in a row, so their order
// is shared with the script and must not change on one side alone.
bool PagePeekInput(PageInput* input) { return kelvor_page_peek_input(&input->kind) != 0; }
void PageDropInput() { kelvor_page_drop_input(); }
void PageWaitForInput() { kelvor_page_wait_for_input(); }
void PageWaitForInputFor(int ms) { kelvor_page_wait_for_input_for(ms); }
void PageSetTitle(const char* utf8) { kelvor_page_set_title(utf8); }
void PageOpenHelp(const char* page, const char* anchor) { kelvor_page_open_help(page, anchor); }
int PageClockSetting(char* out, int capacity, int* kept) { return kelvor_page_clock_setting(out, capacity, kept); }
void PageRefuseSetting(const char* name) { kelvor_page_refuse_setting(name); }
bool PageSessionClock(char* out, int capacity) { return kelvor_page_session_clock(out, capacity) != 0; }
int PageSessionText(char* out, int capacity) { return kelvor_page_session_text(out, capacity); }
void PageSessionReset() { kelvor_page_session_reset(); }
bool PageSessionAppend(const char* text, int length) { return kelvor_page_session_append(text, length) != 0; }
void PageSessionCut(int length) { kelvor_page_session_cut(length); }
void PageSessionTakeLater() { kelvor_page_session_take_later(); }
void PageSessionRefused(const char* why) { kelvor_page_session_refused(why); }

}  // namespace web
