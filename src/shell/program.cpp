/*
 * Holds the shared state together and drives the program's life: the menu's signal leads to
 * open(), which calls the opener registered under that name. run() blocks in the event loop until
 * end() stops it, then closes the forms left open.
 */
#include "program.h"

Program::Program(const Assembly &assembly, const Folder &folder, Desktop &desktop)
    : edition(assembly.edition)
    , forms(assembly.forms)
    , desktop(desktop)
    , pakonyv(folder)
    , pmkonyv(folder.subfolder(edition.templateFolder))
    , pkonyv(folder)
    , oldal(edition.firstPageNumber)
{
    // The window is also the context object, so the connection goes when the window does.
    QObject::connect(&window, &MainWindow::formChosen, &window, [this](const QString &form) { open(form); });
}

void Program::open(const QString &form)
{
    // An unknown name gives an empty function, and calling that would throw.
    if (const auto opener = forms.value(form))
        opener(*this);
}

void Program::run()
{
    // QEventLoop::quit() does nothing before exec(), so the flag keeps an end() that came during
    // the start.
    if (!m_ended)
        m_loop.exec();
    // A form that is still open closes in its own way, and so saves what it holds.
    for (Form *form : window.findChildren<Form *>(Qt::FindDirectChildrenOnly)) {
        if (form->isVisible())
            form->reject();
    }
}

void Program::end()
{
    m_ended = true;
    m_loop.quit();
}

Screen Program::screen()
{
    return {&window, nagyitas, edition.kep1Tooltips, edition.thinBorders, window.formKeys()};
}

void menuall(Program &program)
{
    const Table kesz = program.pkonyv.read("kesz");
    for (const QString &lap : program.window.markedRows()) {
        // A page without a row in `kesz` loses its mark, just like one whose flag is false.
        const Record *row = kesz.find("lap", lap);
        program.window.setMark(lap, row && row->flag("lkesz"));
    }
}
