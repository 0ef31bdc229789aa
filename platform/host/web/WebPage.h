// WebPage.h: the page's side of the web host, called from the module: the
// canvas, the page's input queue, sleeping until input comes, the title, the
// help tab and the URL's settings. page/host.js implements each one.
#pragma once

namespace web {

// One input event as the page queues it (kinds as device::InputKind).
struct PageInput {
  int kind, x, y, key, modifiers;
};

// Draws rgba (240 x 320 pixels, bytes R, G, B, A) at the next animation
// frame; a later call before that frame replaces it.
void PagePresent(const void* rgba);
// The oldest queued input event; false when the queue is empty.
bool PagePeekInput(PageInput* input);
// Removes the event PagePeekInput gave.
void PageDropInput();
// Sleeps until the page has queued input. The module's stack is unwound and
// rewound around the wait; the page's event handlers wake it.
void PageWaitForInput();
// The same, waking after ms milliseconds at the latest.
void PageWaitForInputFor(int ms);
void PageSetTitle(const char* utf8);
// Opens help page (a plain file name beside the page) at anchor in a new tab.
void PageOpenHelp(const char* page, const char* anchor);
// The URL's ?clock= value as UTF-8 into out (capacity bytes, terminated;
// a %00 in the address is a NUL byte there), kept set to the bytes written:
// the value's whole length in bytes, more than kept when it did not fit, or
// -1 when the URL has none.
int PageClockSetting(char* out, int capacity, int* kept);
// The URL's setting name was refused: "Start again" loads the page without it.
void PageRefuseSetting(const char* name);

// ---- The session log in the browser's storage (page/session.js) ----
// The clock of the stored session the page continues, HH:MM:SS.mmm into out;
// false when the page starts a new session (nothing stored, or a session
// the program ended).
bool PageSessionClock(char* out, int capacity);
// The stored session's text into out (capacity bytes); its length in bytes
// (more than capacity when it did not fit), or -1 when none is continued.
int PageSessionText(char* out, int capacity);
// Forgets the stored session: a new one starts.
void PageSessionReset();
// Appends text (whole lines) to the stored session; false when the storage
// takes no more.
bool PageSessionAppend(const char* text, int length);
// Lines wait in the module: the page is to take them soon (it calls
// kelvor_page_session_take, at most a quarter of a second later).
void PageSessionTakeLater();
// Cuts the stored session back to its first length bytes.
void PageSessionCut(int length);
// The stored session could not be continued (why): the page says so.
void PageSessionRefused(const char* why);

}  // namespace web
