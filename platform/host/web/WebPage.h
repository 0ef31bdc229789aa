// WebPage.h: the page's side of the web host, called from the module: the
// canvas, the page's input queue, sleeping until input comes, the title, the
// help tab and the URL's clock setting. page/host.js implements each one.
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
void PageSetTitle(const char* utf8);
// Opens help page (a plain file name beside the page) at anchor in a new tab.
void PageOpenHelp(const char* page, const char* anchor);
// The URL's ?clock= value into out; false when the URL has none.
bool PageClockSetting(char* out, int capacity);

}  // namespace web
