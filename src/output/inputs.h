#pragma once

#include "platform/tables/workspace.h"
#include "shell/edition.h"

#include <QHash>

#include <functional>

/// All that a chapter's proposals, conditions and outline can read. Reading a table may throw FileError.
///
/// A field is named as "v15" in the chapter's own answer table, and as "beszkot.allat" in any other one-record table.
/// One that the edition lacks reads as empty.
class Inputs
{
public:
    /// Without templates it serves an outline, which reads none.
    Inputs(const Edition &edition, Record client, int pev, Workspace &data, QString answerTable,
           const Table *templates = nullptr);

    const Edition &edition;
    const Record client; ///< the client's row of the register
    /// Answers that belong to no table, and are forgotten with the form.
    QHash<QString, Value> unstored;
    const int pev; ///< the business year

    Value value(const QString &field) const;
    int answer(const QString &field) const { return value(field).number(); }
    bool ticked(const QString &field) const { return value(field).flag(); }
    bool anyTicked(const QStringList &fields) const;
    /// What was typed into a box, without the blanks at its ends.
    QString typed(const QString &field) const;
    /// A page's text without the line breaks and blanks at its end.
    QString memo(const QString &field) const;
    bool anyText(const QStringList &fields) const;

    /// The client files a simplified annual report.
    bool simplifiedReport() const { return client.number("bmod") == 1; }

    /// A template text as it is stored. Throws MissingTemplate.
    QString text(const QString &key, int alternative = 1) const;
    /// A template text with its account placeholders resolved.
    QString resolved(const QString &key, int alternative = 1) const { return resolve(text(key, alternative)); }
    QString resolve(const QString &text) const;

    const Table &table(const QString &name) const { return m_data.table(name); }

    /// The table and the column that a field's name stands for.
    std::pair<QString, QString> locate(const QString &field) const;

private:
    Workspace &m_data;
    QString m_answerTable;
    const Table *m_templates;
};

using Condition = std::function<bool(const Inputs &)>;

/// The answer is one of these.
Condition is(const QString &field, const QList<int> &answers);
inline Condition is(const QString &field, int answer)
{
    return is(field, QList{answer});
}
Condition isNot(const QString &field, int answer);
/// At least one of the boxes is ticked.
Condition anyTicked(const QStringList &fields);
/// At least one of the memos holds more than blanks and line breaks.
Condition anyText(const QStringList &fields);

/// A fixed text, or one that follows from the inputs.
class Wording
{
public:
    Wording() = default;
    Wording(const QString &text)
        : m_compose([text](const Inputs &) { return text; })
    {}
    Wording(const char *text)
        : Wording(QString(text))
    {}
    template <std::invocable<const Inputs &> Function>
    Wording(Function compose)
        : m_compose(std::move(compose))
    {}

    QString of(const Inputs &in) const { return m_compose ? m_compose(in) : QString(); }
    /// Whether it was given at all: an empty text is given.
    bool isGiven() const { return bool(m_compose); }

private:
    std::function<QString(const Inputs &)> m_compose;
};
