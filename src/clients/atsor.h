#pragma once

#include <QString>

class TableFile;
struct Program;

/// The renumbering form. Gives the code that the client has afterwards.
QString atsor(Program &program, TableFile &ceg, const QString &code);
