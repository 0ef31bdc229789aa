// WebPage.cpp: the imports that reach the page's script (page/host.js), each
// a one-line call on the page's host object.
#include "platform/host/web/WebPage.h"

#include <emscripten.h>

extern "C" {
EM_JS(void, kelvor_page_present, (const void* rgba), { Module.page.present(rgba); });
EM_JS(int, kelvor_page_peek_input, (int* record), { return Module.page.peekInput(record); });
EM_JS(void, kelvor_page_drop_input, (), { Module.page.dropInput(); });
EM_JS(void, kelvor_page_wait_for_input, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.sleep(wakeUp); });
});
EM_JS(void, kelvor_page_wait_for_input_for, (int ms), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.sleep(wakeUp, ms); });
});
EM_JS(void, kelvor_page_set_title, (const char* utf8), { Module.page.setTitle(UTF8ToString(utf8)); });
EM_JS(void, kelvor_page_open_help, (const char* page, const char* anchor), {
  Module.page.openHelp(UTF8ToString(page), UTF8ToString(anchor));
});
EM_JS(int, kelvor_page_clock_setting, (char* out, int capacity, int* kept), {
  var value = Module.page.clockSetting();
  if (value === null) return -1;
  HEAP32[kept >> 2] = stringToUTF8(value, out, capacity);
  return lengthBytesUTF8(value);
});
EM_JS(void, kelvor_page_refuse_setting, (const char* name), { Module.page.refuseSetting(UTF8ToString(name)); });
}

namespace web {

void PagePresent(const void* rgba) { kelvor_page_present(rgba); }
bool PagePeekInput(PageInput* input) { return kelvor_page_peek_input(&input->kind) != 0; }
void PageDropInput() { kelvor_page_drop_input(); }
void PageWaitForInput() { kelvor_page_wait_for_input(); }
void PageWaitForInputFor(int ms) { kelvor_page_wait_for_input_for(ms); }
void PageSetTitle(const char* utf8) { kelvor_page_set_title(utf8); }
void PageOpenHelp(const char* page, const char* anchor) { kelvor_page_open_help(page, anchor); }
int PageClockSetting(char* out, int capacity, int* kept) { return kelvor_page_clock_setting(out, capacity, kept); }
void PageRefuseSetting(const char* name) { kelvor_page_refuse_setting(name); }

}  // namespace web
