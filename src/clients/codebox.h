#pragma once

#include "classes/entry.h"

/// The box of a client's code: three digits, filled with leading zeros when the box is left.
class CodeBox : public Entry
{
    Q_OBJECT
public:
    explicit CodeBox(const QString &name, const QString &code = {});

    /// What the box holds as a code: "7" is "007". An empty box has none.
    QString code() const;
    /// Shows the code with its leading zeros now, and gives it.
    QString pad();
};
