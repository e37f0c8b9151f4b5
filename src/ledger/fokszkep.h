#pragma once

struct Program;

/// Opens the form that fills the own chart: by hand, from the bookkeeping program, or from a spreadsheet.
void fokszkep(Program &program);
