#pragma once

namespace app {

// Qt 6 (6.4 in Debian 12, and 6.10 still) ends a program that can open no
// platform plugin with qFatal(), so with an abort and a core dump, after
// each plugin's messages and advice to reinstall the program
// (init_platform() in qguiapplication.cpp). While a NoDisplayExit lives,
// that fatal message instead ends the process with exit status 1 and
// `line` as the one line on standard error. Whatever is written to standard
// error meanwhile, Qt's messages and libwayland's, which bypass Qt, is held
// back, and passed on as written once the window system is open.
class NoDisplayExit {
public:
    explicit NoDisplayExit(const char *line);
    ~NoDisplayExit() { release(); }
    NoDisplayExit(const NoDisplayExit &) = delete;
    NoDisplayExit &operator=(const NoDisplayExit &) = delete;

    // Passes on what was held back; a fatal message aborts again.
    void release();
};

} // namespace app
