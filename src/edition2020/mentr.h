#pragma once

#include <QString>

struct Program;

/// The backup form of the older scheme: for the current client-year when the scope is "A", else for the whole
/// program folder.
void mentr(Program &program, const QString &scope);
