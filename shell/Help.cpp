// Help.cpp: starts the help viewer on the contents section of the program's
// help page; the viewer runs on its own and its outcome is not looked at.
#include "shell/Help.h"

#include "platform/System.h"

void ShowHelp() {
  // The viewer may write into its command line, so it gets a buffer of its own.
  WCHAR commandLine[] = L"DynKelvor.htm#Main_Contents";
  CreateProcessW(L"PegHelp.exe", commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr);
}
