#include "journal.h"

#include "fileerror.h"
#include "files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void require(bool succeeded, const QString &subject)
{
    if (!succeeded)
        throw FileError::fromErrno(FileError::Unwritable, subject);
}

/// Unlike QFile::exists this sees a link itself, and does not take a failing disk for an empty one.
bool isThere(const QString &path)
{
    struct stat status = {};
    if (::lstat(native(path).constData(), &status) == 0)
        return true;
    if (errno != ENOENT && errno != ENOTDIR)
        throw FileError::fromErrno(FileError::Unreadable, path);
    return false;
}

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/'));
}

void sync(const QString &path, const QString &subject)
{
    require(syncToDisk(path), subject);
}

void makeFolders(const QString &path)
{
    if (isThere(path))
        return;
    makeFolders(parentOf(path));
    require(::mkdir(native(path).constData(), 0777) == 0, path);
    sync(parentOf(path), path);
}

/// Writes the file that will take the subject's place, with the subject's permissions.
void writeFile(const QString &path, QByteArrayView content, const QString &subject)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    require(file.isOpen(), subject);
    if (struct stat old = {}; ::stat(native(subject).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.number(), old.st_mode & 0777);

    while (!content.isEmpty()) {
        const ssize_t count = ::write(file.number(), content.data(), content.size());
        require(count >= 0 || errno == EINTR, subject);
        content = content.sliced(std::max<ssize_t>(count, 0));
    }
    // Starts the disk on this file while the next is written, so that syncing a hundred costs little more than one.
    ::sync_file_range(file.number(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

dev_t diskOf(const QString &path)
{
    struct stat status = {};
    require(::stat(native(path).constData(), &status) == 0, path);
    return status.st_dev;
}

/// What would refuse a rename has to refuse the commit now: once it is marked there is no way back.
void requireChangeable(const QString &path, dev_t journalDisk)
{
    QString folder = parentOf(path);
    while (!isThere(folder))
        folder = parentOf(folder);
    require(::access(native(folder + "/.").constData(), W_OK) == 0, path);
    require(::access(native(path).constData(), W_OK) == 0 || errno == ENOENT, path);
    if (diskOf(folder) != journalDisk)
        throw FileError(FileError::Unwritable, path, "másik lemezen van");
}

void rename(const QString &from, const QString &to, const QString &subject)
{
    makeFolders(parentOf(to));
    require(::rename(native(from).constData(), native(to).constData()) == 0, subject);
}

bool staysInside(const QString &name)
{
    return !name.startsWith(u'/') && !name.split(u'/').contains("..");
}

} // namespace

Journal::Journal(const QString &folder)
    : m_folder(folder)
    , m_path(folder + "/.commit")
{}

bool Journal::exists() const
{
    return isThere(m_path);
}

void Journal::write(const QList<Change> &changes) const
{
    try {
        stage(changes);
        rename(draftPath(), planPath(), m_folder);
    } catch (const FileError &) {
        discard();
        throw;
    }
    apply(changes);
}

void Journal::recover() const
{
    if (isThere(planPath()))
        apply(markedPlan());
    else if (exists())
        discard();
}

void Journal::stage(const QList<Change> &changes) const
{
    require(::mkdir(native(m_path).constData(), 0777) == 0, inFolder(changes.first().target));

    const dev_t disk = diskOf(m_path);
    QJsonArray plan;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Change &change = changes[i];
        const QString target = inFolder(change.target);
        requireChangeable(target, disk);
        if (change.kind == Change::Move)
            requireChangeable(inFolder(change.source), disk);
        if (change.kind != Change::Remove)
            writeFile(slot(i), change.original.isEmpty() ? change.content : readFile(change.original), target);
        plan.append(QJsonArray{change.kind, change.target, change.source});
    }
    writeFile(draftPath(), QJsonDocument(plan).toJson(), m_folder);

    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (changes[i].kind == Change::Put)
            sync(slot(i), inFolder(changes[i].target));
    }
    for (const QString &path : {draftPath(), m_path, m_folder})
        sync(path, m_folder);
}

void Journal::apply(const QList<Change> &changes) const
{
    sync(m_path, m_folder); // the mark, before anything that relies on it

    std::set<QString> unsynced; // in order, so that every commit syncs alike
    const auto syncTouched = [&] {
        for (const QString &folder : std::as_const(unsynced)) {
            if (isThere(folder))
                sync(folder, folder);
        }
        unsynced.clear();
    };
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Change &change = changes[i];
        const QString target = inFolder(change.target);
        make(change, slot(i));
        unsynced.insert(parentOf(target));
        if (change.kind == Change::Move && isThere(slot(i))) {
            // A replay moves again what its token still stands for. So the token goes only once the move, and all
            // before it, lasts; and it is gone for good before a later change can take the name that the move left.
            unsynced.insert(parentOf(inFolder(change.source)));
            syncTouched();
            require(::unlink(native(slot(i)).constData()) == 0, target);
            sync(m_path, m_folder);
        }
    }
    syncTouched();

    require(::unlink(native(planPath()).constData()) == 0, m_folder);
    // A plan that outlived the slots of its removals would remove what has taken their place.
    if (std::ranges::count(changes, Change::Remove, &Change::kind))
        sync(m_path, m_folder);
    discard();
}

void Journal::make(const Change &change, const QString &slot) const
{
    const QString target = inFolder(change.target);
    switch (change.kind) {
    case Change::Put:
        if (isThere(slot))
            rename(slot, target, target);
        break;
    case Change::Remove:
        if (!isThere(slot) && isThere(target))
            rename(target, slot, target);
        break;
    case Change::Move:
        if (isThere(slot) && isThere(inFolder(change.source)))
            rename(inFolder(change.source), target, target);
        break;
    }
}

QList<Journal::Change> Journal::markedPlan() const
{
    const QJsonArray plan = QJsonDocument::fromJson(readFile(planPath())).array();
    QList<Change> changes;
    for (const QJsonValue step : plan) {
        const int kind = step[0].toInt(-1);
        const QString target = step[1].toString();
        const QString source = step[2].toString();
        if (kind >= Change::Put && kind <= Change::Move && !target.isEmpty() && staysInside(target)
            && staysInside(source))
            changes.append({Change::Kind(kind), target, source});
    }
    if (changes.isEmpty() || changes.size() != plan.size())
        throw FileError(FileError::Damaged, planPath());
    return changes;
}

void Journal::discard() const
{
    const auto removeEntry = [](const char *path, const struct stat *, int, FTW *) {
        ::remove(path);
        return 0;
    };
    constexpr int openFolders = 16;
    ::nftw(native(m_path).constData(), removeEntry, openFolders, FTW_DEPTH | FTW_PHYS);

    // What cannot be removed, such as another user's files in a removed folder, must not block every later commit.
    if (QFile::exists(m_path)) {
        const QString aside = inFolder(".discarded-" + QUuid::createUuid().toString(QUuid::Id128));
        ::rename(native(m_path).constData(), native(aside).constData());
    }
}
