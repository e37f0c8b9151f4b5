#pragma once

struct Program;

/// The form that restores a backup of the older scheme. A completed restore ends the program.
void visszatr(Program &program);
