/*
 * Asks for a code in a small form and then moves a list to it. The form only collects the text;
 * the list is searched after it has closed with OK.
 */
#include "keres.h"

#include "classes/buttons.h"
#include "classes/searchlist.h"
#include "program.h"

namespace {

class Keres : public Sform
{
public:
    Keres(Program &program, KeresKind tipus)
        : Sform(program.screen(), "keres")
    {
        using namespace ui;

        setContent(Column(
            {centred(Row{tipus == KeresKind::Ukod ? "Ügyfélkód:" : "Fokszám:", m_vkeres}),
             centred(Row{ures("ok", "OK", [this] { accept(); }), ures("megsem", "Mégsem", [this] { reject(); })})},
            16));
    }

    QString code() const { return m_vkeres->text(); }

private:
    Entry *m_vkeres = new Entry("vkeres", 10);
};

} // namespace

void keres(Program &program, KeresKind tipus, SearchList &list)
{
    // Done before the form runs, so that it holds for a cancelled search too.
    list.focusGrid();
    if (Keres form(program, tipus); form.run())
        list.seek(form.code(), SearchList::NoRow);
}
