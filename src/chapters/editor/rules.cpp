/*
 * Builds rules, proposals and phrases as closures over the names and functions given to them.
 * Nothing is read from a draft until the closure runs, so a rule put together with a page still
 * sees the answers of the moment. Small rules nest in larger ones, and all changes go through the
 * Draft passed in.
 */
#include "rules.h"

#include "draft.h"
#include "shell/text.h"

namespace chapter {

Phrase stored(const QString &key, int alternative)
{
    return [=](const Inputs &in) { return in.text(key, alternative); };
}

Phrase resolved(const QString &key, int alternative)
{
    return [=](const Inputs &in) { return in.resolved(key, alternative); };
}

Proposal onlyIf(const Condition &condition, const Proposal &proposal)
{
    // A failed condition gives an optional that holds an empty text, not an empty optional.
    return [=](const Inputs &in) { return condition(in) ? proposal(in) : QString(); };
}

QString listOf(const Inputs &in, const QList<Listed> &items, const QString &separator, const QString &closing)
{
    QStringList ticked;
    for (const Listed &listed : items) {
        if (in.ticked(listed.tick))
            ticked.append(listed.item.of(in));
    }
    // With A and C ticked of A, B, C, separator ", " and closing ".", this gives "A, C."; with
    // none ticked the closing mark is left out too.
    return ticked.isEmpty() ? QString() : ticked.join(separator) + closing;
}

Rule operator+(const Rule &first, const Rule &second)
{
    return [=](Draft &draft) {
        // Calling an empty std::function throws, so an unset rule counts as doing nothing. The
        // second rule sees the draft as the first left it.
        if (first)
            first(draft);
        if (second)
            second(draft);
    };
}

Rule proposes(const QString &memo)
{
    return [=](Draft &draft) { draft.propose(memo, Draft::Silently); };
}

Rule rebuilds(const QString &memo)
{
    return [=](Draft &draft) { draft.propose(memo, Draft::AsItsButton); };
}

Rule fills(const QString &memo)
{
    return when([=](const Inputs &in) { return isBlank(in.value(memo).text()); }, proposes(memo));
}

Rule overwrites(const QString &memo, const Proposal &proposal)
{
    return [=](Draft &draft) { draft.replace(memo, proposal); };
}

Rule whileNew(const Rule &rule)
{
    return [=](Draft &draft) {
        if (!draft.wasClosedBefore() && !draft.isDone(draft.aktlap()))
            rule(draft);
    };
}

Rule when(const Condition &condition, const Rule &rule)
{
    return [=](Draft &draft) {
        if (condition(draft.in()))
            rule(draft);
    };
}

Rule setsTicks(const QStringList &ticks, bool ticked)
{
    return [=](Draft &draft) {
        for (const QString &tick : ticks) {
            // Boxes that already stand right are not set again.
            if (draft.in().ticked(tick) != ticked)
                draft.set(tick, ticked);
        }
    };
}

Rule focuses(const QString &control)
{
    return [=](Draft &draft) { draft.focus(control); };
}

} // namespace chapter
