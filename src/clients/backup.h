#pragma once

#include "platform/archives/archiver.h"
#include "platform/tables/folder.h"
#include "shell/edition.h"

/// Backup and restore of one client-year, or of the whole program folder. A backup holds the containers, tables, memo
/// and index files, under their names relative to the program folder.
///
/// Both take the data sets that they touch, and throw FileError when one is in use or anything else fails. Then the
/// data and an earlier archive are as they were.
struct Backup
{
    Folder pakonyv;
    QString dataSet;    ///< the name of the client-year's folder; empty for the whole program folder
    QString enteredSet; ///< the data set that this workstation holds already, if any

    bool isWhole() const { return dataSet.isEmpty(); }

    /// Files and folders whose own name matches a mask of `leftOut`, in any letter case, are not packed.
    void write(const Archiver &archiver, const QString &archive, const QStringList &leftOut,
               const Progress &progress) const;

    /// Takes the archive's files over in one commit, which also brings a restored client's row of the register in line
    /// and has the data sets rebuilt at their next entry. Throws ForeignArchive unless the archive holds only what such
    /// a backup can. A client-year whose data version is below `oldestHeader` leaves the register as it is.
    void restore(const Archiver &archiver, const QString &archive, const Edition &edition, const Progress &progress,
                 const QString &oldestHeader = {}) const;
};
