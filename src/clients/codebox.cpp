/*
 * Pads a client's code with leading zeros, on request and whenever the box is left.
 */
#include "codebox.h"

CodeBox::CodeBox(const QString &name, const QString &code)
    : Entry(name, 3, Digits)
{
    setText(code);
    connect(this, &Entry::left, this, &CodeBox::pad);
}

QString CodeBox::code() const
{
    return text().isEmpty() ? QString() : text().rightJustified(maxLength(), u'0');
}

QString CodeBox::pad()
{
    // An empty or complete text is not set again.
    if (text() != code())
        setText(code());
    return text();
}
