/*
 * Works out where a document is saved: the folder, a client name fit for a file name, and then
 * either a numbered path or one the user picks. The functions share no state, and a caller passes
 * the result of one to the next. freePath() only looks and creates nothing.
 */
#include "documentname.h"

#include "platform/desktop/desktop.h"
#include "platform/tables/files.h"
#include "shell/program.h"
#include "shell/text.h"

#include <QDir>

QString documentFolder(const Program &program)
{
    const QString folder = program.pakonyv.pathOf("RTF_DOK");
    // Where it cannot be made, the user can still save somewhere else.
    QDir().mkdir(folder);
    return folder;
}

QString nameInFileName(const Record &client)
{
    // Blanks go first, so a full stop with blanks behind it is still found at the end.
    QString name = withoutEdgeBlanks(client.text("unev"));
    if (name.endsWith(u'.'))
        name.chop(1);
    return torol(name).remove(u'/').remove(u'\\');
}

QString freePath(const QString &folder, const QString &name, const QString &extension)
{
    for (int number = 1;; ++number) {
        const QString path = pathInAnyCase(folder, QString("%1-%2.%3").arg(name, QString::number(number), extension));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString askDocumentPath(Program &program, const QString &folder, const QString &name, const QString &extension)
{
    const QString proposed = QDir(QDir::cleanPath(folder)).filePath(name);
    const QString chosen = program.desktop.saveFile({"Mentett fájl neve:", proposed, extension});
    const QString ending = u'.' + extension;
    // With the extension `doc`, `level.DOC` stays as it is and `level.v2` becomes `level.v2.doc`.
    // An empty choice gets no ending, so a caller can still recognise a cancelled dialog.
    return chosen.isEmpty() || chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
}
