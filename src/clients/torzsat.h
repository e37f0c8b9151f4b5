#pragma once

class TableFile;
struct Program;

// Two ways to replace the entered client-year's own chart of accounts. No menu bar leads to either.

/// Runs the form that takes the chart over from the client's bookkeeping program.
void torzsat(Program &program);

/// Takes it over from the model chart `fokszam2` of the template folder.
void athoz(Program &program, TableFile &fokszam);
