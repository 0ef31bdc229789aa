// Help.h: the Help command: starts the device's help viewer on the
// program's help page.
#pragma once

void ShowHelp();
