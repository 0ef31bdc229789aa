// ResourceIds.h: the numbers of the program's resources and commands, shared
// by the resource script and the shell frame that reads them.
#pragma once

namespace res {

// String table.
constexpr int IDS_TITLE = 1;  // main window title
constexpr int IDS_CLASS = 3;  // main window class name
constexpr int IDS_NEW = 104;  // menu-bar captions
constexpr int IDS_HELP = 40012;
constexpr int IDS_QUIT = 40024;
constexpr int IDS_ABOUT = 40028;
constexpr int IDS_FULL = 40035;

constexpr int IDI_PROGRAM = 113;  // icon group
constexpr int IDI_IMAGE32 = 1;    // its two images
constexpr int IDI_IMAGE16 = 2;
constexpr int IDI_ABOUT = 101;  // named by the About icon control; not a resource of ours

constexpr int IDM_MAIN = 102;   // menu and menu-bar record
constexpr int IDA_MAIN = 3;     // accelerator table
constexpr int IDD_ABOUT = 105;  // About dialog template

// Commands.
constexpr int IDC_BUTTON = 0;  // either push button
constexpr int IDC_CLOSE = 1;   // Ctrl+Q
constexpr int IDM_ABOUT = 40003;
constexpr int IDM_SHUFFLE = 40004;
constexpr int IDM_NEW = 40001;  // the drop-down buttons' own ids
constexpr int IDM_QUITMENU = 40022;
constexpr int IDM_HELP = 40010;
constexpr int IDM_QUIT_YES = 40025;
constexpr int IDM_QUIT_NO = 40026;
constexpr int IDM_FULL = 40036;

}  // namespace res
