// GameMain.cpp: the process entry of the game: registers the move layer with
// the hosts, then hands the command line to the host, which starts the
// device and the program.
#include "moves/MoveLayer.h"
#include "platform/host/HostMain.h"
#include "platform/host/gtk/GtkHost.h"

int main(int argc, char** argv) {
  moves::InstallMoveLayer();
  host::SetDesktopHelpPage("DynKelvor.htm");
  return host::Main(argc, argv);
}
