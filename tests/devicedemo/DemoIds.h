// DemoIds.h: resource and command numbers of the device demo.
#pragma once

namespace demo {

enum : int {
  IDS_TITLE = 1,
  IDS_PAINT = 10,
  IDS_ABOUT = 11,
  IDS_CLEAR = 12,
  IDS_EXIT = 13,
  IDM_BAR = 50,  // the menu of the bar's pop-ups
  IDR_BAR = 60,  // the menu-bar record
  IDD_ABOUT = 70,
  IDI_MISSING = 99,
  IDM_PAINT = 200,
  IDM_RED = 201,
  IDM_BLUE = 202,
  IDM_ABOUT = 203,
  IDM_CLEAR = 204,
  IDM_EXIT = 205,
};

}  // namespace demo
