/*
 * Edits one account of the chart `fokszam`, or adds a new one, and gives back the row it saved.
 * The number can be typed only for a new account, and save() is the step that refuses an empty or
 * taken one; the earlier checks only warn. The kind is kept as a digit in a small box with its
 * meaning beside it, and a list that is otherwise hidden helps to choose it. setKind() keeps the
 * digit and the words in step.
 */
#include "tkfok.h"

#include "accountlist.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "ownchart.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

const QStringList kinds{postingAccount, summaryAccount};

QString nameOf(const QString &kind)
{
    // Whatever is not "1" reads as a summary account, an empty text too; save() draws the same
    // line.
    return kind == postingAccount ? "Könyvelhet rá" : "Összesítő számla";
}

class Tkfok : public Kep1
{
public:
    Tkfok(Program &program, TableFile &fokszam, std::optional<qsizetype> row);

    std::optional<qsizetype> row() const { return m_row; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString number() const { return m_vcskod->text().trimmed(); }
    bool refusesAsTaken();
    void save();

    void setKind(const QString &kind);
    void setUpKindList();
    bool kindBoxKey(const QKeyEvent *key);
    void takeKindFromList();

    Program &m_program;
    TableFile &m_fokszam;
    // Empty for a new account until save() has stored it.
    std::optional<qsizetype> m_row;

    Entry *m_vcskod = new Entry("vcskod", 8);                ///< the account's number
    Entry *m_vcsnev = new Entry("vcsnev", 120);              ///< its name
    Entry *m_vszmod = new Entry("vszmod", 1, Entry::Digits); ///< its kind
    Leir *m_vmnev = new Leir("vmnev", 18);                   ///< the kind in words
    QListWidget *m_kindList = new QListWidget;
    Button *m_save = mentes([this] { save(); });
};

Tkfok::Tkfok(Program &program, TableFile &fokszam, std::optional<qsizetype> row)
    : Kep1(program.screen(), "tkfok", "Merkavo")
    , m_program(program)
    , m_fokszam(fokszam)
    , m_row(row)
{
    using namespace ui;

    const Record account = row ? fokszam.table()[*row] : Record();
    m_vcskod->setText(account.text("fokszam"));
    // The number of an existing account is fixed, so refusesAsTaken() need not look at it.
    m_vcskod->setEnabled(!row);
    m_vcsnev->setText(account.text("foknev"));
    m_vcsnev->selectAll();
    setKind(row ? account.text("konyvel") : postingAccount);
    setUpKindList();

    QWidget *buttons = Row{stretch(), m_save, kilep([this] { reject(); })}.toWidget();
    setContent(Column{Grid{{"Főkönyvi szám:", Row{m_vcskod, stretch()}},
                           {"Megnevezés:", m_vcsnev->showing(60)},
                           {"Jelleg:", Row{m_vszmod, m_vmnev, f3(m_vszmod), stretch()}},
                           {gap(0), Row{m_kindList, stretch()}}},
                      buttons});

    // An empty number is reported, but the focus moves on all the same; save() is what stops it.
    onKey(m_vcskod, Qt::Key_Return, [this] {
        if (number().isEmpty())
            uzen1(m_program, "Adja meg a főkönyvi számot!");
        m_vcskod->moveFocus();
    });
    // Warns about a taken number yet answers true either way, so the check itself does not refuse
    // the number.
    const auto warnOnly = [this] {
        refusesAsTaken();
        return true;
    };
    m_vcskod->setCheck(warnOnly, buttons);
    m_vszmod->installEventFilter(this);
    // Typing changes only the digit, so the words are brought up to date here.
    connect(m_vszmod, &Entry::textEdited, this, [this](const QString &kind) { m_vmnev->display(nameOf(kind)); });
}

bool Tkfok::eventFilter(QObject *watched, QEvent *event)
{
    // A true result swallows the key, so a key that opens the list is not also typed into the box.
    if (watched == m_vszmod && event->type() == QEvent::KeyPress)
        return kindBoxKey(static_cast<QKeyEvent *>(event));
    // Leaving the open list for another part of the form counts as choosing the highlighted kind.
    if (watched == m_kindList && event->type() == QEvent::FocusOut && m_kindList->isVisible()
        && movesWithinForm(static_cast<QFocusEvent *>(event)))
        takeKindFromList();
    return Kep1::eventFilter(watched, event);
}

/// Says so when the chart already holds the number typed.
bool Tkfok::refusesAsTaken()
{
    const QString typed = number();
    // Both sides are compared without blanks at their ends, so "381" also matches a stored "381
    // ".
    const auto hasIt = [&](const Record &account) { return account.text("fokszam").trimmed() == typed; };
    if (m_row || typed.isEmpty() || std::ranges::none_of(m_fokszam.table(), hasIt))
        return false;
    uzen1(m_program, "Ilyen főkönyvi szám már van!");
    return true;
}

void Tkfok::save()
{
    if (number().isEmpty())
        uzen1(m_program, "Főkönyvi szám nélkül nem lehet menteni!");
    // An empty number has had its message above and is not tested again, so the user sees one
    // message at a time.
    if (number().isEmpty() || refusesAsTaken())
        return m_vcskod->setFocus();

    // A new account is appended with its number first; after that both cases fill the same row.
    // The number of an existing account is not written.
    const bool saved = changeChart(m_program, m_fokszam, [this](Table &chart) {
        Record &account = m_row ? chart[*m_row] : chart.append({{"fokszam", number()}});
        account.set("foknev", m_vcsnev->text());
        // Only "1" or "2" is stored, and an empty box gives "2".
        account.set("konyvel", m_vszmod->text() == postingAccount ? postingAccount : summaryAccount);
    });
    if (saved) {
        // A new account was appended last: if the chart now has 12 rows, it is row 11. The row
        // must be set before accept(), because tkfok() reads it once the form has closed.
        m_row = m_row.value_or(m_fokszam.table().size() - 1);
        accept();
    }
}

void Tkfok::setKind(const QString &kind)
{
    m_vszmod->setText(kind);
    m_vmnev->display(nameOf(kind));
}

void Tkfok::setUpKindList()
{
    m_kindList->setObjectName("lista");
    // The list follows the order of `kinds`, row 0 for posting and row 1 for summary, and
    // kindBoxKey() and takeKindFromList() count on it.
    for (const QString &kind : kinds)
        m_kindList->addItem(kind + "    " + nameOf(kind));
    m_kindList->setFixedSize(190, 38);
    QSizePolicy keepsItsPlace = m_kindList->sizePolicy();
    // The hidden list keeps its space, so the form does not shift when it opens.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_kindList->setSizePolicy(keepsItsPlace);
    m_kindList->hide();

    m_kindList->installEventFilter(this);
    // Escape takes the highlighted kind just as Enter does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        onKey(m_kindList, key, [this] { takeKindFromList(); });
    connect(m_kindList, &QListWidget::doubleClicked, this, &Tkfok::takeKindFromList);
}

/// True when the key has opened the kind list.
bool Tkfok::kindBoxKey(const QKeyEvent *key)
{
    // Keys that the box handles as usual, besides the two valid digits and Enter. Another key,
    // such as a letter or Backspace, opens the list.
    static const QList<int> ordinary{Qt::Key_Up,  Qt::Key_Down,  Qt::Key_Escape, Qt::Key_Shift,    Qt::Key_Control,
                                     Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta,   Qt::Key_CapsLock, Qt::Key_NumLock};
    if (kinds.contains(key->text()) || isEnter(key) || ordinary.contains(key->key()))
        return false;

    // F1 opens the list on the present kind, while another key first resets it: with "2" in the
    // box, F1 highlights the second row and "x" the first. F1 in an empty box resets it too.
    if (key->key() != Qt::Key_F1 || m_vszmod->text().isEmpty())
        setKind(postingAccount);
    m_kindList->setCurrentRow(m_vszmod->text() == postingAccount ? 0 : 1);
    m_kindList->show();
    m_kindList->setFocus();
    return true;
}

void Tkfok::takeKindFromList()
{
    // With no current row the index is -1, and value() falls back to the posting kind.
    setKind(kinds.value(m_kindList->currentRow(), postingAccount));
    // The focus moves before the list is hidden, since Qt would otherwise pass it to a widget of
    // its own choice. The move may bring eventFilter() back here while the list is still visible;
    // the second pass sets the same kind again, so nothing changes.
    m_save->setFocus();
    m_kindList->hide();
}

} // namespace

std::optional<qsizetype> tkfok(Program &program, TableFile &fokszam, std::optional<qsizetype> row)
{
    Tkfok form(program, fokszam, row);
    return form.run() ? form.row() : std::nullopt;
}
