/*
 * Turns what is typed into a field's box into a value, and a stored value into what the box shows.
 * Where there is a pattern, a validator puts the separators in on each edit and value() takes them
 * out again. display() sends stored text through that same validator, so a value looks alike
 * whether typed or loaded.
 */
#include "fieldbox.h"

#include "platform/tables/codepage.h"
#include "shell/text.h"

#include <QValidator>

namespace chapter {

namespace {

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool isSeparator(QChar character)
{
    return character == u'.' || character == u'-' || character.isSpace();
}

QString withoutSeparators(QString text)
{
    return text.removeIf(isSeparator);
}

QString patternOf(const Field &field, const Box &box)
{
    switch (field.type) {
    case Field::Date:
        return "9999.99.99";
    case Field::Numeric:
        // The largest number of that width, grouped as the amounts are, so that the pattern's
        // length already counts the separators.
        return deci(QString(field.width, u'9').toDouble(), 0);
    default:
        return box.pattern;
    }
}

/// Sets what is typed or pasted into a pattern, and refuses what does not fit it.
class Fitter : public QValidator
{
public:
    Fitter(QString pattern, bool isAmount, QObject *box)
        : QValidator(box)
        , m_pattern(std::move(pattern))
        , m_isAmount(isAmount)
    {}

    State validate(QString &text, int &caret) const override
    {
        QString fitted;
        // Typed separators are dropped and the pattern's own put in just before the next
        // character: 20240131 becomes 2024.01.31, while 2024 gets no point yet.
        for (const QChar typed : withoutSeparators(storable(text.toUpper()))) {
            if (fitted.size() < m_pattern.size() && isSeparator(m_pattern[fitted.size()]))
                fitted += m_pattern[fitted.size()];
            if (fitted.size() == m_pattern.size() || (m_pattern[fitted.size()] == u'9' && !isDigit(typed)))
                return Invalid;
            fitted += typed;
        }
        // The pattern groups from the left, but amounts group from the right: 1234 in 999.999
        // first becomes 123.4, then 1.234.
        if (m_isAmount && !fitted.isEmpty())
            fitted = deci(withoutSeparators(fitted).toDouble(), 0);

        // The caret keeps as many of the value's characters behind it as it had.
        qsizetype behind = withoutSeparators(text.mid(caret)).size();
        // With a 5 typed behind the 1 of 1.234, three digits stay behind the caret, which ends at
        // 2, before the point.
        for (caret = int(fitted.size()); caret > 0 && (behind > 0 || isSeparator(fitted[caret - 1])); --caret)
            behind -= isSeparator(fitted[caret - 1]) ? 0 : 1;
        text = fitted;
        return Acceptable;
    }

private:
    QString m_pattern;
    bool m_isAmount;
};

} // namespace

FieldBox::FieldBox(const QString &name, const Field &field, const Box &box)
    : Entry(name, field.width, box.inCapitals ? UpperCase : Text)
    , m_type(field.type)
    , m_pattern(patternOf(field, box))
{
    if (!m_pattern.isEmpty()) {
        setMaxLength(int(m_pattern.size()));
        showing(maxLength());
        setValidator(new Fitter(m_pattern, m_type == Field::Numeric, this));
    }
    if (m_type == Field::Numeric)
        setAlignment(Qt::AlignRight);
    if (box.shownLength > 0)
        showing(box.shownLength);
    if (!box.isTabStop)
        setFocusPolicy(Qt::ClickFocus);
}

std::optional<Value> FieldBox::value() const
{
    if (m_type == Field::Numeric)
        return withoutSeparators(text()).toInt();
    if (m_type != Field::Date) // the table drops the blanks at the end, which the user may be about to type on from
        return m_pattern.isEmpty() ? memtor(text()) : withoutSeparators(text());

    // An empty box counts as a null date, but an unfinished one such as 2024.01 as no value.
    const QDate date = QDate::fromString(text(), "yyyy.MM.dd");
    return date.isValid() || text().isEmpty() ? std::optional<Value>(date) : std::nullopt;
}

void FieldBox::display(const Value &stored)
{
    if (window()->focusWidget() == this && value().value_or(stored) == stored)
        return;

    QString shown = m_type == Field::Date ? stored.date().toString("yyyyMMdd") : stored.text();
    int caret = 0;
    // The verdict is ignored: a text that is refused comes back unchanged and is shown as stored.
    if (!m_pattern.isEmpty())
        validator()->validate(shown, caret);
    if (shown != text()) {
        setText(shown);
        setCursorPosition(0);
    }
}

} // namespace chapter
