/*
 * Builds the labels, read-only boxes, separators and key hints that forms are made of. The label
 * functions all start from szov(), which fixes the plain text format, and styled() adds size,
 * weight and colour. Composite parts are Containers filled through ui::fill(), which lets
 * Form::adopt() find them and give them a border.
 */
#include "labels.h"

#include "layout.h"
#include "look.h"

#include <QApplication>

namespace {

QLabel *styled(const QString &text, const QColor &colour, int larger, bool bold)
{
    QLabel *label = szov(text);
    QFont font = label->font();
    // With no change of size the font keeps the size it has, even one set in pixels, for which
    // pointSize() gives only -1.
    if (larger != 0)
        font.setPointSize(font.pointSize() + larger);
    font.setBold(bold);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

} // namespace

QLabel *szov(const QString &text)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *kisszov(const QString &text)
{
    return styled(text, colours::quiet, -1, false);
}

QLabel *hosszusz(const QString &text)
{
    QLabel *label = szov(text);
    label->setWordWrap(true);
    return label;
}

QLabel *sszov(const QString &text)
{
    return styled(text, colours::warning, 0, false);
}

QLabel *cim(const QString &text)
{
    return styled(text, colours::navy, 2, true);
}

QLabel *alcim(const QString &text)
{
    return styled(text, colours::black, 0, true);
}

QString wrapped(const QString &caption, int columns)
{
    QString text = caption;
    qsizetype lineStart = 0;
    while (text.size() - lineStart > columns) {
        // The search starts one past the last column, since a blank there still leaves a full line
        // before it. "Save and close" at 8 columns finds the blank at index 8 and becomes "Save
        // and" and "close". A blank is replaced by one character, so the positions stay valid.
        const qsizetype blank = text.lastIndexOf(u' ', lineStart + columns);
        // The next word alone is longer than a line. Breaking stops here, and the rest of the
        // caption stays on one line.
        if (blank <= lineStart)
            break;
        text[blank] = u'\n';
        lineStart = blank + 1;
    }
    return text;
}

int widthFor(const QLineEdit *box, int characters)
{
    // The frame, the margins and the caret together take about two characters.
    return box->fontMetrics().horizontalAdvance(QString(characters + 2, u'0'));
}

Leir::Leir(const QString &name, int characters, const QString &text)
    : m_characters(characters)
{
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette flat = palette();
    // The box takes the colour of the window behind it, so it does not look like a field to type
    // in.
    flat.setColor(QPalette::Base, flat.window().color());
    setPalette(flat);
    display(text);
}

void Leir::display(const QString &text)
{
    setText(text);
    // setText() leaves the caret at the end, which would scroll a long text to its tail.
    setCursorPosition(0);
}

QSize Leir::sizeHint() const
{
    return {widthFor(this, m_characters), QLineEdit::sizeHint().height()};
}

Leir *formHeading(const QString &text)
{
    auto *heading = new Leir("cim", 64, text);
    heading->setAlignment(Qt::AlignCenter);
    // Replaces the fixed width set by the constructor, so the heading can widen with its form.
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    heading->setFrame(false);
    setBold(heading);
    return heading;
}

Container *vonal()
{
    const auto line = [] {
        auto *line = new QFrame;
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        setTextColour(line, QColor(200, 204, 210));
        return line;
    };
    auto *container = new Container;
    container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui::fill(container, ui::Column({line(), line()}, 2));
    return container;
}

Container *f3(QWidget *box, const QString &meaning)
{
    auto *hint = new Container;
    hint->setObjectName("f3");
    ui::fill(hint, ui::Row({alcim("F1"), szov(meaning)}, 4), 2);

    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The layout keeps the room of the hidden hint, so the controls around it do not jump as the
    // focus comes and goes.
    policy.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(policy);
    hint->hide();
    // The hint is the context object, so the connection ends with it. Focus that goes to another
    // window, or to none, changes nothing: the hint stays as it was until a control of its own
    // window is focused.
    QObject::connect(qApp, &QApplication::focusChanged, hint, [hint, box](QWidget *, QWidget *focused) {
        if (focused && focused->window() == hint->window())
            hint->setVisible(focused == box);
    });
    return hint;
}
