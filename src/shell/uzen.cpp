/*
 * Shows the program's messages and turns file errors into them. The uzen functions differ in name,
 * title, number of lines and kind, and all run one dialog class, whose result is true for the yes
 * or OK button. nyithiba and hiba1 run a piece of work, catch FileError alone and tell the user,
 * so their callers need only test the result. causeOf decides whether such a message gets a
 * detailed reason.
 */
#include "uzen.h"

#include "classes/buttons.h"
#include "classes/look.h"
#include "program.h"

#include <QMessageBox>

namespace {

/// All the message dialogs.
class Uzen : public Sform
{
public:
    // A Question has two buttons, the others one; a Statement goes without a picture.
    enum Kind { Notice, Question, Statement };

    Uzen(Program &program, const QString &name, const QString &title, Kind kind, const QStringList &lines)
        : Sform(program.screen(), name, title)
    {
        using namespace ui;

        Items text;
        for (const QString &line : lines) {
            // The larger the zoom, the fewer characters fit: 140 at a factor of 1, but 93 at 1.5.
            const int longestLine = int(140 / program.nagyitas);
            QLabel *label = szov(wrapped(line, longestLine));
            label->setObjectName("line");
            label->setMinimumWidth(280);
            text.append(label);
        }

        const bool asks = kind == Question;
        Button *yes = ures(asks ? "igen" : "ok", asks ? "Igen" : "OK", [this] { accept(); });
        // Stays null for the other kinds, and so goes into the row below as an empty place.
        Button *no = asks ? ures("nem", "Nem", [this] { reject(); }) : nullptr;
        if (kind == Notice)
            yes->plain();

        removeCloseBox();
        setContent(
            Column({Row({sign(kind), Column(text, 6).aligned(Qt::AlignVCenter)}, 14), centred(Row{yes, no})}, 16));
    }

private:
    static QWidget *sign(Kind kind)
    {
        if (kind == Statement)
            return nullptr;
        auto *label = new QLabel;
        // Taken at twice the label's size and scaled down, which leaves detail in reserve for a
        // finer display.
        label->setPixmap(picture(kind == Question ? "kerd.ico" : "misc02.ico").pixmap(64));
        label->setScaledContents(true);
        label->setFixedSize(32, 32);
        return label;
    }
};

// The dialog is a local object, so it is gone by the time the answer is returned.
bool show(Program &program, const QString &name, Uzen::Kind kind, const QStringList &lines)
{
    return Uzen(program, name, program.edition.dialogTitle, kind, lines).run();
}

} // namespace

void uzen1(Program &program, const QString &line)
{
    show(program, "uzen1", Uzen::Notice, {line});
}

void uzen12(Program &program, const QString &line1, const QString &line2)
{
    show(program, "uzen12", Uzen::Notice, {line1, line2});
}

bool uzen22(Program &program, const QString &line1, const QString &line2)
{
    return show(program, "uzen22", Uzen::Question, {line1, line2});
}

bool uzen23h(Program &program, const QString &line1, const QString &line2, const QString &line3)
{
    return show(program, "uzen23h", Uzen::Question, {line1, line2, line3});
}

bool uzen3(Program &program, const QString &line1, const QString &line2, const QString &line3)
{
    // Made directly instead of through show(), because the title is not the edition's own.
    return Uzen(program, "uzen3", "Merkavo", Uzen::Statement, {line1, line2, line3}).run();
}

bool uzen3f(Program &program, const QString &line1, const QString &line2, const QString &line3)
{
    return Uzen(program, "uzen3f", "Figyelem!", Uzen::Statement, {line1, line2, line3}).run();
}

void badInput(Program &program, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, "Hibás adat!", text, QMessageBox::Ok, &program.window);
    // Otherwise Qt guesses the format, and a text that looks like markup would be shown as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Work that throws is left at that point; what it had already done is not taken back here.
bool nyithiba(Program &program, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const FileError &error) {
        nyithiba(program, error);
        return false;
    }
}

void nyithiba(Program &program, const FileError &error)
{
    // When the data is in use the second line is empty, since the first already says all.
    uzen12(program, "Jelenleg másik felhasználó is használja az ügyfél adatait!", causeOf(error));
}

bool hiba1(Program &program, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const FileError &error) {
        QStringList lines{"Az állományokat más felhasználó használja!", "Az adatok rendezése nem történt meg."};
        // A third line appears only for a cause other than use by somebody else.
        if (const QString cause = causeOf(error); !cause.isEmpty())
            lines.append(cause);
        show(program, "uzen12", Uzen::Notice, lines);
        return false;
    }
}

QString causeOf(const FileError &error)
{
    // An empty result means "in use", which the callers' fixed first line already tells.
    return error.cause() == FileError::InUse ? QString() : error.message();
}
