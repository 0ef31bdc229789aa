// WebProcessMain.cpp: the page module's entry: registers the move layer
// (undo, redo, hint, solve for the page's buttons) and the palettes, then
// hands over to the web host, which starts the device and the program.
#include "moves/MoveLayer.h"
#include "palettes/Palettes.h"
#include "platform/host/web/WebMain.h"

int main() {
  moves::InstallMoveLayer();
  palettes::InstallPalettes();
  return web::Main();
}
