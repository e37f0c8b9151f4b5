/*
 * Plays an accountant's whole session for each client profile and leaves the documents on disk,
 * each with a plain text reading beside it. Every session runs on the same Workstation: it starts
 * the program, creates the client, types its chart, answers the chapters and saves, and each step
 * relies on the form that the one before left in front. The text readings are made by external
 * processes that run on while the next profile is being written, and they are awaited after the
 * last one. A failed step throws and ends the run, whereas gaps between a profile and the pages
 * are collected and returned.
 */
#include "writer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// Keys and clicks go to whatever form is in front, so a wrong form is caught here before later
// input lands in it. The error carries the program's own message too, which may tell why the form
// did not change.
void expect(const Workstation &user, const QString &form)
{
    if (user.formName() != form)
        throw std::runtime_error(
            (form + " is not in front, but " + user.formName() + " " + user.message()).toStdString());
}

/// From the selection form, through the register, to the client form and back, with the client chosen.
void createClient(Workstation &user, const Profile &profile)
{
    user.press(Qt::Key_F1);
    user.press(Qt::ALT | Qt::Key_U);
    expect(user, "tkugyf");
    // The code is typed without naming a field, so it relies on the cursor standing there when the
    // form opens and on the profile listing the code first.
    for (const auto &[field, value] : profile.client()) {
        if (field == u"ukod")
            user.type(value);
        else
            user.fill(field, value);
    }
    user.click("mentes");
    expect(user, "gyugyf");
    user.press(Qt::Key_Return);
}

/// Types the client's chart of accounts into the chart form, row by row, as the accountant does by hand, and checks
/// that the form has stored it.
void enterChart(Workstation &user, const Profile &profile)
{
    // The sample is read from the tables of the client-year that is open, so the client must have
    // been entered before.
    const QList<Account> chart = profile.chart(user.program().pkonyv.read("mfokszam"));
    user.choose("fokszkep");
    expect(user, "fokszkep");
    user.click("kezi");
    QStringList typed;
    for (const Account &account : chart) {
        // No field is named: Return is relied on to lead from cell to cell and, after the third,
        // to the next row, so the order of the three must match the form's columns.
        for (const QString &cell : {account.fokszam, account.foknev, account.konyvel}) {
            user.type(cell);
            user.press(Qt::Key_Return);
        }
        // Joined in the same way as the stored rows below, so that a single comparison of the
        // lists covers content, order and number of rows.
        typed.append(account.fokszam + u'|' + account.foknev + u'|' + account.konyvel);
    }
    user.click("Kilép");

    QStringList stored;
    for (const Record &account : user.program().pkonyv.read("fokszam"))
        stored.append(account.text("fokszam") + u'|' + account.text("foknev") + u'|' + account.text("konyvel"));
    if (stored != typed) {
        // Lists of different length are compared up to the end of the shorter one. With 311 and
        // 312 typed but only 311 stored, `left` stands at 312 and `right` at the end, and the
        // message says that nothing was stored there.
        const auto [left, right] = std::ranges::mismatch(typed, stored);
        throw std::runtime_error((profile.name() + ": the chart form has stored "
                                  + (right == stored.end() ? QString("nothing") : *right) + " where "
                                  + (left == typed.end() ? QString("nothing") : *left) + " was typed")
                                     .toStdString());
    }
}

/// Presses a document's button, has the save dialog answer with the file, and reads what the program tells.
void save(Workstation &user, const QString &button, const QString &path)
{
    // A file left by an earlier run would pass the size check below even if nothing were written
    // now. The answer has to be laid out before the click, which opens the dialog.
    QFile::remove(path);
    user.desktop.answers = {path};
    user.click(button);
    while (!user.message().isEmpty())
        user.acknowledge();
    // The size of a file that does not exist is 0 as well, so this catches both a missing and an
    // empty document.
    if (QFileInfo(path).size() == 0)
        throw std::runtime_error(("the document " + path + " has not been written").toStdString());
}

// Escape leaves each print form before the next is chosen from the menu. The 2020 edition ends
// after the policy's RTF, since its program has neither a cash policy nor a form for PDF files.
void saveDocuments(Workstation &user, const Profile &profile, const QDir &folder)
{
    user.choose("rtfnyom");
    user.fill("nev", profile.firm());
    user.fill("varos", profile.town());
    save(user, "document1", folder.filePath("policy.rtf"));
    if (profile.is2024())
        save(user, "document2", folder.filePath("cash.rtf"));
    user.press(Qt::Key_Escape);
    if (!profile.is2024())
        return;

    user.choose("pdfnyom");
    save(user, "document1", folder.filePath("policy.pdf"));
    save(user, "document2", folder.filePath("cash.pdf"));
    user.press(Qt::Key_Escape);

    user.choose("mellekl");
    user.click("mind");
    save(user, "pdfegy", folder.filePath("attachments.pdf"));
    user.press(Qt::Key_Escape);
}

void writeProfile(Workstation &user, const Folder &programFolder, const Profile &profile, const QDir &folder)
{
    // The clock is set before the start, so that the program sees the profile's date from its
    // first moment on.
    user.desktop.clock = QDateTime(profile.date(), QTime(9, 0));
    user.start(profile.program(), programFolder);
    createClient(user, profile);
    const QString code = profile.client().first().second;
    user.enter(code, profile.year());
    enterChart(user, profile);

    // One pass goes through both chains of chapters, and it does so before anything is saved,
    // because the documents are made from the answers.
    Pass pass(user, profile);
    pass.run(policyChapters());
    if (profile.is2024())
        pass.run(cashChapters());
    saveDocuments(user, profile, folder);
    user.leave();
}

/// Each PDF as `pdftotext -layout` reads it, and the RTF documents of a folder as LibreOffice reads them, all at once.
class Renderings
{
public:
    // Takes the files that are in the folder at the moment of the call, so the documents must be
    // finished by then. A PDF's text gets its final name at once; that of an RTF document waits in
    // a temporary folder until `wait` moves it.
    void add(const QDir &folder)
    {
        QStringList rich;
        for (const QFileInfo &document : folder.entryInfoList({"*.pdf", "*.rtf"}, QDir::Files, QDir::Name)) {
            if (document.suffix() == u"pdf")
                start("pdftotext", {"-layout", document.filePath(), document.filePath() + ".txt"});
            else
                rich.append(document.filePath());
        }
        if (rich.isEmpty())
            return;
        // With a user installation of its own, each LibreOffice runs beside the others; with a
        // shared one, a second start would hand its work to the instance already running. The
        // folder receives the texts too, so it is kept in `m_office` until they are moved.
        const QString office = m_office.emplace_back(std::make_unique<QTemporaryDir>())->path();
        start("soffice", QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(office + "/profile").toString(),
                                     "--headless", "--convert-to", "txt:Text", "--outdir", office}
                             + rich);
        m_moves.append({office, rich});
    }

    void wait()
    {
        for (const auto &[process, command] : m_processes) {
            // One that has ended while the program ran has been seen to end already.
            if (process->state() != QProcess::NotRunning)
                process->waitForFinished(-1);
            // A program that could not be started has no exit code to judge, so that case is asked
            // for separately.
            if (process->error() == QProcess::FailedToStart || process->exitStatus() != QProcess::NormalExit
                || process->exitCode() != 0)
                throw std::runtime_error((command + " has failed: " + process->readAllStandardError()).toStdString());
        }
        for (const auto &[office, documents] : m_moves) {
            for (const QString &document : documents) {
                // LibreOffice replaces the suffix, so `policy.rtf` gives `policy.txt`. It becomes
                // `policy.rtf.txt`, which keeps it apart from `policy.pdf.txt`.
                const QString text = office + u'/' + QFileInfo(document).completeBaseName() + ".txt";
                // QFile::rename does not overwrite, so the text of an earlier run has to go first.
                QFile::remove(document + ".txt");
                if (!QFile::rename(text, document + ".txt"))
                    throw std::runtime_error(("LibreOffice has not read " + document).toStdString());
            }
        }
    }

private:
    // Returns without waiting. Standard output is dropped, while standard error is kept for the
    // message in `wait`.
    void start(const QString &program, const QStringList &arguments)
    {
        auto &[process, command] = m_processes.emplace_back(std::make_unique<QProcess>(), program);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
    }

    std::vector<std::pair<std::unique_ptr<QProcess>, QString>> m_processes;
    std::vector<std::unique_ptr<QTemporaryDir>> m_office;
    // The temporary folder of each LibreOffice run, with the RTF documents whose texts appear
    // there.
    QList<std::pair<QString, QStringList>> m_moves;
};

} // namespace

QString profileFolder()
{
    return PROFILE_FOLDER;
}

QStringList writeProfiles(Workstation &user, const Folder &programFolder, const QList<Profile> &profiles,
                          const QString &output)
{
    Renderings renderings;
    QStringList gaps;
    for (const Profile &profile : profiles) {
        const QDir folder(output + u'/' + profile.name());
        if (!folder.mkpath("."))
            throw std::runtime_error(("cannot make " + folder.path()).toStdString());
        writeProfile(user, programFolder, profile, folder);
        renderings.add(folder);
        // Only after the session is it known what the pages have asked, so both lists are read
        // here and not before.
        for (const QString &field : profile.unanswered())
            gaps.append(profile.name() + " does not say what to give in " + field);
        for (const QString &field : profile.unasked())
            gaps.append(profile.name() + " gives what no page asks: " + field);
    }
    renderings.wait();
    return gaps;
}
