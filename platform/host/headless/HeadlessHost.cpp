// HeadlessHost.cpp: the back end without a display. Each time the device is
// idle the script plays its next input event; when the script is over the
// screen is saved and the run ends with 0. Otherwise the program's own exit
// code ends the run, unless the program ended before the script did.
#include "platform/host/headless/HeadlessHost.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/Device.h"
#include "platform/Entry.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "platform/host/loop/IdleStep.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/host/record/Recorder.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionFile.h"
#include "platform/host/session/SessionLog.h"

namespace host {

namespace {

const Options* runOptions;
Script* runScript;
ScriptEndedHook scriptEnded;
void* scriptEndedContext;

void SaveScreenshot() {
  if (!runOptions->screenshot) return;
  device::Compose();
  if (!SaveScreenPng(runOptions->screenshot)) {
    char message[8192];
    std::snprintf(message, sizeof message, "cannot write the screenshot %s: %s", runOptions->screenshot,
                  std::strerror(errno));
    PrintMessage(message);
    std::exit(1);
  }
}

// Runs at every end of the run: the script's end, the program's return, or
// an exit from inside the device. The lines are flushed, and the flush
// checked, when stdout is closed at exit.
void ReportHelpRequests() {
  for (int i = 0; i < device::HelpRequestCount(); ++i) std::printf("help-viewer: %s\n", device::HelpRequest(i));
}

// Nobody watches a headless run: a player action's pauses pass at once on
// this clock, which only the waits move on.
unsigned long actionClockMs;

unsigned long NowMs() { return actionClockMs; }

// While an action waits (an answer being worked out in the background) the
// host naps a moment, so that it does not spin, and its clock moves on.
bool Wait(int waitMs) {
  if (waitMs >= 0) actionClockMs += static_cast<unsigned long>(waitMs);
  timespec nap{0, 2'000'000};
  nanosleep(&nap, nullptr);
  return false;
}

// The script's next input; an action under way plays whole before the
// script's next command. When the script is over the run ends here.
bool TakeInput(bool actionWaiting) {
  ServePeerRequests();
  if (actionWaiting) return false;
  if (runScript && RunScriptStep(runScript)) return true;
  int status = 0;
  if (scriptEnded && scriptEnded(scriptEndedContext, &status)) return true;
  if (status == 0) SaveScreenshot();
  std::exit(StatusAfterRecording(session::StatusAfterLog(status)));
}

const LoopHost loop{TakeInput, nullptr, Wait, NowMs, nullptr};

void Idle(void*) { IdleStep(loop); }

}  // namespace

void SetScriptEndedHook(ScriptEndedHook hook, void* context) {
  scriptEnded = hook;
  scriptEndedContext = context;
}

int RunHeadless(const Options& options, const char* storageFolder, Script* script) {
  runOptions = &options;
  runScript = script;
  device::DeviceConfig config{};
  config.storageFolder = storageFolder;
  config.helpFolder = options.helpFolder ? options.helpFolder : "";
  config.recordHelpRequests = true;
  config.host.idle = Idle;
  // Nobody looks at the screen between shots: compose for them alone.
  config.host.composeOnRequest = true;
  char error[256];
  if (!device::Start(config, error, sizeof error)) {
    char message[512];
    std::snprintf(message, sizeof message, "the device did not start: %s", error);
    PrintMessage(message);
    return 1;
  }
  std::atexit(ReportHelpRequests);
  static WCHAR commandLine[1] = {0};
  int code = WinMain(InstanceOf(moduleResources), nullptr, commandLine, SW_SHOW);
  session::NoteEnd(code);
  // The screenshot is of the script's end; a script cut short has none.
  if (script && ReportUnplayed(*script)) return NotPlayedStatus;
  SaveScreenshot();
  return code;
}

}  // namespace host
