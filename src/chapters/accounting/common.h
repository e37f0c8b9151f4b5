#pragma once

#include "chapters/editor/rules.h"

/// What several accounting chapters have in common.
namespace accounting {

inline const QString longText = "Hosszú szöveg!";

/// One of a key's template texts for a simplified annual report, another for every other report.
inline chapter::Phrase byReport(const QString &key, int simplified = 1, int annual = 2)
{
    return [=](const Inputs &in) { return in.text(key, in.simplifiedReport() ? simplified : annual); };
}

/// A key's first template text for the answer 1, and its second for any other.
inline chapter::Phrase byAnswer(const QString &field, const QString &key)
{
    return [=](const Inputs &in) { return in.text(key, in.answer(field) == 1 ? 1 : 2); };
}

/// The usual wording for the answer 1, else what was typed into the box.
inline QString usualOrOwn(const Inputs &in, const QString &answer, const QString &usual, const QString &box)
{
    return in.answer(answer) == 1 ? usual : in.typed(box);
}

// What the client has declared in the reporting obligation.

inline bool hasAnimals(const Inputs &in)
{
    return in.answer("beszkot.allat") == 1;
}

inline bool hasForeignCurrency(const Inputs &in)
{
    return in.answer("beszkot.kulf") == 1;
}

inline bool revalues(const Inputs &in)
{
    return in.answer("beszkot.ertekh") == 1;
}

} // namespace accounting
