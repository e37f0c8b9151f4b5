#include "tkugyf.h"

#include "cegek.h"
#include "classes/buttons.h"
#include "classes/csop.h"
#include "classes/keys.h"
#include "classes/look.h"
#include "clientchanges.h"
#include "codebox.h"
#include "dataset.h"
#include "shell/bookkeeping.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

namespace {

using namespace ui;

void markBold(QRadioButton *option, bool chosen)
{
    setBold(option, chosen);
}

void markWhite(QRadioButton *option, bool chosen)
{
    setBold(option, chosen);
    QPalette palette = option->parentWidget()->palette();
    if (chosen) {
        palette.setColor(option->backgroundRole(), colours::navy);
        palette.setColor(option->foregroundRole(), Qt::white);
    }
    option->setPalette(palette);
    option->setAutoFillBackground(chosen);
}

void markLarger(QRadioButton *option, bool chosen)
{
    QFont font = option->font();
    font.setBold(chosen);
    font.setPointSize(option->parentWidget()->font().pointSize() - (chosen ? 0 : 1));
    option->setFont(font);
}

/// The item as a widget that keeps its place while it is hidden, so that the form does not jump.
QWidget *keepingItsPlace(const Item &item)
{
    QWidget *widget = item.toWidget();
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

/// Its controls change an edit copy of the client's row; only "Mentés" writes the register.
class Tkugyf : public Sform
{
public:
    Tkugyf(Program &program, TableFile &ceg, const std::optional<Record> &client);

    ClientEdit outcome() const { return m_outcome; }

protected:
    bool closesOnEscape(const QWidget *focused) const override;

private:
    Item identity();
    Item bookkeeping();
    Item masterData();
    Item types();

    Entry *box(const QString &column, Entry::Kind kind = Entry::Text);
    Entry *maskedBox(const QString &column, const QString &mask);
    Csop *choice(const QString &column, const QList<Csop::Option> &options, Qt::Orientation = Qt::Vertical);
    Item typeChoice(const QString &title, const QString &column, const QList<Csop::Option> &options);
    void focusOn(const QString &column) { findChild<Entry *>(column)->setFocus(); }

    void display();
    void showLocation();
    void closePath();
    void codeLeft();
    bool checkCode(bool taken);
    void takeOverData();
    void save();
    bool store();
    void reportFailure(const QString &line, const FileError &error);

    Program &m_program;
    TableFile &m_ceg;
    const MenuLock m_menuLock;
    const bool m_ujv; ///< the client is a new one
    Record m_client;
    bool m_codeAccepted;
    ClientEdit m_outcome;

    QList<Entry *> m_boxes;
    QList<Csop *> m_choices;
    CodeBox *m_ukod = nullptr;
    Entry *m_utv = nullptr;
    Csop *m_ktip = nullptr;
    QWidget *m_location = nullptr;
    QWidget *m_drive = nullptr;
    QWidget *m_path = nullptr;
    Button *m_kilep = kilep([this] { reject(); });
};

Tkugyf::Tkugyf(Program &program, TableFile &ceg, const std::optional<Record> &client)
    : Sform(program.screen(), "tkugyf")
    , m_program(program)
    , m_ceg(ceg)
    , m_menuLock(program.window)
    , m_ujv(!client)
    , m_client(client ? *client : newClient(ceg.table()))
    , m_codeAccepted(!m_ujv)
{
    if (m_client.number("bmod") == 0)
        m_client.set("bmod", 1);

    setContent(Column({cim("Ügyfél adatai"), identity(), bookkeeping(), vonal(), masterData(), types(),
                       Row{stretch(), mentes([this] { save(); }), m_kilep}},
                      10));
    display();
    showLocation();
    focusOn(m_ujv ? "ukod" : "unev");
}

Item Tkugyf::identity()
{
    m_ukod = new CodeBox("ukod", m_client.text("ukod"));
    m_ukod->setEnabled(m_ujv);
    // Queued: a message must not come up in the middle of the focus's move.
    connect(m_ukod, &Entry::left, this, &Tkugyf::codeLeft, Qt::QueuedConnection);

    const QString attip = m_client.text("attip");
    return Row{"Ügyfél kódja:",
               m_ukod,
               gap(16),
               "Könyvvezetés módja:",
               new Leir("attip", 1, attip),
               new Leir("attipnev", 10, attip == u"E" ? "Egyszeres" : "Kettős"),
               stretch()};
}

Item Tkugyf::bookkeeping()
{
    Entry *atkod = box("atkod", Entry::Digits);
    // As a check, so that what it shows is there for the focus to move to.
    atkod->setCheck([this] {
        showLocation();
        return true;
    });
    connect(atkod, &Entry::textEdited, this, [this](const QString &code) {
        if (code.isEmpty())
            showLocation();
    });
    const auto backToRefusedCode = [this] {
        if (!m_codeAccepted)
            m_ukod->setFocus();
    };
    connect(atkod, &Entry::entered, this, backToRefusedCode, Qt::QueuedConnection);

    m_ktip = choice("ktip", {R"(1. "DOS"-os)", "2. WINDOWS-os"}, Qt::Horizontal)->highlighting(markLarger);
    connect(m_ktip, &Csop::chosen, this, &Tkugyf::showLocation);

    m_drive = Row{"A könyvelőprogram meghajtója:", maskedBox("kmeghajt", ">a:"), stretch()}.toWidget();
    m_utv = box("utv");
    connect(m_utv, &Entry::left, this, &Tkugyf::closePath);
    m_path = Row{"A könyvelőprogram útvonala:", m_utv, stretch()}.toWidget();

    Button *atvesz = ures("atvesz", "Ügyfél adatainak átvétele a könyvelőprogramból", [this] { takeOverData(); });
    m_location = keepingItsPlace(Row{m_drive, m_path, atvesz});
    return Column{Row{"Ügyfél kódja a könyvelőprogramban:", atkod, gap(16), keepingItsPlace(m_ktip), stretch()},
                  m_location};
}

Item Tkugyf::masterData()
{
    Entry *unev = box("unev");
    unev->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return Grid{{"Ügyfélnév:", unev},
                {"Cím:", Row{box("irszam", Entry::Digits), box("varos")->showing(26), box("cim")}},
                {"Adószám:", maskedBox("adoszam", "00000000-0-00")},
                {"Cégjegyzékszám:", maskedBox("cegjegy", "00-00-00000000000")},
                {"KSH-szám:", box("ksh")}};
}

Item Tkugyf::types()
{
    const Item report = Group("A társaság", choice("bmod", {"1.  egyszerűsített éves beszámoló készítésére kötelezett",
                                                            "2.  éves beszámoló készítésére kötelezett",
                                                            "3.  saját elhatározásából éves beszámolót készít."})
                                                ->highlighting(markBold));

    const bool hasOlderType = m_program.edition.asksOlderProfitAndLoss;
    Items statements;
    if (hasOlderType) {
        statements.append(typeChoice("Eredménykimutatás módja (2011-2015)", "ermod",
                                     {R"(1.  Összköltség "A")", R"(2.  Összköltség "B")", R"(3.  Forgalmi költség "A")",
                                      R"(4.  Forgalmi költség "B")"}));
    }
    statements.append(typeChoice(hasOlderType ? "Eredménykimutatás módja (2016)" : "Eredménykimutatás módja", "ermod16",
                                 {"1.  Összköltség", "2.  Forgalmi költség", "3.  Nonprofit", "4.  Mikrogazdálkodói"}));
    statements.append(typeChoice("Mérleg típusa:", "merleg",
                                 {R"(1.  Mérleg "A")", R"(2.  Mérleg "B")", "3.  Nonprofit", "4.  Mikrogazdálkodói"}));
    return Column{report, Row(statements)};
}

Entry *Tkugyf::box(const QString &column, Entry::Kind kind)
{
    const Field *field = m_ceg.table().field(column);
    auto *entry = new Entry(column, field->width, kind);
    connect(entry, &Entry::textEdited, this, [=, this] {
        // What a mask shows has the dashes that are not stored, and blanks that keep the typed digits in their places.
        const bool masked = !entry->inputMask().isEmpty();
        m_client.set(column, masked ? entry->displayText().remove(u'-') : entry->text());
    });
    m_boxes.append(entry);
    return entry;
}

Entry *Tkugyf::maskedBox(const QString &column, const QString &mask)
{
    Entry *entry = box(column);
    entry->setInputMask(mask);
    return entry->showing(entry->maxLength());
}

Csop *Tkugyf::choice(const QString &column, const QList<Csop::Option> &options, Qt::Orientation orientation)
{
    Csop *group = (new Csop(column, options, orientation))->takingOnLeaving();
    connect(group, &Csop::chosen, this, [=, this](int number) { m_client.set(column, number); });
    m_choices.append(group);
    return group;
}

Item Tkugyf::typeChoice(const QString &title, const QString &column, const QList<Csop::Option> &options)
{
    Csop *group = choice(column, options)->highlighting(markWhite);
    group->refusing([this] { uzen1(m_program, "Válasszon a megadott pontok közül!"); });
    return Group(title, group).growing();
}

bool Tkugyf::closesOnEscape(const QWidget *focused) const
{
    return focused == m_ukod || (m_boxes.contains(focused) && focused->objectName() != u"kmeghajt");
}

void Tkugyf::display()
{
    for (Entry *entry : std::as_const(m_boxes)) {
        entry->setText(m_client.text(entry->objectName()));
        entry->setCursorPosition(0);
    }
    for (Csop *group : std::as_const(m_choices))
        group->setValue(m_client.number(group->tx()->objectName()));
}

void Tkugyf::showLocation()
{
    // One goes before anything is shown: with both, the form would be too wide for a moment, and be centred so.
    const bool dos = keptInDos(m_client);
    (dos ? m_path : m_drive)->hide();
    (dos ? m_drive : m_path)->show();

    const bool kept = !m_client.text("atkod").isEmpty();
    m_ktip->setVisible(kept);
    m_location->setVisible(kept);
}

void Tkugyf::closePath()
{
    if (const QString path = m_client.text("utv"); !path.endsWith(u'\\')) {
        m_client.set("utv", path + u'\\');
        m_utv->setText(m_client.text("utv"));
    }
}

void Tkugyf::codeLeft()
{
    if (isVisible() && focusWidget() != m_kilep)
        m_codeAccepted = checkCode(m_ceg.table().find("ukod", m_ukod->code()));
}

bool Tkugyf::checkCode(bool taken)
{
    if (m_ukod->code().isEmpty())
        uzen1(m_program, "Adja meg az ügyfél kódját!");
    else if (taken)
        uzen12(m_program, "Ilyen kódú ügyfél már van!", "Adjon meg más kódot!");
    else
        return true;
    return false;
}

void Tkugyf::takeOverData()
{
    m_outcome.patvalt = true;
    if (m_client.text("atkod").isEmpty()) {
        uzen12(m_program, "Adja meg annak az ügyfélnek a könyvelőprogrambeli kódját,",
               "akinek az adatait át szeretné venni!");
        return focusOn("atkod");
    }

    std::optional<Table> cegek;
    try {
        cegek = fetchCegek(m_program, m_client);
    } catch (const FileError &error) {
        return reportFailure("Az állományok foglaltak, az átvétel sikertelen!", error);
    }
    if (!cegek)
        return uzen1(m_program, "Nincsenek könyvelési adatok a gépen!");

    if (!takeOver(*cegek, m_client, m_program.edition)) {
        uzen1(m_program, "Nincs " + m_client.text("atkod") + " kódú ügyfél a könyvelésben!");
        return focusOn("unev");
    }
    display();
    focusOn(m_client.text("attip") == u"E" ? "ksh" : "bmod");
}

void Tkugyf::save()
{
    closePath();
    if (m_utv->isVisible() && !m_client.text("utv").endsWith(u'\\')) {
        uzen1(m_program,
              QString("Az útvonal a záró \\ jellel együtt legfeljebb %1 karakter lehet!").arg(m_utv->maxLength()));
        return m_utv->setFocus();
    }
    if (!store())
        return;

    const QString code = m_client.text("ukod");
    if (m_program.hasEntered(code)) {
        m_program.window.setWindowTitle(clientCaption(m_program.edition, m_client));
        m_program.atkonyv = atkonyv(m_client, m_program.pev);
    }
    m_outcome.saved = code;
    accept();
}

bool Tkugyf::store()
{
    Changed outcome = Changed::CodeTaken;
    try {
        if (!m_ujv) {
            outcome = updateClient(m_ceg, m_client, m_program.edition);
        } else if (!m_ukod->code().isEmpty()) {
            m_client.set("ukod", m_ukod->code());
            outcome = addClient(m_ceg, m_client);
        }
    } catch (const FileError &error) {
        reportFailure("Az adatokat más felhasználó használja!", error);
        return false;
    }

    if (outcome == Changed::NoClient) {
        uzen1(m_program, "Ilyen kódú ügyfél nincs!");
    } else if (outcome == Changed::CodeTaken) {
        m_codeAccepted = checkCode(true);
        m_ukod->setFocus();
    }
    return outcome == Changed::Done;
}

void Tkugyf::reportFailure(const QString &line, const FileError &error)
{
    if (const QString cause = causeOf(error); cause.isEmpty())
        uzen1(m_program, line);
    else
        uzen12(m_program, line, cause);
}

void copyToDataSet(const Program &program, const Record &client)
{
    try {
        TableFile(program.pkonyv, "cegall", Access::Shared).change([&](Table &cegall) {
            cegadat(client, cegall.record(), program.edition);
        });
    } catch (const FileError &error) {
        // The next entry makes the copy.
        if (error.cause() != FileError::InUse)
            throw;
    }
}

} // namespace

ClientEdit editClient(Program &program, TableFile &ceg, const std::optional<Record> &client)
{
    for (const Field &field : cegFields(program.edition)) {
        if (!ceg.table().has(field.name)) {
            nyithiba(program, {FileError::Damaged, program.pakonyv.pathOf("ceg.dbf"), "hiányzó oszlop: " + field.name});
            return {};
        }
    }
    Tkugyf form(program, ceg, client);
    form.run();
    return form.outcome();
}

void tkugyf(Program &program)
{
    std::optional<TableFile> ceg = cegnyit(program);
    if (!ceg)
        return;
    const Record *client = ceg->table().find("ukod", program.pvkod);
    if (!client)
        return uzen1(program, "Ilyen kódú ügyfél nincs!");

    if (editClient(program, *ceg, *client).saved)
        nyithiba(program, [&] { copyToDataSet(program, currentClient(program, ceg->table())); });
}
