#pragma once

#include "platform/tables/folder.h"
#include "platform/tables/index.h"
#include "shell/edition.h"

#include <functional>

/// A column, or a run of like columns: the name "szov3..szov6" stands for `szov3`, `szov4`, `szov5` and `szov6`.
struct Columns
{
    /// With this value in the record of a new one-record table.
    Columns initially(const Value &value) const { return {pattern, value, only}; }
    Columns in(EditionTag edition) const { return {pattern, initial, edition}; }

    QList<Field> fields() const;

    Field pattern;
    std::optional<Value> initial;
    EditionTag only = BothEditions;
};

/// Columns by the letters that their types have in the files.
namespace columns {
Columns C(const QString &names, int width);
Columns N(const QString &names, int width);
Columns L(const QString &names);
Columns D(const QString &names);
Columns M(const QString &names);
/// N(1): the number of a question's chosen answer, from 1.
Columns Answer(const QString &names, int initial = 1);
} // namespace columns

/// What the content of a new table is taken from.
struct Origin
{
    Edition edition;
    Folder pmkonyv; ///< the template folder
};

/// A table of a data set, as both editions declare it.
struct TableSchema
{
    enum Kind { OneRecord, List };

    QList<Field> fields(const Edition &edition) const;
    /// The table as a new data set gets it. Throws FileError.
    Table create(const Origin &origin) const;

    QString name;
    Kind kind;
    QList<Columns> columns;
    QList<Tag> tags;
    std::function<void(Table &, const Origin &)> fill; ///< the content that initial values cannot tell
    EditionTag only = BothEditions;
};
