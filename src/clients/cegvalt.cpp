/*
 * Lets the user choose a client and a year and hands them to belepes. A code reaches the form by
 * typing or from the list of gyugyf; lookUp then reads the register and showClient fills the
 * boxes. The enabled entry button together with m_shownCode records that the displayed client was
 * found, and arriveAtYear relies on both. Accepting the form releases the menu, and any other way
 * of closing it ends the program.
 */
#include "cegvalt.h"

#include "classes/buttons.h"
#include "classes/keys.h"
#include "codebox.h"
#include "entryrules.h"
#include "gyugyf.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

#include <QKeyEvent>

using namespace ui;

namespace {

// The caption names what a press will do, so it is the opposite of the present state.
QString switchCaption(bool figyel)
{
    return figyel ? "Frissítések keresésének kikapcsolása" : "Frissítések keresésének bekapcsolása";
}

class Cegvalt : public Sform
{
public:
    Cegvalt(Program &program, Konvert konvert, const Record &beall, const Record &client);

private:
    /// What the last key in the code box means for leaving the box.
    enum LastKey { Neutral, LooksUp, Edited };

    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

    bool mayLeaveCode();
    void arriveAtYear();
    void pick();
    bool lookUp();
    std::optional<Record> findClient();
    void showClient(const Record &client);

    void enter();
    void repair();
    void switchReleaseCheck();

    int year() const { return m_vev->text().toInt(); }

    Program &m_program;
    const Konvert m_konvert;
    // Optional so that done() can release the menu while the form object still exists.
    std::optional<MenuLock> m_menuLock;
    LastKey m_lastKey = Neutral;
    // The code showClient displayed last; a different code in the box has not been looked up yet.
    QString m_shownCode;

    CodeBox *m_vckod = new CodeBox("vckod");
    Leir *m_vcnev = new Leir("vcnev", 44);
    Entry *m_vev = new Entry("vev", 4, Entry::Digits);
    Button *m_belep = ures("belep", "Belép", [this] { enter(); });
    Button *m_figyel = ures("figyel", {}, [this] { switchReleaseCheck(); })->outOfTabOrder();
};

Cegvalt::Cegvalt(Program &program, Konvert konvert, const Record &beall, const Record &client)
    : Sform(program.screen().unzoomed(), "cegvalt", entryRules(program.edition).caption)
    , m_program(program)
    , m_konvert(std::move(konvert))
    , m_menuLock(std::in_place, program.window)
{
    Container *releaseCheck = framed(m_figyel);
    m_vcnev->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    removeCloseBox();
    setContent(Column{
        centred(cim("Ügyfél és könyvelési év kiválasztása")),
        gap(),
        Grid{
            {"Ügyfél:", Row{m_vckod, m_vcnev}},
            {"Év:", Row{m_vev, stretch(), f3(m_vckod, "- Ügyfelek")}},
        },
        gap(4),
        Row{stretch(), m_belep, ures("kilep", "Kilép a programból", [this] { reject(); }), stretch()},
        gap(12),
        Row{framed(ures("helyre", "Sérült állomány helyreállítása", [this] { repair(); })->outOfTabOrder()), stretch(),
            releaseCheck},
    });

    m_figyel->setText(switchCaption(beall.flag("figyel")));
    // The switch is shown only where the beall table has the column that it changes.
    releaseCheck->setVisible(beall.has("figyel"));
    // Only a default: showClient, called below for a known client, replaces the year and enables
    // the button, so it has to come after these two lines.
    m_vev->setText(QString::number(QDate::currentDate().year()));
    m_belep->setEnabled(false);
    if (client.has("ukod"))
        showClient(client);

    onKey(m_vckod, Qt::Key_F1, [this] { pick(); });
    m_vckod->installEventFilter(this);
    m_vckod->setCheck([this] { return mayLeaveCode(); });
    // Queued, because it may show a message, which cannot be done while the focus is on its way.
    connect(m_vev, &Entry::entered, this, &Cegvalt::arriveAtYear, Qt::QueuedConnection);
    m_vckod->setFocus();
    m_vckod->selectAll();
}

bool Cegvalt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_vckod && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto among = [key](std::initializer_list<int> keys) { return std::ranges::count(keys, key) > 0; };
        // True for the digit that completes the three. With "01" in the box and nothing selected,
        // 2 - 0 is 2; with "012" and one digit selected, 3 - 1 is 2 as well. With all of "012"
        // selected the result is 0, and the digit starts a new code.
        const bool fillsBox =
            key >= Qt::Key_0 && key <= Qt::Key_9 && m_vckod->text().size() - m_vckod->selectionLength() == 2;

        if (fillsBox || among({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down}))
            m_lastKey = LooksUp;
        else if (among({Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace}))
            m_lastKey = Edited;
        else
            m_lastKey = Neutral;
    }
    return Sform::eventFilter(watched, event);
}

void Cegvalt::done(int result)
{
    Sform::done(result);
    if (result == Accepted)
        m_menuLock.reset();
    else
        m_program.end();
}

// Decides by the last key. After an editing key the box is kept and entry is barred until another
// key changes m_lastKey. After a completing or leaving key the code must be found. The exchange
// resets the key, so a second check without a new key press passes without another lookup or
// message.
bool Cegvalt::mayLeaveCode()
{
    if (m_lastKey == Edited) {
        m_belep->setEnabled(false);
        return false;
    }
    return std::exchange(m_lastKey, Neutral) == Neutral || lookUp();
}

void Cegvalt::arriveAtYear()
{
    // Catches codes that got past mayLeaveCode unchecked. code() is compared in its padded form,
    // so "7" matches a shown "007".
    const bool lookedUp = m_belep->isEnabled() && m_vckod->code() == m_shownCode;
    if (!lookedUp && !lookUp())
        m_vckod->setFocus();
}

void Cegvalt::pick()
{
    const std::optional<QString> chosen = gyugyf(m_program, m_vckod->code());
    if (!chosen)
        return;
    // The chosen code goes through the same lookup as a typed one, because the register may have
    // changed since the list was shown.
    m_vckod->setText(*chosen);
    if (lookUp()) {
        m_vev->setFocus();
        m_vev->selectAll();
    }
}

bool Cegvalt::lookUp()
{
    if (const std::optional<Record> client = findClient()) {
        showClient(*client);
        return true;
    }
    // A failed lookup must not leave the former client's name or an enabled button beside the new
    // code. Selecting the code lets the next digit replace it.
    m_vcnev->clear();
    m_belep->setEnabled(false);
    m_vckod->selectAll();
    return false;
}

/// Reads the register afresh, since other workstations change it too. When it gives nothing it has said why.
std::optional<Record> Cegvalt::findClient()
{
    const QString code = m_vckod->pad();
    if (code.isEmpty()) {
        uzen1(m_program, "Adja meg az ügyfél kódját!");
    } else if (const std::optional<TableFile> ceg = cegnyit(m_program)) {
        // Returned as a copy, because the table that owns the row is gone once `ceg` goes out of
        // scope.
        if (const Record *client = ceg->table().find("ukod", code))
            return *client;
        uzen1(m_program, "Ilyen kódú ügyfél nincs!");
    }
    return {};
}

void Cegvalt::showClient(const Record &client)
{
    m_shownCode = client.text("ukod");
    m_vckod->setText(m_shownCode);
    m_vcnev->display(client.text("unev"));
    m_vev->setText(QString::number(client.number("aktev")));
    // If the user is already in the year box, the new year is selected so that typing replaces it.
    if (m_vev->hasFocus())
        m_vev->selectAll();
    m_belep->setEnabled(true);
}

void Cegvalt::enter()
{
    // The client is sought again, as another workstation may have deleted it since it was shown. A
    // failed search counts as AnotherClient and leads back to the code box. A result not handled
    // below leaves the form open and the focus where it is.
    const EntryResult result =
        findClient() ? belepes(m_program, m_vckod->code(), year(), m_konvert) : EntryResult::AnotherClient;
    if (result == EntryResult::Entered)
        accept();
    else if (result == EntryResult::AnotherClient)
        m_vckod->setFocus();
    else if (result == EntryResult::YearRefused) {
        m_vev->setFocus();
        m_vev->selectAll();
    }
}

// Needs a code and a year but no successful lookup, so it works while the entry button is
// disabled. An empty year box reads as 0.
void Cegvalt::repair()
{
    if (m_vckod->code().isEmpty()) {
        uzen1(m_program, "Agja meg a helyreállítandó ügyfél kódját!");
        m_vckod->setFocus();
    } else if (year() == 0) {
        uzen1(m_program, "Agja meg a helyreállítandó évet!");
        m_vev->setFocus();
    } else {
        helyreallitas(m_program, m_vckod->code(), year());
    }
}

void Cegvalt::switchReleaseCheck()
{
    nyithiba(m_program, [&] {
        TableFile beall(m_program.pakonyv, "beall", Access::Exclusive);
        // Flips the value stored now, not the one the caption shows. The caption follows only
        // after the change has gone through, so an exception leaves it as it was.
        beall.change([](Table &table) { table.record().set("figyel", !table.record().flag("figyel")); });
        m_figyel->setText(switchCaption(beall.table().record().flag("figyel")));
    });
}

} // namespace

void cegvalt(Program &program, const Konvert &konvert)
{
    program.lodmira.reset();

    Record beall;
    Record client;
    const bool readable = nyithiba(program, [&] {
        // The exclusive access lasts for this statement only: the temporary TableFile is destroyed
        // once its record has been copied.
        beall = TableFile(program.pakonyv, "beall", Access::Exclusive).table().record();
        client = currentClient(program, TableFile(program.pakonyv, "ceg", Access::Shared).table());
    });
    if (readable)
        (new Cegvalt(program, konvert, beall, client))->present();
    else
        program.end();
}
