#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QPrinter>

/// A desktop that opens nothing, answers at once, and remembers what it was asked.
struct FakeDesktop : Desktop
{
    QString home() const override { return homeFolder; }

    QDateTime now() const override { return clock.isValid() ? clock : Desktop::now(); }

    std::optional<Outcome> run(const Command &command) override
    {
        return outsidePrograms ? outsidePrograms(command) : Desktop::run(command);
    }

    bool open(const QUrl &address) override
    {
        opened.append(address);
        return canOpen;
    }

    QString saveFile(const FileQuestion &question) override { return answer(question); }
    QString openFile(const FileQuestion &question) override { return answer(question); }
    QString chooseFolder(const QString &title, const QString &start) override { return answer({title, start}); }

    bool choosePrinter(QPrinter &printer) override
    {
        ++printerDialogs;
        return acceptsPrinterDialog && printIntoFile(printer);
    }

    bool useDefaultPrinter(QPrinter &printer) override { return hasDefaultPrinter && printIntoFile(printer); }

    QString homeFolder;
    QDateTime clock; ///< stands still at this time, when it is set
    std::function<std::optional<Outcome>(const Command &)> outsidePrograms; ///< when set, runs in their place
    bool canOpen = true;
    QList<QUrl> opened;

    QStringList answers;       ///< for the next file and folder dialogs; when none is left they are cancelled
    QList<FileQuestion> asked; ///< by those dialogs

    bool hasDefaultPrinter = true;
    bool acceptsPrinterDialog = true;
    int printerDialogs = 0;
    QStringList printed; ///< a PDF file in the home folder for each print job

private:
    QString answer(const FileQuestion &question)
    {
        asked.append(question);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    bool printIntoFile(QPrinter &printer)
    {
        printed.append(QString("%1/job%2.pdf").arg(homeFolder).arg(printed.size() + 1));
        printer.setOutputFileName(printed.last());
        return true;
    }
};
