#include "commit.h"

#include "fileerror.h"
#include "xbase.h"

#include <QDir>
#include <QHash>

namespace {

/// Spells names as they are on the disk, so that `kesz.dbf` replaces `KESZ.DBF`. Lists each folder once.
class Spelling
{
public:
    explicit Spelling(QString folder)
        : m_folder(std::move(folder))
    {}

    QString of(const QString &name)
    {
        QString spelt;
        for (const QString &step : name.split(u'/', Qt::SkipEmptyParts)) {
            const QStringList &there = listing(spelt);
            const qsizetype found = there.contains(step) ? -1 : indexInAnyCase(there, step);
            spelt += (spelt.isEmpty() ? "" : "/") + there.value(found, step);
        }
        return spelt;
    }

private:
    static qsizetype indexInAnyCase(const QStringList &names, const QString &name)
    {
        const auto same = [&](const QString &other) { return other.compare(name, Qt::CaseInsensitive) == 0; };
        return std::ranges::find_if(names, same) - names.begin();
    }

    const QStringList &listing(const QString &subfolder)
    {
        if (!m_listings.contains(subfolder)) {
            const QDir folder(m_folder + u'/' + subfolder);
            m_listings.insert(subfolder, folder.entryList(QDir::AllEntries | QDir::System, QDir::Unsorted));
        }
        return m_listings[subfolder];
    }

    QString m_folder;
    QHash<QString, QStringList> m_listings;
};

} // namespace

Commit::Commit(Folder folder)
    : m_folder(std::move(folder))
{}

Commit &Commit::put(const Table &table)
{
    const TableImage image = toImage(table);
    put(table.name() + ".dbf", image.dbf);
    if (!image.fpt.isEmpty())
        put(table.name() + ".fpt", image.fpt);
    return *this;
}

Commit &Commit::put(const QString &name, const QByteArray &content)
{
    m_changes.append({.kind = Journal::Change::Put, .target = name, .content = content});
    return *this;
}

Commit &Commit::remove(const QString &name)
{
    m_changes.append({.kind = Journal::Change::Remove, .target = name});
    return *this;
}

Commit &Commit::move(const QString &from, const QString &to)
{
    m_changes.append({.kind = Journal::Change::Move, .target = to, .source = from});
    return *this;
}

void Commit::run()
{
    if (m_changes.isEmpty())
        return;
    if (!QDir().mkpath(m_folder.path()))
        throw FileError::fromErrno(FileError::Unwritable, m_folder.path());

    const Lock guard = m_folder.settled(Access::Exclusive);
    if (const QList<Journal::Change> changes = resolved(); !changes.isEmpty())
        Journal(m_folder.path()).write(changes);
    m_changes.clear();
}

QList<Journal::Change> Commit::resolved() const
{
    Spelling spelling(m_folder.path());
    const auto onDisk = [this](const QString &name) { return QFileInfo(m_folder.path() + u'/' + name); };
    const auto isThere = [](const QFileInfo &entry) { return entry.exists() || entry.isSymLink(); };

    QList<Journal::Change> changes;
    for (Journal::Change change : m_changes) {
        change.target = spelling.of(change.target);
        change.source = spelling.of(change.source);
        const QFileInfo target = onDisk(change.target);

        if (change.kind == Journal::Change::Remove && !isThere(target))
            continue;
        if (change.kind == Journal::Change::Put && target.isDir() && !target.isSymLink())
            throw FileError(FileError::Unwritable, target.filePath(), "mappa van a helyén");
        if (change.kind == Journal::Change::Move && !isThere(onDisk(change.source)))
            throw FileError(FileError::Missing, onDisk(change.source).filePath());
        if (change.kind == Journal::Change::Move && isThere(target))
            throw FileError(FileError::Unwritable, target.filePath(), "már létezik");
        changes.append(change);
    }
    return changes;
}
