#pragma once

#include <QtGlobal>

class TableFile;
struct Program;

/// The editor of the client's own number and name for a row of the sample chart.
void tkmfok(Program &program, TableFile &mfokszam, qsizetype row);
