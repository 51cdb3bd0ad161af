#pragma once

class Frmtesk;

namespace app {

// Starts the program: the main window, then the event loop.
int run(char *program);

// Builds the main window, binds its clicks, and shows it centred.
Frmtesk *openMainWindow();

} // namespace app
