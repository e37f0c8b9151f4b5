/*
 * Reads and replaces the texts of a template table, finding rows by the table's first column,
 * whatever its name.
 */
#include "templates.h"

QString templateKeyColumn(const Table &templates)
{
    return templates.fields().isEmpty() ? QString() : templates.fields().first().name;
}

QString templateText(const Table &templates, const QString &key, int alternative)
{
    const QString column = "sz" + QString::number(alternative);
    const Record *row = templates.find(templateKeyColumn(templates), key);
    // A missing row and a missing column are reported alike; alternative 2 asks for column `sz2`.
    if (!row || !row->has(column))
        throw MissingTemplate(FileError::Damaged, templates.name() + ".dbf", "hiányzó szöveg: " + key + "/" + column);
    return row->text(column);
}

void setTemplateText(Table &templates, const QString &key, const QString &text)
{
    const QString keyColumn = templateKeyColumn(templates);
    // In an existing row only `sz1` changes, and its other alternatives stay.
    Record *row = templates.find(keyColumn, key);
    (row ? *row : templates.append({{keyColumn, key}})).set("sz1", text);
}
