#pragma once

#include "platform/tables/table.h"
#include "shell/edition.h"

#include <QStringList>

/// Which years and data sets an edition takes, and the words in which it turns the others down.
struct EntryRules
{
    /// The message that sends the user to the program of the data versions below a bound.
    struct OlderProgram
    {
        QString below;
        QStringList lines;
    };

    QString caption; ///< of the selection form
    bool limitsYear; ///< to the one after the edition's

    int firstCreatedYear;
    QString tooEarlyToCreate;

    QString missingContainerTitle; ///< of the progress form; empty for its own

    int firstConvertedYear; ///< the earlier years of an earlier edition stay with that edition
    QList<OlderProgram> olderPrograms;

    QString previousEdition; ///< its data sets of this edition's year are converted only on request
    QStringList previousEditionNote;
    QStringList conversionQuestion;
};

EntryRules entryRules(const Edition &edition);

/// What the versions in a data set's `cegall` allow.
struct Admission
{
    enum Verdict { Admitted, OnRequest, MadeByNewer, MadeByOlder };

    Verdict verdict;
    QStringList lines; ///< for MadeByOlder: the message, if there is a program to name
};

Admission admission(const Record &cegall, int year, const Edition &edition);
