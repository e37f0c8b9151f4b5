/*
 * Reads the client's records, turns report layouts into pages and writes these to PDF files.
 * Papers::open is the way to get an object, since the constructor is private, and it hands one out
 * only when both tables could be read. Pages come from pagesOf, which runs one layout over a list
 * of records. The saving methods ask for a path first and build no page when the answer is empty.
 */
#include "papers.h"

#include "output/documentname.h"
#include "output/pdfnyom.h"
#include "output/printing.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

#include <numeric>

namespace {

/// The attachment whose text is the template table `mellekl`.
constexpr int jobDescription = 5;

const QString attachmentsTitle = "Pénzkezelési szabályzat mellékletek";

QString addressOf(const Record &client)
{
    // Blank parts are dropped before joining, so no stray comma remains: "1011", "Budapest" and
    // "Fő utca 1." give "1011 Budapest, Fő utca 1.", and without the street just "1011 Budapest".
    QStringList parts{(client.text("irszam") + u' ' + client.text("varos")).trimmed(), client.text("cim").trimmed()};
    parts.removeAll(QString());
    return parts.join(", ");
}

} // namespace

// m_client is read from m_ceg, not from the parameter, which has been moved from by then. This
// needs m_ceg to stay declared before m_client.
Papers::Papers(Program &program, TableFile ceg, Record bevezet)
    : m_program(program)
    , m_ceg(std::move(ceg))
    , m_client(currentClient(program, m_ceg.table()))
    , m_bevezet(std::move(bevezet))
{}

QList<int> Papers::allAttachments()
{
    QList<int> numbers(attachmentCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::optional<Papers> Papers::open(Program &program)
{
    Record bevezet;
    if (!nyithiba(program, [&] { bevezet = program.pkonyv.read("bevezet").record(); }))
        return {};
    std::optional<TableFile> ceg = cegnyit(program);
    if (!ceg)
        return {};
    // Called for its effect alone: the folder is there before a form or a file dialog needs it.
    documentFolder(program);
    return Papers(program, std::move(*ceg), bevezet);
}

reports::Pages Papers::questionnaire() const
{
    return pagesOf("kerdes", {m_client});
}

reports::Pages Papers::attachment(int number) const
{
    // The usual input is the single introduction record; 6, for example, runs layout "mell6" over
    // it. For jobDescription readText replaces it with the rows of the template table, and a
    // failed read or an empty table ends in a message and no pages.
    QList<Record> rows{m_bevezet};
    const auto readText = [&] {
        const TableFile mellekl(m_program.pmkonyv, "mellekl", Access::Shared);
        rows = {mellekl.table().begin(), mellekl.table().end()};
    };
    if (number == jobDescription && (!nyithiba(m_program, readText) || rows.isEmpty())) {
        uzen1(m_program, "Hiányzik az állomány!");
        return {};
    }
    return pagesOf("mell" + QString::number(number), rows);
}

QString Papers::clientName() const
{
    return nameInFileName(m_client);
}

void Papers::saveQuestionnaire() const
{
    if (const QString path = askPath("Kérdések " + clientName()); !path.isEmpty())
        save(path, "Kérdések", questionnaire());
}

void Papers::saveInOneFile(const QList<int> &numbers) const
{
    const QString path = askPath("Mellékletek " + clientName());
    if (path.isEmpty())
        return;
    reports::Pages pages;
    // An attachment that failed adds no pages, and the others are still written.
    for (const int number : numbers)
        pages += attachment(number);
    save(path, attachmentsTitle, pages);
}

void Papers::saveInFileEach(const QList<int> &numbers, const QString &nameEnding) const
{
    const QString path = askPath("Melléklet " + nameEnding);
    if (path.isEmpty())
        return;
    // Only the ending that the dialog gives is left off: a dot before it belongs to the name.
    QString base = path;
    // The ending is matched in any case: "Melléklet 3.5.pdf" becomes "Melléklet 3.5", and the
    // first file "Melléklet 3.5_1.PDF".
    if (const QString ending = ".pdf"; base.endsWith(ending, Qt::CaseInsensitive))
        base.chop(ending.size());
    for (const int number : numbers)
        save(base + u'_' + QString::number(number) + ".PDF", attachmentsTitle, attachment(number));
}

/// Each document is signed by itself, so its pages are numbered by themselves.
reports::Pages Papers::pagesOf(const QString &layout, const QList<Record> &rows) const
{
    reports::Report report = newReport(m_program, m_client);
    nyithiba(m_program, [&] { report.run(layout, rows, {{"address", addressOf(m_client)}}); });
    return report.pages();
}

QString Papers::askPath(const QString &name) const
{
    return askDocumentPath(m_program, documentFolder(m_program), name, "pdf");
}

void Papers::save(const QString &path, const QString &title, const reports::Pages &pages) const
{
    // A FileError stops here as a message, so in saveInFileEach the loop goes on to the next file.
    try {
        reports::writePdf(pages, {title, pdfAuthor}, path);
    } catch (const FileError &) {
        uzen1(m_program, "A fájl használatban van!");
    }
}
