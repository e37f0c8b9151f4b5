/*
 * Keeps a digit box and a group of radio buttons on the same number. A click or an accepted digit
 * goes through take(), which shows the number and then reports it, while setValue() shows it
 * without a report. When the digit box is left, checkTyped() decides whether the focus may go.
 */
#include "csop.h"

Csop::Csop(const QString &name, const QList<Option> &options, Qt::Orientation orientation)
    : m_tx(new Entry(name, 1, Entry::Digits))
{
    using namespace ui;

    const bool stacked = orientation == Qt::Vertical;
    Items lines;
    for (const Option &option : options) {
        auto *button = new QRadioButton(option.caption);
        m_options.append(button);
        const int number = int(m_options.size());
        button->setObjectName(name + ".cs" + QString::number(number));
        button->setFocusPolicy(Qt::NoFocus);
        // Exclusive buttons could not all be cleared, which a value outside the options needs. A
        // click on the chosen button now unticks it, and take() ticks it again.
        button->setAutoExclusive(false);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(button, &QRadioButton::clicked, this, [this, number] {
            m_tx->setFocus();
            take(number);
        });
        lines.append(Row({button, option.sequel, stacked ? stretch() : Item()}, 4));
    }
    const Item group = stacked ? Item(Column(lines, 3)) : Item(Row(lines, 16));
    fill(this, Row{Item(m_tx).aligned(stacked ? Qt::AlignTop : Qt::AlignVCenter), group, stretch()});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_tx->setAlignment(Qt::AlignCenter);
    m_tx->setCheck([this] { return checkTyped(); }, this);
    connect(m_tx, &Entry::textEdited, this, [this](const QString &digit) {
        if (!m_onLeaving && isOption(digit.toInt()))
            take(digit.toInt());
    });
    setValue(1);
}

void Csop::setValue(int value)
{
    m_value = value;
    // Setting a text moves the caret and clears the undo history, so a digit just typed is left
    // alone.
    if (const QString digit = QString::number(value); m_tx->text() != digit)
        m_tx->setText(digit);
    for (int number = 1; number <= m_options.size(); ++number) {
        option(number)->setChecked(number == value);
        if (m_highlight)
            m_highlight(option(number), number == value);
    }
}

Csop *Csop::takingOnLeaving()
{
    m_onLeaving = true;
    return this;
}

Csop *Csop::refusing(std::function<void()> refusal)
{
    m_refusal = std::move(refusal);
    return this;
}

Csop *Csop::highlighting(std::function<void(QRadioButton *, bool)> highlight)
{
    m_highlight = std::move(highlight);
    // Applies the new highlight to the answer already shown.
    setValue(m_value);
    return this;
}

bool Csop::isOption(int number) const
{
    // Enabling is judged within this widget, so disabling the whole answer does not turn its
    // options into invalid ones.
    return number >= 1 && number <= m_options.size() && option(number)->isEnabledTo(this);
}

void Csop::take(int number)
{
    setValue(number);
    emit chosen(number);
}

bool Csop::checkTyped()
{
    // An empty box reads as 0, which is no option. With three options and the value 2, a typed 5
    // is refused too, and the value stays 2.
    const int typed = m_tx->text().toInt();
    if (isOption(typed)) {
        if (m_onLeaving)
            take(typed);
        return true;
    }
    if (typed == m_value) // stored so by an older program: not the user's doing
        return true;

    if (m_refusal)
        m_refusal();
    // The next digit typed replaces the refused one.
    m_tx->selectAll();
    return false;
}
