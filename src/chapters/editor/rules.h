#pragma once

#include "output/inputs.h"

#include <optional>

namespace chapter {

class Draft;

/// What the program would write on a page: a pure function of the inputs. Nothing means "leave the text as it is",
/// and so does a template text that is missing.
using Proposal = std::function<std::optional<QString>(const Inputs &)>;

/// A text that serves as a Proposal and as a Wording.
using Phrase = std::function<QString(const Inputs &)>;

/// One template text as it is stored.
Phrase stored(const QString &key, int alternative = 1);
/// One template text with its account placeholders resolved.
Phrase resolved(const QString &key, int alternative = 1);
/// The proposal while the condition holds, else an empty text.
Proposal onlyIf(const Condition &condition, const Proposal &proposal);

/// An item of a list of ticks.
struct Listed
{
    QString tick;
    Wording item;
};

/// The ticked items, with the separator between them and the closing mark behind the last; empty when none is ticked.
QString listOf(const Inputs &in, const QList<Listed> &items, const QString &separator, const QString &closing);

/// What follows when the user answers, types or turns to a page.
using Rule = std::function<void(Draft &)>;

/// Both, in this order.
Rule operator+(const Rule &first, const Rule &second);

// None of these replaces a text that is not blank unless its proposal has changed: see Draft::propose().

/// Proposes the text again, silently; the focus stays where it is.
Rule proposes(const QString &memo);
/// Proposes the text again as its button would: the focus goes into its editor, and its notice may show.
Rule rebuilds(const QString &memo);
/// Proposes the text, silently, if it is blank.
Rule fills(const QString &memo);

/// Writes the proposal over a memo, whatever it holds; the focus stays. For a text that another screen edits.
Rule overwrites(const QString &memo, const Proposal &proposal);

/// The rule, while the current page is not done and the chapter has never been closed.
Rule whileNew(const Rule &rule);
Rule when(const Condition &condition, const Rule &rule);
/// Ticks the boxes, or clears them.
Rule setsTicks(const QStringList &ticks, bool ticked);
Rule focuses(const QString &control);

} // namespace chapter
