#pragma once

struct Program;

/// The backup form for the current client-year. When that is entered, it stays so.
void mentCurrent(Program &program);

/// The backup form for the whole program folder. The program ends after it, with or without a backup.
void mentAll(Program &program);
