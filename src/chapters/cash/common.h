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
/// The one of the proposals that the answer numbers; none when it numbers none.
chapter::Proposal chosenBy(const QString &field, const QList<chapter::Proposal> &proposals);

/// Items to be ticked, and "egyéb" behind them, which opens a list of the user's own items.
struct Checklist
{
    /// The ticks, with the list beside them. Enter leads from the list to the control.
    chapter::Line controls(const QString &listHeading, const QString &behindList = chapter::doneButton) const;
    /// The lead-in, a line for each item, the remark and an empty line; nothing while no box is ticked.
    outline::If lines(const QString &leadIn, const outline::Outline &remark = {}) const;

    QList<chapter::Tick> items;
    QString otherTick;
    QString otherTable;
};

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
/// The length of the longest such text in the column.
qsizetype longest(const QList<Record> &rows, const QString &column);

/// The one of the texts that the answer numbers; empty when it numbers none.
QString byAnswer(const Inputs &in, const QString &field, const QStringList &texts);
/// Whole forints, with points between the thousands.
QString amount(const Value &forints);
/// A domestic account number in its three groups of eight.
QString accountNumber(const Record &row);
/// The words of the text in lines of at most so many characters; a word that is wider is cut.
QStringList wrapped(const QString &text, qsizetype width);
/// The lead and then the text, whose words go on under their first one so that no line is wider than the print line.
QString hanging(const QString &lead, const QString &text);

// Outlines

/// The outline of a chapter whose print lines and rich text are laid out apart.
outline::Outline renderings(outline::Outline plain, outline::Outline rich);

using RowText = std::function<QString(const Record &)>;
using RowTexts = std::function<QStringList(const Record &)>;

/// A line for each of rowsOf().
outline::Computed lineForEach(const QString &table, const QString &key, const RowText &line);
/// A row of a RichTable for each of rowsOf().
std::function<QList<QStringList>(const Inputs &)> rowForEach(const QString &table, const QString &key,
                                                             const RowTexts &cells);

/// One more line end, or paragraph mark.
inline outline::Sentence lineEnd()
{
    return {"", 1};
}

constexpr Format bodyFormat{.baseStyle = true, .alignment = Format::Justified, .points = 12, .weight = Format::Normal};
constexpr Format boldFormat{.baseStyle = true, .alignment = Format::Justified, .points = 12, .weight = Format::Bold};
constexpr Format titleFormat{.baseStyle = true, .alignment = Format::Centred, .points = 16, .weight = Format::Bold};

/// Rich text: a run of its own, with so many paragraph marks at its end.
outline::TextRun words(const Wording &text, int marks = 0);
/// Rich text: a bold heading behind so many paragraph marks, with an empty paragraph under it.
outline::Outline boldHeading(int marksBefore, const QString &text);
/// Rich text: a heading in the format behind so many paragraph marks, with two empty paragraphs under it.
outline::Outline largeHeading(int marksBefore, const Format &format, const QString &text);

} // namespace cash
