#include "torles.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "clientchanges.h"
#include "shell/program.h"
#include "shell/uzen.h"

namespace {

const QString succeeded = "Az adatok törlése sikeresen befejeződött!";

class Torles : public Sform
{
public:
    Torles(Program &program, TableFile &ceg, const QString &code)
        : Sform(program.screen(), "torles")
        , m_program(program)
        , m_ceg(ceg)
        , m_code(code)
    {
        using namespace ui;

        Button *torol = ures("torol", "Törlés", [this] {
            nyithiba(m_program, [this] { m_year->text().isEmpty() ? deleteAll() : deleteOneYear(); });
        });
        setContent(Column({sszov("Ha üresen hagyja a letörlendő évet az ügyfél minden adata törlődik!"),
                           centred(Row{"Letörlendő év:   ( évezred is )", m_year}),
                           centred(Row{torol, kilep([this] { reject(); })})},
                          16));
    }

private:
    bool confirm(const QString &what)
    {
        return uzen22(m_program, "Biztosan törölni akarja a " + m_code + " kódú ügyfél " + what);
    }

    void deleteOneYear()
    {
        if (!confirm(m_year->text() + " évi adatait?"))
            return;
        const bool deleted = deleteYear(m_program.pakonyv, m_code, m_year->text().toInt());
        uzen1(m_program, deleted ? succeeded : "Nincs ilyen adat!");
    }

    void deleteAll()
    {
        if (!confirm("összes adatát?"))
            return;
        const bool deleted = deleteClient(m_program.pakonyv, m_ceg, m_code) == Changed::Done;
        uzen1(m_program, deleted ? succeeded : "Ilyen kódú ügyfél nincs!");
        accept();
    }

    Program &m_program;
    TableFile &m_ceg;
    const QString m_code;
    Entry *m_year = new Entry("ev", 4, Entry::Digits);
};

} // namespace

bool torles(Program &program, TableFile &ceg, const QString &code)
{
    return Torles(program, ceg, code).run();
}
