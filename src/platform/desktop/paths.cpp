/*
 * Maps paths written the DOS way to clean paths on this system, and climbs from a path to a folder
 * that exists.
 */
#include "paths.h"

#include "platform/tables/files.h"

#include <QDir>
#include <QFileInfo>

QString resolvePath(const QString &path, const QString &home, const QString &base)
{
    QString rest = path.trimmed();
    QString start = rest.startsWith(u'/') ? "/" : rest.startsWith(u'\\') ? home : base;
    if (rest.size() >= 2 && rest[0].isLetter() && rest[1] == u':') {
        const QString drive = rest.first(2).toUpper();
        start = home;
        // From `d:\data\x.txt` this makes `drives/D/\data\x.txt`; below, the backslashes turn into
        // slashes and cleanPath() drops the doubled one.
        rest = (drive == currentDrive ? "" : "drives/" + drive.first(1) + u'/') + rest.sliced(2);
    }
    return QDir::cleanPath(pathInAnyCase(start, rest.replace(u'\\', u'/')));
}

QString nearestFolder(const QString &path)
{
    QFileInfo folder(QDir::cleanPath(path));
    // The root ends the climb, since its parent would be itself.
    while (!folder.isDir() && !folder.isRoot())
        folder.setFile(folder.path());
    return folder.filePath();
}
