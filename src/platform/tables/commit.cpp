/*
 * Gathers changes to a folder and makes them together. The Commit methods only note what is
 * wanted; run() takes the folder for itself, tries the changes in order on a Rehearsal, a tree in
 * memory that is read from the disk as far as it is needed, and gives the Journal those that have
 * something to do. A change that is refused throws before anything is written.
 */
#include "commit.h"

#include "fileerror.h"
#include "xbase.h"

#include <QDirIterator>

#include <algorithm>
#include <climits>
#include <list>

namespace {

using Change = Journal::Change;

/// The folder as the changes so far will have left it. A marked commit cannot be taken back, so each change is tried
/// here first. Names come out spelt as they are on the disk, so that `kesz.dbf` replaces `KESZ.DBF`.
class Rehearsal
{
public:
    explicit Rehearsal(const QString &folder)
        : m_path(folder)
        , m_root{.isFolder = true, .unlisted = folder}
    {}

    /// Nothing when the change has nothing to do. Throws FileError when it could not be made.
    std::optional<Change> tried(Change change)
    {
        std::list<Entry> taken;
        // Removing what is not there is nothing to do, not an error. The copy that is returned is
        // made after take() has respelt the target.
        if (change.kind == Change::Remove)
            return take(change.target, taken) ? std::optional(change) : std::nullopt;
        // The source leaves the tree before the target is looked up, so a move that only changes
        // the case of a name does not run into itself.
        if (change.kind == Change::Move && !take(change.source, taken))
            throw FileError(FileError::Missing, pathOf(change.source));

        Entry *folder = folderOf(change.target, MakeFolders);
        // The tree alone would not catch this: the source is out of it by now, and folderOf() has
        // just made a new folder in its place. The added slash keeps "ab" from counting as inside
        // "a".
        if (change.kind == Change::Move && change.target.startsWith(change.source + u'/', Qt::CaseInsensitive))
            refuse(change.target, "önmagába nem helyezhető át");
        const auto old = folder->find(change.target);
        if (old != folder->entries.end()) {
            if (change.kind == Change::Move)
                refuse(change.target, "már létezik");
            // A link to a folder may be replaced like a file, but a real folder may not.
            if (old->isFolder && !old->isLink)
                refuse(change.target, "mappa van a helyén");
            folder->entries.erase(old);
        }
        // A moved folder keeps its subtree, along with the old disk paths of what is not yet read,
        // since on the disk nothing has moved so far.
        Entry &placed = folder->entries.emplace_back(taken.empty() ? Entry() : std::move(taken.front()));
        placed.name = change.target.section(u'/', -1);
        return change;
    }

private:
    struct Entry
    {
        /// Looks for the last step of the path among the entries, and respells it in the path.
        std::list<Entry>::iterator find(QString &path)
        {
            if (!unlisted.isEmpty())
                list();
            const QString step = path.section(u'/', -1);
            // The exact spelling wins, as a disk that tells case apart may hold both `kesz.dbf`
            // and `KESZ.DBF`.
            auto found = std::ranges::find(entries, step, &Entry::name);
            if (found == entries.end()) {
                found = std::ranges::find_if(
                    entries, [&](const Entry &entry) { return entry.name.compare(step, Qt::CaseInsensitive) == 0; });
            }
            if (found != entries.end())
                path = path.chopped(step.size()) + found->name;
            return found;
        }

        void list()
        {
            const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            // The path is emptied as it is handed over, so a folder is read once and later changes
            // to the tree are not overwritten from the disk.
            for (QDirIterator disk(std::exchange(unlisted, {}), everything); disk.hasNext();) {
                const QFileInfo info = disk.nextFileInfo();
                entries.push_back({info.fileName(), info.isDir(), info.isSymLink(), info.filePath()});
            }
        }

        QString name;
        bool isFolder = false;
        bool isLink = false;
        QString unlisted; ///< its path on the disk, until its entries have been read from there
        // A list, so that pointers to entries stay valid while others are added, and take() can
        // move a whole subtree out without copying it.
        std::list<Entry> entries;
    };

    // What folderOf() does about a missing step: make it in the tree, where later changes will
    // find it, or return null. GiveUp also returns null for a step that is a file, where
    // MakeFolders refuses.
    enum Missing { MakeFolders, GiveUp };

    /// The folder that holds the name, whose steps up to there are respelt.
    Entry *folderOf(QString &name, Missing missing)
    {
        QStringList steps = checkedSteps(name);
        const QString last = steps.takeLast();
        Entry *folder = &m_root;
        QString spelt;
        for (const QString &step : std::as_const(steps)) {
            spelt += step;
            const auto found = folder->find(spelt);
            const bool isThere = found != folder->entries.end();
            if (missing == GiveUp && !(isThere && found->isFolder))
                return nullptr;
            folder = isThere ? &*found : &folder->entries.emplace_back(Entry{.name = step, .isFolder = true});
            if (!folder->isFolder)
                refuse(spelt, "nem mappa");
            spelt += u'/';
        }
        name = spelt + last;
        return folder;
    }

    bool take(QString &name, std::list<Entry> &taken)
    {
        Entry *folder = folderOf(name, GiveUp);
        if (!folder)
            return false;
        // find() respells the name as well, so the caller's change ends up with the spelling on
        // the disk.
        if (const auto found = folder->find(name); found != folder->entries.end())
            taken.splice(taken.end(), folder->entries, found);
        return !taken.empty();
    }

    QStringList checkedSteps(const QString &name) const
    {
        // Empty steps and "." fall away, so "a//./b" is the same as "a/b".
        QStringList steps = name.split(u'/', Qt::SkipEmptyParts);
        steps.removeAll(".");
        const auto isBad = [](const QString &step) {
            // The limit is on encoded bytes, not characters: in UTF-8 an accented letter such as é
            // counts as two.
            return step == ".." || step.contains(u'\0') || QFile::encodeName(step).size() > NAME_MAX;
        };
        // The two reserved names are refused in any case, but only as the first step. The test for
        // emptiness must come first, as first() needs a step.
        if (steps.isEmpty() || std::ranges::any_of(steps, isBad)
            || QStringList{".commit", ".locks"}.contains(steps.first(), Qt::CaseInsensitive))
            refuse(name, "érvénytelen név");
        return steps;
    }

    QString pathOf(const QString &name) const { return m_path + u'/' + name; }

    [[noreturn]] void refuse(const QString &name, const QString &reason) const
    {
        throw FileError(FileError::Unwritable, pathOf(name), reason);
    }

    QString m_path;
    Entry m_root;
};

} // namespace

Commit::Commit(Folder folder)
    : m_folder(std::move(folder))
{}

Commit &Commit::put(const Table &table)
{
    const TableImage image = toImage(table);
    // Both files go into the same commit, so a table's records and its memo file change together.
    put(table.name() + ".dbf", image.dbf);
    if (!image.fpt.isEmpty())
        put(table.name() + ".fpt", image.fpt);
    return *this;
}

Commit &Commit::put(const QString &name, const QByteArray &content)
{
    m_changes.append({.kind = Change::Put, .target = name, .content = content});
    return *this;
}

Commit &Commit::putCopy(const QString &name, const QString &path)
{
    // Only the path is noted; this call does not read the file.
    m_changes.append({.kind = Change::Put, .target = name, .original = path});
    return *this;
}

Commit &Commit::remove(const QString &name)
{
    m_changes.append({.kind = Change::Remove, .target = name});
    return *this;
}

Commit &Commit::move(const QString &from, const QString &to)
{
    m_changes.append({.kind = Change::Move, .target = to, .source = from});
    return *this;
}

void Commit::run()
{
    if (m_changes.isEmpty())
        return;
    // Held through both the rehearsal and the writing, so that what was read from the folder still
    // holds when the journal is written.
    const Folder::Guard guard = m_folder.settled(Access::Exclusive);
    if (const QList<Change> changes = resolved(); !changes.isEmpty())
        Journal(m_folder.path()).write(changes);
    // Reached only on success, after which the Commit can be filled again. After an exception the
    // changes are still there.
    m_changes.clear();
}

QList<Change> Commit::resolved() const
{
    Rehearsal rehearsal(m_folder.path());
    QList<Change> changes;
    for (const Change &change : m_changes) {
        // Each change sees the outcome of those before it, so a file that is put here can be moved
        // by a later change although it is not on the disk yet.
        if (const std::optional<Change> needed = rehearsal.tried(change))
            changes.append(*needed);
    }
    return changes;
}
