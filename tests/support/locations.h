#pragma once

#include <QString>

/// A path in the source tree.
QString inSources(const QString &name);
/// A path in the build folder: the programs are in `bin`, what they ship with in `program`.
QString inBuild(const QString &name);
