#pragma once

#include "shell/edition.h"

#include <QStringList>

struct Program;

/// A row of the part printing's list.
struct PrintablePart
{
    enum Kind { Lines, Covers, Chart };

    QString caption;
    QStringList codePrefixes; ///< of its print lines; a separator has none
    Kind kind = Lines;
    EditionTag only = BothEditions;
};

/// A kind of paper, which has a pair of buttons of its own.
struct PaperKind
{
    QString layout;
    QString label;    ///< above the buttons, where there is more than one kind
    QString helpForm; ///< tells how to set the printer up for it; its button is disabled while the program lacks it
};

/// Opens the form that prints or previews one chosen part of the policies.
void resznyom(Program &program, const QList<PrintablePart> &parts, const QList<PaperKind> &papers);
