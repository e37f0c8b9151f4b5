#pragma once

#include "platform/tables/commit.h"
#include "tableschema.h"

/// Whether the container or the tags of a table are missing, or are another program's.
bool needsRebuild(const Folder &dataSet, const Edition &edition);

/// Checks that the tables of a held data set can be opened, and writes their tags and the container anew in one
/// commit. The register and the templates get their tags too, unless they are in use. Tells its progress in per cent.
/// Throws FileError, and has then not changed the data set.
void rebuild(const Folder &dataSet, const Folder &pakonyv, const Origin &origin,
             const std::function<void(int)> &progress);

/// Frees the tables of a held data set: deletes its container and every index file. Throws FileError.
void freetable(const Folder &dataSet);
/// The same as a commit that has not run yet, for more to be added to it.
Commit freeing(const Folder &dataSet);

/// Has these data sets rebuilt at their next entry, as part of a commit of the program folder.
void indextor(Commit &commit, const QStringList &dataSets);
