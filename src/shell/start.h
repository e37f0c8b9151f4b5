#pragma once

#include "program.h"

#include <functional>

/// Starts the program in its folder and runs it to its end. Gives the exit status. Waits for `fontsRead`, where it is
/// given, before the menu and the first form are laid out.
int foprog(Program &program, const QList<Pad> &menu, const std::function<void()> &fontsRead = {});

/// The whole of a program's main(): its folder is the one that it is started in.
int runInCurrentFolder(int argc, char **argv, const Assembly &assembly);
