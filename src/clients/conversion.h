#pragma once

#include "platform/tables/fileerror.h"
#include "platform/tables/workspace.h"
#include "tableschema.h"

// The words in which the steps of the conversion are written. Failures are thrown as FileError.

/// An older data set on its way up to this edition. The caller holds it; it changes only in memory until it is saved.
struct Conversion
{
    /// What the chapter of this form proposes for one of its texts, from the data as they stand.
    using ChapterProposal = std::function<QString(Conversion &, const QString &form, const QString &memo)>;

    /// Appends those of the columns that the table lacks, of the types that the schema gives them. A name may be a run,
    /// as in Columns. True if the first one was missing.
    bool add(const QString &table, const QStringList &columns, const Value &initial = {});
    /// Adds a done flag, unless `kesz` has it, and then clears those that the new page makes untrue.
    void addFlag(const QString &lap, const QStringList &cleared = {});

    Table templates(const QString &name) const;
    /// For a table of the program folder, which is no part of the data set: when it cannot be changed, that is told
    /// and the conversion goes on.
    void changeShared(const QString &table, const std::function<void(Table &)> &edit) const;

    Origin origin;
    Folder pakonyv; ///< the program folder
    Record client;  ///< its row of the register
    int pev;        ///< the business year
    Workspace data;
    ChapterProposal proposal;
    std::function<void(const FileError &)> tell;
};

/// Where a memo's new text comes from. It is not asked unless the text is wanted.
using Source = std::function<QString(Conversion &, const QString &memo)>;

namespace sources {
/// A template text as it is stored.
Source stored(const QString &templates, const QString &key, int alternative);
/// A template text with its account placeholders resolved.
Source resolved(const QString &templates, const QString &key, int alternative);
/// The proposal of the chapter that edits the memo.
Source proposedBy(const QString &form);
} // namespace sources

/// A one-record table of a data set that is being converted.
class Answers
{
public:
    Answers(Conversion &conversion, QString table);

    QString text(const QString &memo) const { return record().text(memo); }
    /// It holds more than blanks.
    bool hasText(const QString &memo) const;
    bool ticked(const QString &tick) const { return record().flag(tick); }

    /// See Conversion::add().
    bool add(const QStringList &columns, const Value &initial = {});
    void set(const Cells &cells) { record().set(cells); }
    /// Empties the texts and clears the ticks. A name may be a run.
    void clear(const QStringList &columns);
    void propose(const QString &memo, const Source &source);
    /// Proposes it only when it has a text, whether or not the user has edited that.
    void proposeAgain(const QString &memo, const Source &source);

private:
    Record &record() const { return m_conversion.data.table(m_table).record(); }

    Conversion &m_conversion;
    QString m_table;
};
