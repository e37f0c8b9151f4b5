#pragma once

#include "entry.h"
#include "layout.h"

#include <QRadioButton>

/// An answer: a digit box and an option group that show the same number (`csop2`, `csop3` and their wider kin).
/// Only the box is in the tab order. A digit that is no enabled option is never taken, and keeps the focus there.
class Csop : public QWidget
{
    Q_OBJECT
public:
    struct Option
    {
        Option(const char *caption)
            : caption(caption)
        {}
        Option(QString caption, ui::Item sequel = {})
            : caption(std::move(caption))
            , sequel(sequel)
        {}

        QString caption;
        ui::Item sequel; ///< stands behind the caption, such as the box that completes its sentence
    };

    Csop(const QString &name, const QList<Option> &options, Qt::Orientation orientation = Qt::Vertical);

    /// From 1; any other number shows no option.
    int value() const { return m_value; }
    void setValue(int value);

    Entry *tx() const { return m_tx; }
    QRadioButton *option(int number) const { return m_options.at(number - 1); }

    /// A typed digit is taken when the box is left, and then also when it has not changed; by default at once.
    Csop *takingOnLeaving();
    /// Runs when the user tries to leave the box with a digit that is no option; by default nothing is said.
    Csop *refusing(std::function<void()> refusal);
    /// How the chosen option stands out from the others.
    Csop *highlighting(std::function<void(QRadioButton *, bool chosen)> highlight);

signals:
    /// The user has given this answer.
    void chosen(int value);

private:
    bool isOption(int number) const;
    void take(int number);
    bool checkTyped();

    Entry *m_tx;
    QList<QRadioButton *> m_options;
    int m_value = 0;
    bool m_onLeaving = false;
    std::function<void()> m_refusal;
    std::function<void(QRadioButton *, bool)> m_highlight;
};
