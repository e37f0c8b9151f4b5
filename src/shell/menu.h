#pragma once

#include "edition.h"

#include <QList>

/// A line of a popup. One without a caption is a separator.
struct Bar
{
    QString caption;
    QString form; ///< the name of what it opens; while the program has no such form the bar is disabled
    QString lap;  ///< the row of `kesz` whose flag its check mark shows
    EditionTag only = BothEditions;
    bool closesTables = true;
};

/// An item of the menu bar.
struct Pad
{
    enum Kind {
        Popup,
        Command, ///< opens its one bar's form at once
        Editing, ///< the editing actions, which are never locked
    };

    QString caption; ///< Alt with its first letter is its hot key
    QList<Bar> bars;
    EditionTag only = BothEditions;
    Kind kind = Popup;
};
