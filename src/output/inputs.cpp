/*
 * Finds the value behind a field name and builds the conditions of an outline on it. Each lookup
 * by field name runs through value(), which tries the unstored answers first and then the table
 * that locate() names. The Condition factories at the end copy their arguments and read nothing
 * until they are called with an Inputs.
 */
#include "inputs.h"

#include "ledger/placeholders.h"
#include "shell/templates.h"
#include "shell/text.h"

Inputs::Inputs(const Edition &edition, Record client, int pev, Workspace &data, QString answerTable,
               const Table *templates)
    : edition(edition)
    , client(std::move(client))
    , pev(pev)
    , m_data(data)
    , m_answerTable(std::move(answerTable))
    , m_templates(templates)
{}

std::pair<QString, QString> Inputs::locate(const QString &field) const
{
    // `beszkot.allat` gives `beszkot` and `allat`. Without a dot the index is -1, so sliced(0)
    // keeps the whole name, and `v15` is looked for in the answer table.
    const qsizetype dot = field.indexOf(u'.');
    return {dot < 0 ? m_answerTable : field.first(dot), field.sliced(dot + 1)};
}

Value Inputs::value(const QString &field) const
{
    // The whole name is the key here, so an unstored answer hides a table field of the same name.
    if (unstored.contains(field))
        return unstored[field];
    const auto [name, column] = locate(field);
    const Table &answers = table(name);
    // A table without rows has no record to ask, so its fields read as empty.
    return answers.isEmpty() ? Value() : answers.record().value(column);
}

bool Inputs::anyTicked(const QStringList &fields) const
{
    return std::ranges::any_of(fields, [this](const QString &field) { return ticked(field); });
}

QString Inputs::typed(const QString &field) const
{
    return withoutEdgeBlanks(value(field).text());
}

QString Inputs::memo(const QString &field) const
{
    return memtor(value(field).text());
}

bool Inputs::anyText(const QStringList &fields) const
{
    return std::ranges::any_of(fields, [this](const QString &field) { return !memo(field).isEmpty(); });
}

QString Inputs::text(const QString &key, int alternative) const
{
    // The constructor allows templates to be left out, so text() and resolved() may be called only
    // where they were given.
    Q_ASSERT(m_templates);
    return templateText(*m_templates, key, alternative);
}

QString Inputs::resolve(const QString &text) const
{
    return fokkodol(text, table("mfokszam"), edition);
}

Condition is(const QString &field, const QList<int> &answers)
{
    return [=](const Inputs &in) { return answers.contains(in.answer(field)); };
}

Condition isNot(const QString &field, int answer)
{
    return std::not_fn(is(field, answer));
}

Condition anyTicked(const QStringList &fields)
{
    return [=](const Inputs &in) { return in.anyTicked(fields); };
}

Condition anyText(const QStringList &fields)
{
    return [=](const Inputs &in) { return in.anyText(fields); };
}
