/*
 * Turns the declared columns into fields, and a declaration into a new table with its first
 * content. Runs are expanded here, and columns of the other edition are left out both as fields
 * and as initial values.
 */
#include "tableschema.h"

QList<Field> Columns::fields() const
{
    const QStringList ends = pattern.name.split("..");
    if (ends.size() == 1)
        return {pattern};

    // Both ends must have equally long letter parts: "l1410..l1412" has one letter and runs from
    // 1410 to 1412 inclusive. Numbers are written without leading zeros.
    const qsizetype letters = std::ranges::find_if(ends[0], [](QChar c) { return c.isDigit(); }) - ends[0].begin();
    const int last = ends[1].sliced(letters).toInt();
    QList<Field> run;
    for (int number = ends[0].sliced(letters).toInt(); number <= last; ++number)
        run.emplaceBack(pattern).name = ends[0].first(letters) + QString::number(number);
    return run;
}

Columns columns::C(const QString &names, int width)
{
    return {Field::text(names, width)};
}

Columns columns::N(const QString &names, int width)
{
    return {Field::number(names, width)};
}

Columns columns::L(const QString &names)
{
    return {Field::logical(names)};
}

Columns columns::D(const QString &names)
{
    return {Field::date(names)};
}

Columns columns::M(const QString &names)
{
    return {Field::memo(names)};
}

Columns columns::Answer(const QString &names, int initial)
{
    return N(names, 1).initially(initial);
}

QList<Field> TableSchema::fields(const Edition &edition) const
{
    QList<Field> all;
    for (const Columns &run : columns) {
        // Lets one name be declared once per edition, as `lap` is with widths 4 and 3.
        if (edition.has(run.only))
            all += run.fields();
    }
    return all;
}

Table TableSchema::create(const Origin &origin) const
{
    Table table(name, fields(origin.edition));
    if (kind == OneRecord) {
        Record &record = table.append();
        for (const Columns &run : columns) {
            // A column of the other edition has no field in this table to set.
            if (!run.initial || !origin.edition.has(run.only))
                continue;
            for (const Field &field : run.fields())
                record.set(field.name, *run.initial);
        }
    }
    // Comes last, so that it finds the record already there and can override initial values. A
    // `List` table has no rows until this adds some.
    if (fill)
        fill(table, origin);
    return table;
}
