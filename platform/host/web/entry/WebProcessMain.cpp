// WebProcessMain.cpp: the page module's entry: hands over to the web host,
// which starts the device and the program.
#include "platform/host/web/WebMain.h"

int main() { return web::Main(); }
