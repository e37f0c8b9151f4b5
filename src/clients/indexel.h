#pragma once

#include <QString>

class Folder;
struct Program;

/// Rebuilds a held data set behind the progress form `index`, under this title or else its own.
/// When that fails, says so and gives false.
bool rebuildWithProgress(Program &program, const Folder &dataSet, const QString &title = {});

/// The menu's form that rebuilds the entered client-year.
void indexel(Program &program);
