#pragma once

#include <QLabel>
#include <QLineEdit>

// Every label shows its text as it stands, never as markup.

/// A field caption, or any plain line (the chapter pages call it `slabel`).
QLabel *szov(const QString &text);
/// A small, quiet caption.
QLabel *kisszov(const QString &text);
/// A long text that wraps.
QLabel *hosszusz(const QString &text);
/// A hint or a warning.
QLabel *sszov(const QString &text);
/// The title of a form or a page.
QLabel *cim(const QString &text);
/// A sub-heading.
QLabel *alcim(const QString &text);

/// The caption broken into lines of at most so many characters, for the buttons, which cannot wrap by themselves.
QString wrapped(const QString &caption, int columns);

/// The width of a one-line box that shows so many characters, in the box's own font, so that it follows the zoom.
int widthFor(const QLineEdit *box, int characters);

/// A box that shows a value and cannot be edited or focused (`leir`, `ttext`).
class Leir : public QLineEdit
{
    Q_OBJECT
public:
    Leir(const QString &name, int characters, const QString &text = {});

    /// Shows the text from its beginning.
    void display(const QString &text);
    QSize sizeHint() const override;

private:
    int m_characters;
};

/// The heading of a form that makes documents, in a box named `cim`.
Leir *formHeading(const QString &text);

/// A group of controls without a frame of its own; in the 2020 edition its form draws a thin one round it.
class Container : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};

/// A separating line.
Container *vonal();

/// The key hint "F1", shown while the given box has the focus. It keeps its place while it is hidden.
Container *f3(QWidget *box, const QString &meaning = "-  Keresés");
