#pragma once

struct Program;

/// Opens the About box.
void nevj(Program &program);
