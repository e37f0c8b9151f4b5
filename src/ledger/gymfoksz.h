#pragma once

struct Program;

/// The list of the sample accounts, in which the client's own numbers and names are put beside them.
void gymfoksz(Program &program);
