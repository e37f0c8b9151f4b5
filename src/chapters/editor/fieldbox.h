#pragma once

#include "chapter.h"
#include "classes/entry.h"

namespace chapter {

/// The entry box of a field: a text, a text in a pattern, an amount with points between its thousands, or a date.
/// The points and hyphens put themselves in, and are not part of the value.
class FieldBox : public Entry
{
public:
    FieldBox(const QString &name, const Field &field, const Box &box);

    /// Nothing while it holds what is no date.
    std::optional<Value> value() const;
    /// Leaves alone what the user is typing, as long as that stands for the same value or for none yet.
    void display(const Value &stored);

private:
    Field::Type m_type;
    QString m_pattern;
};

} // namespace chapter
