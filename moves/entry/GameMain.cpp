// GameMain.cpp: the process entry of the game: registers the move layer and
// the palettes with the hosts, then hands the command line to the host,
// which starts the device and the program.
#include "moves/MoveLayer.h"
#include "palettes/Palettes.h"
#include "platform/host/HostMain.h"
#include "platform/host/gtk/GtkHost.h"

int main(int argc, char** argv) {
  moves::InstallMoveLayer();
  palettes::InstallPalettes();
  host::SetDesktopHelpPage("DynKelvor.htm");
  return host::Main(argc, argv);
}
