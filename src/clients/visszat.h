#pragma once

struct Program;

/// The restore form. A completed restore ends the program; else the client-year stays entered.
void visszat(Program &program);
