/*
 * Lets the user choose the zoom factor of the windows, try it on this form and store it. The form
 * opens unzoomed, with the stored factor in a spinner. The preview scales the form by that factor
 * and the way back scales it by the inverse, so the factor must stay the same in between. Saving
 * writes it to the settings table first and to the running program after that.
 */
#include "meret.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/keys.h"
#include "classes/zoom.h"
#include "program.h"
#include "register.h"
#include "uzen.h"

#include <QToolButton>

#include <cmath>

using namespace ui;

namespace {

// Always two decimals and a decimal comma: 1.5 becomes "1,50", which just fills the four
// characters of the box.
QString shown(double factor)
{
    return QString::number(factor, 'f', 2).replace(u'.', u',');
}

/// The spinner of the factor. QDoubleSpinBox would swallow the keys of a wrong value, where this one says what is
/// wrong.
class Spinner : public QWidget
{
public:
    Spinner(const QString &name, const Action &refusal)
        : m_box(new Entry(name, 4))
    {
        setValue(1);
        m_box->setAlignment(Qt::AlignRight);
        m_box->setCheck([=, this] { return take(refusal); }, this);
        fill(this, Row({m_box, Column({arrow(Qt::UpArrow, +1), arrow(Qt::DownArrow, -1)}, 0), stretch()}, 0));
        onKey(m_box, Qt::Key_Up, [this] { step(+1); });
        onKey(m_box, Qt::Key_Down, [this] { step(-1); });
    }

    double value() const { return m_value; }

    void setValue(double factor)
    {
        // Rounded to what the box can show, so that repeated steps of 0.1 gather no binary error.
        m_value = std::round(factor * 100) / 100;
        m_box->setText(shown(m_value));
        // The box is full, so it takes typing only over its selection.
        if (m_box->hasFocus() || !isVisible())
            m_box->selectAll();
    }

private:
    /// What is no number reads as 0.
    double typed() const { return m_box->text().replace(u',', u'.').toDouble(); }

    // Takes over the typed factor, or refuses it and keeps m_value. "1,5" is accepted and
    // rewritten as "1,50"; a wrong entry stays in the box, selected, to be typed over.
    bool take(const Action &refusal)
    {
        const bool valid = isZoom(typed());
        if (valid) {
            setValue(typed());
        } else {
            refusal();
            m_box->selectAll();
        }
        return valid;
    }

    void step(int direction)
    {
        // A valid factor still being typed counts at once: "1,25" steps up to 1.35. Anything else
        // steps from the last accepted value.
        const double from = isZoom(typed()) ? typed() : m_value;
        setValue(std::clamp(from + direction * 0.1, smallestZoom, largestZoom));
    }

    QWidget *arrow(Qt::ArrowType type, int direction)
    {
        auto *button = new QToolButton;
        button->setObjectName(direction > 0 ? "up" : "down");
        button->setArrowType(type);
        button->setAutoRepeat(true);
        // A click on an arrow leaves the focus where it is, so the box is not left in the middle
        // of typing.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(20, 12);
        connect(button, &QToolButton::clicked, this, [=, this] { step(direction); });
        return button;
    }

    Entry *m_box;
    // The last accepted factor, which may differ from the text in the box during typing.
    double m_value = 1;
};

class Meret : public Kep1
{
public:
    explicit Meret(Program &program)
        : Kep1(program.screen().unzoomed(), "meret", "Méretezés")
        , m_program(program)
    {
        // If this fails the form still opens, but the spinner shows its initial 1 rather than the
        // stored factor, and save() refuses to write.
        m_hasReadSettings = nyithiba(program, [&] {
            m_beall.emplace(program.pakonyv, "beall", Access::Exclusive);
            m_vnovel->setValue(storedZoom(m_beall->table().record()));
        });
        // The menu stays usable beside this form, and what it opens may need the settings.
        connect(&program.window, &MainWindow::closingTables, this, [this] { m_beall.reset(); });

        m_vnovel2->setAlignment(Qt::AlignRight);
        Button *save = ures("mentes", "Nagyítás értékének mentése", [this] { saveAndClose(); });
        setContent(Column(
            {
                centred(cim("Ablakok méretének módosítása")),
                centred(
                    Grid{{"Nagyítás (0.80 és 2.00 közötti szám) :", m_vnovel}, {"Ablak jelenlegi mérete:", m_vnovel2}}),
                Row{m_preview, m_restore, m_default},
                vonal(),
                centred(Row{save, ures("kilep", "Kilépés", [this] { reject(); })}),
            },
            12));
        // Of this button and m_preview only one is visible at a time; setPreviewing swaps them.
        m_restore->hide();
    }

protected:
    bool closing() override
    {
        // The table is freed at closing, without waiting for the form's destruction.
        m_beall.reset();
        return true;
    }

private:
    void setPreviewing(bool previewing)
    {
        const double factor = m_vnovel->value();
        // The scaling is relative to the present size: a preview at 1.25 multiplies by 1.25, and
        // the way back by 1 / 1.25 = 0.8.
        meretez(this, previewing ? factor : 1 / factor);
        m_vnovel2->display(shown(previewing ? factor : 1));
        // Locked during the preview, since the way back needs the same factor. The default button
        // is hidden below for the same reason, as it sets the factor to 1.
        m_vnovel->setEnabled(!previewing);
        m_preview->setVisible(!previewing);
        m_default->setVisible(!previewing);
        m_restore->setVisible(previewing);
        (previewing ? m_restore : m_preview)->setFocus();
        centre();
    }

    // A failed save leaves the form open with the chosen factor, so that the user can try again.
    void saveAndClose()
    {
        if (save())
            accept();
    }

    // The form stays open, and the spinner shows 1 even when the save fails.
    void saveDefault()
    {
        m_vnovel->setValue(1);
        save();
    }

    bool save()
    {
        const QString busy = "Az állomány foglalt!";
        if (!m_hasReadSettings) {
            uzen1(m_program, busy);
            return false;
        }

        // One change for both ways of reaching the table below.
        const auto store = [this](Table &beall) { beall.record().set("novel", m_vnovel->value()); };
        try {
            // Once the menu has closed the tables the file is no longer held, so it is opened for
            // just this change, and may then turn out to be in use.
            if (m_beall)
                m_beall->change(store);
            else
                TableFile(m_program.pakonyv, "beall", Access::Exclusive).change(store);
        } catch (const FileError &error) {
            // Without a known cause the message says only that the file is busy.
            if (const QString cause = causeOf(error); cause.isEmpty())
                uzen1(m_program, busy);
            else
                uzen12(m_program, busy, cause);
            return false;
        }
        // Reached only after the table was written, so a failed save leaves the running program's
        // factor alone.
        m_program.nagyitas = m_vnovel->value();
        return true;
    }

    void refuse() { badInput(m_program, "A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!"); }

    Program &m_program;
    // Empty also when the settings could not be opened.
    std::optional<TableFile> m_beall; ///< held until the form closes or the menu closes the tables
    bool m_hasReadSettings = false;

    Spinner *m_vnovel = new Spinner("vnovel", [this] { refuse(); }); ///< the factor being edited
    Leir *m_vnovel2 = new Leir("vnovel2", 4, shown(1));              ///< the factor at which this form is shown
    Button *m_preview = ures("megtekint", "Megtekintés", [this] { setPreviewing(true); });
    Button *m_restore = ures("vissza", "Nézet visszaállítása", [this] { setPreviewing(false); });
    Button *m_default = ures("alap", "Alapértelmezett méret visszaállítása", [this] { saveDefault(); });
};

} // namespace

// The form is created with new because it is modeless and stays open after this function returns.
void meret(Program &program)
{
    (new Meret(program))->present();
}
