// WebKeys.cpp: the keys for moves as the page reaches them (page/keys.js):
// which key plays which move, playing one, and where a move that could not
// be played says why (the chrome's notice).
#include <emscripten.h>

#include "platform/host/actions/KeyMoves.h"

extern "C" {
EM_JS(void, kelvor_page_key_report, (const char* key, const char* why), {
  if (Module.page.keyReport) Module.page.keyReport(UTF8ToString(key), UTF8ToString(why));
});
}

namespace {

void ReportKey(host::KeyMove move, const char* why) { kelvor_page_key_report(host::KeyMoveKeyName(move), why); }

}  // namespace

// The move a key pressed plays (virtual key and modifier bits as the page
// posts them): 0..KeyMoveCount-1, or -1 when it plays none and belongs to
// the device.
extern "C" EMSCRIPTEN_KEEPALIVE int kelvor_page_key_move(int virtualKey, int modifiers) {
  host::KeyMove move;
  return host::KeyMoveOfKey(virtualKey, static_cast<unsigned>(modifiers), &move) ? static_cast<int>(move) : -1;
}

// The key's name as the chrome shows it ("Q", "Left").
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvor_page_key_name(int which) {
  if (which < 0 || which >= host::KeyMoveCount) return "";
  return host::KeyMoveKeyName(static_cast<host::KeyMove>(which));
}

// Starts the move: null when it started, else why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvor_page_play_key(int which) {
  host::SetKeyMoveReport(ReportKey);
  if (which < 0 || which >= host::KeyMoveCount) return "no such key";
  const char* why = "";
  return host::PerformKeyMove(static_cast<host::KeyMove>(which), &why) ? nullptr : why;
}
