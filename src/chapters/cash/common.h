#pragma once

#include "chapters/editor/chapter.h"

/// What the chapters of the cash-management policy share.
namespace cash {

/// The chapter in the editor's frame for this policy.
chapter::Chapter framed(chapter::Chapter declaration);

// Pages

inline const QString editingHint = "Módosítsa  a szöveget a kívánt tartalomra ( törölheti is) !";

/// A text with "Átvesz", "Töröl" and the editing hint.
chapter::Text proposed(const QString &field, chapter::Proposal proposal);
/// A question whose digit acts when its box is left.
chapter::Choice question(const QString &field, const QList<chapter::Choice::Option> &options, chapter::Rule rule = {});
/// A domestic account number.
chapter::Box accountBox(const QString &field);

// Answers

/// Where the firm keeps its tills, by the introduction's answers.
enum class Arrangement {
    Unanswered,
    SeatOnly,
    EqualAtSeatAndSite,
    SiteOnly,
    MainAtSeat,
    MainAtSite,
    SubTillsAtAllSites,
    SubTillsAtSomeSites,
};

Arrangement arrangementOf(const Inputs &in);
/// The sentence that tells it.
QString whereTillsWork(const Inputs &in);

/// The rows of a list whose key column is filled in; the others are only there to be typed in.
QList<Record> rowsOf(const Inputs &in, const QString &table, const QString &key);
/// There is such a row.
Condition hasRows(const QString &table, const QString &key);
/// The text of a cell without the blanks at its ends.
QString cell(const Record &row, const QString &column);

/// The one of the texts that the answer numbers; empty when it numbers none.
QString byAnswer(const Inputs &in, const QString &field, const QStringList &texts);
/// Whole forints, with points between the thousands.
QString amount(const Value &forints);
/// A domestic account number in its three groups of eight.
QString accountNumber(const Record &row);

// Outlines

/// The outline of a chapter whose print lines and rich text are laid out apart.
outline::Outline renderings(outline::Outline plain, outline::Outline rich);

using RowText = std::function<QString(const Record &)>;
using RowTexts = std::function<QStringList(const Record &)>;

/// A line for each of rowsOf().
outline::Computed lineForEach(const QString &table, const QString &key, RowText line);
/// A row of a RichTable for each of rowsOf().
std::function<QList<QStringList>(const Inputs &)> rowForEach(const QString &table, const QString &key, RowTexts cells);

/// One more line end, or paragraph mark.
inline outline::Sentence lineEnd()
{
    return {"", 1};
}

constexpr Format bodyFormat{.baseStyle = true, .alignment = Format::Justified, .points = 12, .weight = Format::Normal};
constexpr Format boldFormat{.baseStyle = true, .alignment = Format::Justified, .points = 12, .weight = Format::Bold};

/// Rich text: a run of its own, with so many paragraph marks at its end.
outline::TextRun words(const Wording &text, int marks = 0);
/// Rich text: a bold heading behind so many paragraph marks, with an empty paragraph under it.
outline::Outline boldHeading(int marksBefore, const QString &text);

} // namespace cash
