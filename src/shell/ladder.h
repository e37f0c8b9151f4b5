#pragma once

#include "edition.h"

#include <QList>

#include <algorithm>
#include <functional>

/// The steps that bring something stored by an older release up to this one's layout, in the order in which they run.
/// The caller raises the stored version only together with, or after, the last of them, so a step must be safe to run
/// again: it adds only what is missing.
///
///     const Ladder<Table> ladder{{"422", [](Table &ceg) { ceg.widen("cim", 50); }}};
template <typename Subject>
class Ladder
{
public:
    struct Step
    {
        QString below; ///< it runs for the data versions below this one, compared as text
        std::function<void(Subject &)> change;
        EditionTag only = BothEditions;

        bool isDue(const QString &version, const Edition &edition) const
        {
            return version < below && edition.has(only);
        }
    };

    Ladder(std::initializer_list<Step> steps)
        : m_steps(steps)
    {}

    bool isDue(const QString &version, const Edition &edition) const
    {
        return std::ranges::any_of(m_steps, [&](const Step &step) { return step.isDue(version, edition); });
    }

    void climb(const QString &version, const Edition &edition, Subject &subject) const
    {
        for (const Step &step : m_steps) {
            if (step.isDue(version, edition))
                step.change(subject);
        }
    }

private:
    QList<Step> m_steps;
};
