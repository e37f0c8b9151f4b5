/*
 * Shows the edition's changes in a form and turns the way it was left into an answer: the "torol"
 * button accepts, "kilep" rejects, and uzenh() returns what run() makes of it.
 */
#include "uzenh.h"

#include "classes/buttons.h"
#include "program.h"

#include <QPlainTextEdit>

namespace {

class Uzenh : public Sform
{
public:
    explicit Uzenh(Program &program)
        : Sform(program.screen().unzoomed(), "uzenh", program.edition.changesTitle)
    {
        using namespace ui;

        auto *list = new QPlainTextEdit(program.edition.changes.join(u'\n') + u'\n');
        list->setObjectName("changes");
        // Without this the text box would keep Tab for itself, and the keyboard could not get from
        // it to the buttons.
        list->setTabChangesFocus(true);
        list->setFixedSize(680, 260);
        Button *keep = ures("kilep", "Kilépés", [this] { reject(); });
        Button *dismiss = ures("torol", "Kilépés a szöveg törlésével", [this] { accept(); });

        removeCloseBox();
        setContent(Column({list, centred(Row{keep, dismiss})}, 14));
        keep->setFocus();
    }
};

} // namespace

bool uzenh(Program &program)
{
    return Uzenh(program).run();
}
