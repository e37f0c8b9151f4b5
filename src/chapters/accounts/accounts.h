#pragma once

#include "chapters/editor/chapter.h"

/// What the chapters of the chart-of-accounts policy have in common, whichever account class they are about.
namespace accounts {

// Lists of ticks.

/// A check box together with what it adds to a text.
struct Item
{
    QString field;
    QString caption;
    Wording text;
    EditionTag only = BothEditions;
    chapter::Rule rule; ///< runs ahead of its group's
};

/// In the order of the text, which is that of the boxes too.
using Items = QList<Item>;

chapter::Ticks ticksOf(const Items &items, chapter::Rule rule = {});
bool anyOf(const Inputs &in, const Items &items);
/// The ticked items, with the separator between them and the closing mark behind the last; empty when none is ticked.
QString joined(const Inputs &in, const Items &items, const QString &separator = {}, const QString &closing = {});
/// The first ticked item, for boxes that exclude each other; empty when none is ticked.
QString firstOf(const Inputs &in, const Items &items);
/// The ticked items one after the other. Each is a paragraph that brings its own line breaks.
chapter::Phrase paragraphs(const Items &items);

// Proposing.

/// The proposal while the box is ticked, else an empty text.
chapter::Proposal ifTicked(const QString &field, const chapter::Proposal &proposal);
chapter::Rule proposesEach(const QStringList &memos);
/// The page proposes these texts whenever it is shown, until it is done or the chapter has been closed.
chapter::WhenShown proposedWhileNew(const QStringList &memos);

// Words on the pages.

inline const QString longText = "Hosszú szöveg!";
inline const QString linksHeading = "Más számlákkal való kapcsolódás";
inline const QString markTheEvents =
    "Jelölje meg azokat a gazdasági eseményeket, melyek számlaösszefüggéseit ki szeretné iratni!";

// Headings of the chapter texts.

/// Opens a text of postings; an empty line follows it.
inline const QString spacedLinksHeading = "M á s   s z á m l á k k a l   v a l ó   k a p c s o l ó d á s\r\n\r\n";

/// "3. SZÁMLAOSZTÁLY" and the name of the class under it. The plain name brings its indent but no line end.
outline::Outline classTitle(int number, const QString &plainName, const QString &richName, int numberIndent = 22);
/// "Kapcsolat az 1. számlaosztály és az analitikus nyilvántartás között", behind one line end in the plain text.
outline::Title relationTitle(const QString &article, int number);
/// A line within a Body: the client's number of a group of accounts, and this name, and so many line ends.
outline::Sentence groupLine(const QString &key, const QString &name, int ends = 2);

} // namespace accounts
