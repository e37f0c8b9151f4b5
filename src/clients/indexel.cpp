#include "indexel.h"

#include "classes/buttons.h"
#include "rebuild.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QCoreApplication>
#include <QProgressBar>

using namespace ui;

namespace {

/// Shown for as long as it lives.
class ProgressForm : public Sform
{
public:
    ProgressForm(const Screen &screen, const QString &title)
        : Sform(screen, "index")
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setModal(true);
        m_bar->setObjectName("percent");
        m_bar->setMinimumWidth(420);

        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        fill(frame, Column{centred(cim(title)), centred(szov("Kis türelmet kérek!")), gap(4), m_bar}, 18);
        setContent(frame);
        layout()->setContentsMargins({});
        centre();
        show();
        reach(0);
    }

    void reach(int percent)
    {
        m_bar->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    bool closing() override { return false; }

    QProgressBar *m_bar = new QProgressBar;
};

class Indexel : public Sform
{
public:
    explicit Indexel(Program &program)
        : Sform(program.screen(), "indexel")
    {
        const auto rebuildAndClose = [this, &program] {
            if (rebuildWithProgress(program, program.pkonyv))
                accept();
        };
        setContent(Column{
            centred(cim("Állományok rendezése")),
            gap(4),
            centred(szov("Ehhez a művelethez az állományok kizárólagos használata szükséges!")),
            centred(szov("Minden más felhasználó lépjen ki a cégből!")),
            gap(),
            Row{stretch(), ures("rendez", "Rendezés", rebuildAndClose), kilep([this] { reject(); }), stretch()},
        });
    }
};

} // namespace

bool rebuildWithProgress(Program &program, const Folder &dataSet, const QString &title)
{
    return hiba1(program, [&] {
        ProgressForm form(program.screen(), title.isEmpty() ? "Á L L O M Á N Y O K   R E N D E Z É S E" : title);
        rebuild(dataSet, program.pakonyv, {program.edition, program.pmkonyv},
                [&](int percent) { form.reach(percent); });
    });
}

void indexel(Program &program)
{
    Indexel(program).run();
}
