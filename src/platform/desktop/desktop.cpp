/*
 * Gives the programs their access to the system: folder, time, outside programs, file dialogs and
 * printers. Saving and opening share askForFile(), and each file dialog passes through
 * fitFileDialog() before it is shown. That puts HungarianFiles between the dialog and its file
 * model, then sizes the columns, the list of places and, from their sum, the dialog. The printer
 * calls are loaded from modules.
 */
#include "desktop.h"

#include "module.h"
#include "modulecalls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QProcess>
#include <QScreen>
#include <QTreeView>

#include <clocale>
#include <langinfo.h>

namespace {

/// The dialog's list of files with what Qt takes from the system's locale, which may be any, told in Hungarian.
class HungarianFiles : public QIdentityProxyModel
{
public:
    // In the order of QFileSystemModel's columns, whose numbers reach data().
    enum Column { Name, Size, Kind, Modified };

    static inline const QString dateFormat = "yyyy.MM.dd HH:mm";

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Only displayed text is replaced; names, icons and alignment come from the model beneath.
        if (role != Qt::DisplayRole || !files || index.column() == Name)
            return QIdentityProxyModel::data(index, role);

        const QModelIndex file = mapToSource(index);
        const QFileInfo info = files->fileInfo(file);
        switch (index.column()) {
        case Size:
            // Counts in steps of 1024: 1536 bytes give 1.5 kB, with the decimal sign of the
            // default locale. Folders show no size.
            return info.isDir() ? QString()
                                : QLocale().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case Kind:
            // Only the last suffix counts, so x.tar.gz is shown as "GZ fájl".
            return info.isDir() ? "Mappa" : info.suffix().isEmpty() ? "Fájl" : info.suffix().toUpper() + " fájl";
        case Modified:
            return QLocale().toString(info.lastModified(), dateFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString askForFile(const FileQuestion &question, QFileDialog::AcceptMode mode)
{
    const QString kind = question.kind.isEmpty() ? question.extension.toUpper() : question.kind;
    // For pdf without a kind of its own this gives PDF (*.pdf *.PDF).
    const QString filter = QString("%1 (*.%2 *.%3)").arg(kind, question.extension, question.extension.toUpper());

    QFileDialog dialog(QApplication::activeWindow(), question.title, question.path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!question.button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, question.button);
    fitFileDialog(dialog);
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
    // -1 lifts the limit of 30 seconds that QProcess sets on its waits by default, so the calling
    // thread is held until the program ends.
    if (!process.waitForStarted(-1))
        return {};
    process.waitForFinished(-1);
    // The exit code has a meaning only after a normal exit. What the program writes to its error
    // channel is not in the output.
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
    QFileDialog dialog(QApplication::activeWindow(), title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    fitFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void fitFileDialog(QFileDialog &dialog)
{
    // Only Qt's own dialog can be told how to show its list.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    // A native dialog would ignore the model, so the option above has to come first. The dialog
    // owns the model.
    dialog.setProxyModel(new HungarianFiles(&dialog));

    // This is the name that Qt gives its detailed list. If it is not found, the dialog keeps its
    // default widths and size, and still works.
    auto *list = dialog.findChild<QTreeView *>("treeView");
    if (!list)
        return;
    const QFontMetrics metrics = list->fontMetrics();
    const int gap = 3 * metrics.averageCharWidth();
    // The wider of a sample entry and the column's header, plus the gap of three average
    // characters.
    const auto room = [&](const QString &widest, int column) {
        const QString header = list->model()->headerData(column, Qt::Horizontal).toString();
        return std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(header)) + gap;
    };
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->resizeSection(HungarianFiles::Name, 36 * metrics.averageCharWidth());
    header->resizeSection(HungarianFiles::Size, room("999,9 MB", HungarianFiles::Size));
    header->resizeSection(HungarianFiles::Kind, room("XLSX fájl", HungarianFiles::Kind));
    header->resizeSection(HungarianFiles::Modified, room("2024.12.31 23:59", HungarianFiles::Modified));
    // The name column takes the room that the others leave, so a wider dialog shows longer file
    // names.
    header->setSectionResizeMode(HungarianFiles::Name, QHeaderView::Stretch);

    int columns = 0;
    for (int column = 0; column < header->count(); ++column)
        columns += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
    // The list of places would keep the width that it was last left with, which may cut its names.
    auto *places = dialog.findChild<QListView *>("sidebar");
    // The widest name, the frame on both sides and a gap. Without a list of places it adds nothing
    // to the sum below.
    const int placesWidth = places ? places->sizeHintForColumn(0) + 2 * places->frameWidth() + gap : 0;
    if (places)
        places->setMinimumWidth(placesWidth);
    // With characters 7 pixels wide on average, the gap is 21 and the six add 126 to the width.
    // The height is at least 30 lines, unless the screen has less room.
    const QSize wanted(placesWidth + columns + 6 * gap, std::max(dialog.sizeHint().height(), 30 * metrics.height()));
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    dialog.resize(wanted.boundedTo(screen->availableSize()));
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
    // nl_langinfo() answers for the locale in force, so the user's must be set before this. Only
    // LC_CTYPE is switched, and numbers and dates keep their form.
    const QByteArray characterSet = nl_langinfo(CODESET);
    if (characterSet.compare("UTF-8", Qt::CaseInsensitive) != 0
        && characterSet.compare("utf8", Qt::CaseInsensitive) != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
