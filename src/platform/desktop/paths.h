#pragma once

#include <QString>

/// The drive that stored paths name as the current one.
inline const QString currentDrive = "C:";

/// Where a stored or typed path leads on this system. Both `\` and `/` separate; `C:` and a leading `\` are the home
/// folder, another drive `X:` is `drives/X` under it; a path with neither starts at `base`, one with a leading `/` at
/// the root. Names match in any letter case. The result has no closing separator.
QString resolvePath(const QString &path, const QString &home, const QString &base);

/// The folder itself when it exists, else the nearest folder above it that does.
QString nearestFolder(const QString &path);
