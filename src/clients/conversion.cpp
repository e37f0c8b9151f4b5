/*
 * Carries out the steps from which a data set's conversion is built. Conversion adds columns and
 * flags to the tables in memory, and Answers applies the same to a one-record table. A Source is a
 * function that is run only when its text is wanted, so it sees the data as converted up to that
 * moment.
 */
#include "conversion.h"

#include "ledger/placeholders.h"
#include "platform/tables/tablefile.h"
#include "schema.h"
#include "shell/templates.h"
#include "shell/text.h"

namespace {

// Columns does the expanding, so runs mean the same here as in the schema.
QStringList spelledOut(const QStringList &runs)
{
    QStringList names;
    for (const QString &run : runs) {
        for (const Field &field : Columns{Field{run}}.fields())
            names.append(field.name);
    }
    return names;
}

} // namespace

bool Conversion::add(const QString &table, const QStringList &columns, const Value &initial)
{
    const Table declared(table, schemaOf(origin.edition, table).fields(origin.edition));
    const QStringList names = spelledOut(columns);
    Table &older = data.table(table);

    // Asked before the loop, which adds the column and would make the answer false every time.
    const bool firstWasMissing = !older.has(names.first());
    for (const QString &name : names) {
        const Field *field = declared.field(name);
        if (!field)
            qFatal("No column is declared as %s.%s", qPrintable(table), qPrintable(name));
        older.addColumn(*field, initial);
    }
    return firstWasMissing;
}

void Conversion::addFlag(const QString &lap, const QStringList &cleared)
{
    Table &kesz = data.table("kesz");
    // An existing flag ends the step here, so repeating it does not clear pages that have been
    // marked done since.
    if (kesz.find("lap", lap))
        return;
    kesz.append({{"lap", lap}});
    for (const QString &key : cleared) {
        if (Record *row = kesz.find("lap", key))
            row->set("lkesz", false);
    }
}

Table Conversion::templates(const QString &name) const
{
    return TableFile(origin.pmkonyv, name, Access::Shared).table();
}

void Conversion::changeShared(const QString &table, const std::function<void(Table &)> &edit) const
try {
    TableFile(pakonyv, table, Access::Exclusive).change(edit);
} catch (const FileError &error) {
    tell(error);
}

Source sources::stored(const QString &templates, const QString &key, int alternative)
{
    // Captured by value, since the source is run after this function has returned.
    return [=](Conversion &conversion, const QString &) {
        return templateText(conversion.templates(templates), key, alternative);
    };
}

Source sources::resolved(const QString &templates, const QString &key, int alternative)
{
    return [text = stored(templates, key, alternative)](Conversion &conversion, const QString &memo) {
        // Uses mfokszam as it stands at the call, so steps that change that table have to come
        // first.
        return fokkodol(text(conversion, memo), conversion.data.table("mfokszam"), conversion.origin.edition);
    };
}

Source sources::proposedBy(const QString &form)
{
    return [=](Conversion &conversion, const QString &memo) { return conversion.proposal(conversion, form, memo); };
}

Answers::Answers(Conversion &conversion, QString table)
    : m_conversion(conversion)
    , m_table(std::move(table))
{}

bool Answers::hasText(const QString &memo) const
{
    return !isBlank(text(memo));
}

bool Answers::add(const QStringList &columns, const Value &initial)
{
    return m_conversion.add(m_table, columns, initial);
}

void Answers::clear(const QStringList &columns)
{
    for (const QString &name : spelledOut(columns))
        record().set(name, {});
}

void Answers::propose(const QString &memo, const Source &source)
{
    set({{memo, source(m_conversion, memo)}});
}

void Answers::proposeAgain(const QString &memo, const Source &source)
{
    // A blank memo stays blank and the source is not run.
    if (hasText(memo))
        propose(memo, source);
}
