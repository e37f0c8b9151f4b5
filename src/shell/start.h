#pragma once

#include "program.h"

/// Starts the program in its folder and runs it to its end. Gives the exit status.
int foprog(Program &program, const QList<Pad> &menu);

/// The whole of a program's main(): its folder is the one that it is started in.
int runInCurrentFolder(int argc, char **argv, const Assembly &assembly);
