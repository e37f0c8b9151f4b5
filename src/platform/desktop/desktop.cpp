#include "desktop.h"

#include "module.h"
#include "modulecalls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>

#include <clocale>
#include <langinfo.h>

namespace {

QString askForFile(const FileQuestion &question, QFileDialog::AcceptMode mode)
{
    const QString kind = question.kind.isEmpty() ? question.extension.toUpper() : question.kind;
    const QString filter = QString("%1 (*.%2 *.%3)").arg(kind, question.extension, question.extension.toUpper());

    QFileDialog dialog(QApplication::activeWindow(), question.title, question.path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!question.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, question.button);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString Desktop::home() const
{
    return QDir::homePath();
}

QDateTime Desktop::now() const
{
    return QDateTime::currentDateTime();
}

std::optional<Outcome> Desktop::run(const Command &command)
{
    QProcess process;
    process.setWorkingDirectory(command.folder);
    // A question that nobody could answer must not wait for ever.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(command.program, command.arguments);
    if (!process.waitForStarted(-1))
        return {};
    process.waitForFinished(-1);
    return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   process.readAllStandardOutput()};
}

bool Desktop::open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

QString Desktop::saveFile(const FileQuestion &question)
{
    return askForFile(question, QFileDialog::AcceptSave);
}

QString Desktop::openFile(const FileQuestion &question)
{
    return askForFile(question, QFileDialog::AcceptOpen);
}

QString Desktop::chooseFolder(const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

bool Desktop::choosePrinter(QPrinter &printer)
{
    return IN_MODULE(askForPrinter)(printer);
}

bool Desktop::useDefaultPrinter(QPrinter &printer)
{
    return IN_MODULE(findDefaultPrinter)(printer);
}

void useUtf8FileNames()
{
    const QByteArray characterSet = nl_langinfo(CODESET);
    if (characterSet.compare("UTF-8", Qt::CaseInsensitive) != 0
        && characterSet.compare("utf8", Qt::CaseInsensitive) != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
