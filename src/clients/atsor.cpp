/*
 * Runs a form that asks for a client's new code and passes it to renumberClient(). An empty or
 * taken code leaves the form open, a client that is not found closes it as rejected, and success
 * closes it as accepted. atsor() gives the new code only in the last case, and otherwise the one
 * it was called with.
 */
#include "atsor.h"

#include "classes/buttons.h"
#include "clientchanges.h"
#include "codebox.h"
#include "shell/program.h"
#include "shell/uzen.h"

namespace {

class Atsor : public Sform
{
public:
    Atsor(Program &program, TableFile &ceg, const QString &code)
        : Sform(program.screen(), "atsor")
        , m_program(program)
        , m_ceg(ceg)
        , m_code(code)
    {
        using namespace ui;

        Button *atszamoz = ures("atszamoz", "Átsorszámoz", [this] { nyithiba(m_program, [this] { renumber(); }); });
        setContent(Column({centred(Row{new Leir("regikod", 3, code), "kódú ügyfél új kódja:", m_newCode}),
                           centred(Row{atszamoz, kilep([this] { reject(); })})},
                          16));
    }

    QString newCode() const { return m_newCode->code(); }

private:
    void renumber()
    {
        if (newCode().isEmpty())
            return refuse("Adja meg az ügyfél kódját!");

        switch (renumberClient(m_program.pakonyv, m_ceg, m_code, newCode())) {
        case Changed::CodeTaken:
            return refuse("Ilyen kódú ügyfél már van!");
        case Changed::NoClient:
            // Another code would not help when the client itself is not there, so the form closes
            // after the message.
            uzen1(m_program, "Ilyen kódú ügyfél nincs!");
            return reject();
        case Changed::Done:
            uzen1(m_program, "Az ügyfél átsorszámozása sikeresen befejeződött!");
            return accept();
        }
    }

    // Both callers leave the form open, with the focus in the code box for another try.
    void refuse(const QString &reason)
    {
        m_newCode->setFocus();
        uzen1(m_program, reason);
    }

    Program &m_program;
    TableFile &m_ceg;
    const QString m_code;
    CodeBox *m_newCode = new CodeBox("ujkod");
};

} // namespace

QString atsor(Program &program, TableFile &ceg, const QString &code)
{
    Atsor form(program, ceg, code);
    return form.run() ? form.newCode() : code;
}
