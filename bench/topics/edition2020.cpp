// Looks at the forms that only the 2020 edition has.

#include "bench.h"

namespace {

void run(Bench &bench)
{
    Workstation &user = bench.user;
    bench.enter(zentavir20(), "002", 2020);

    for (const QString form : {"visszatr", "mentr A", "nyleir A", "nyleir L", "nyomfile", "nyomfile2", "docnyom"}) {
        user.perform([&user, form] { user.program().open(form); });
        // Only the part before the blank is the form's name: "nyleir A" is expected as nyleir,
        // while its picture is nyleir-A, so that the pictures of A and L stay apart.
        bench.expect(form.section(u' ', 0, 0));
        if (form == u"docnyom")
            user.click("lautosavefiles");
        bench.screenshot(QString(form).replace(u' ', u'-'));
        user.press(Qt::Key_Escape);
    }
    bench.user.leave();
}

const Topic topic(Topic::Maintenance, "edition2020", run);

} // namespace
