/*
 * Packs the data of the program folder, or of one data set, into an archive and puts it back. In
 * both directions Holds locks the data sets first and keeps them until the work ends. Writing lets
 * Selection choose folders and files and streams them to the archiver. Restoring unpacks
 * everything aside, locks what the archive's files would replace, and then puts them in place
 * through a single Commit, which for one data set can also update the client's entry in the
 * register.
 */
#include "backup.h"

#include "dataset.h"
#include "platform/archives/staging.h"
#include "platform/tables/tablefile.h"
#include "platform/tables/xbase.h"
#include "rebuild.h"

#include <QMap>

namespace {

bool isDataFile(const QString &fileName)
{
    const QString name = fileName.toLower();
    return name.startsWith(containerName + u'.') || name.endsWith(".dbf") || name.endsWith(".fpt")
           || name.endsWith(".cdx");
}

QString folderOf(const QString &name)
{
    // For "a/b.dbf" this is "a", and for a bare "b.dbf" it is empty, which stands for the program
    // folder itself.
    return name.section(u'/', 0, -2);
}

QString fileOf(const QString &name)
{
    return name.section(u'/', -1);
}

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

Folder reached(Folder folder, const QString &relativePath)
{
    for (const QString &step : relativePath.split(u'/', Qt::SkipEmptyParts))
        folder = folder.subfolder(step);
    return folder;
}

Progress part(const Progress &whole, double from, double to)
{
    // Maps a step's own 0 to 1 onto its share of the whole: between 0.75 and 1, half done is
    // reported as 0.875.
    return [=](double done) { whole(from + done * (to - from)); };
}

/// Keeps the other workstations out for as long as it lives.
class Holds
{
public:
    /// Takes the data sets that the backup stands for.
    explicit Holds(const Backup &backup)
        : m_backup(backup)
    {
        allowManyOpenFiles();
        for (const QString &name : backup.isWhole() ? dataSetNames(backup.pakonyv) : QStringList(backup.dataSet))
            takeSet(name);
    }

    /// Takes what guards a file that is to be replaced: its data set, or else its table.
    void takeFile(const QString &name)
    {
        // A file in a data set is covered by that set's lock. Elsewhere a table is locked by
        // itself, and its companion files take no lock of their own. In a folder that does not
        // exist yet there is nothing to lock.
        if (isDataSetName(folderOf(name)))
            return takeSet(folderOf(name));
        const Folder folder = reached(m_backup.pakonyv, folderOf(name));
        if (name.endsWith(".dbf", Qt::CaseInsensitive) && folder.exists())
            m_tables.push_back(folder.lock(fileOf(name), Access::Exclusive));
    }

    const QStringList &sets() const { return m_names; }

private:
    void takeSet(const QString &name)
    {
        if (m_names.contains(name))
            return;
        // The set that is already entered is not held a second time, but its name is still noted,
        // because restore() passes sets() on to have them indexed.
        if (name != m_backup.enteredSet)
            m_sets.push_back(holdDataSet(m_backup.pakonyv, name));
        m_names.append(name);
    }

    const Backup &m_backup;
    QStringList m_names;
    std::vector<Lock> m_sets;
    std::vector<Lock> m_tables;
};

/// What of the program folder goes into a backup.
class Selection
{
public:
    Selection(const Folder &pakonyv, const QStringList &leftOut)
        : m_pakonyv(pakonyv)
        , m_leftOut(leftOut)
    {}

    bool takesFile(const QString &name) const { return isDataFile(name) && takes(name); }

    /// This folder and those below it, as far as they hold data. The others are only looked at, because a Folder would
    /// leave its lock files in them. Links are not followed.
    QStringList foldersFrom(const QString &relativePath) const
    {
        const QDir disk(m_pakonyv.pathOf(relativePath));
        // An unreadable folder would list as empty, and its data would be missing from the backup
        // without a word.
        if (!disk.isReadable())
            throw FileError(FileError::Unreadable, disk.path());

        QStringList folders;
        // A data set's folder is listed even when it holds no data file; others need at least one.
        if (isDataSetName(relativePath) || std::ranges::any_of(disk.entryList(QDir::Files), isDataFile))
            folders.append(relativePath);
        for (const QString &name : disk.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            if (takes(name))
                folders += foldersFrom(joined(relativePath, name));
        }
        return folders;
    }

private:
    // The names left out are wildcard patterns. They apply to folders too, so one match leaves out
    // everything below that folder.
    bool takes(const QString &name) const { return Archiver::isPlainName(name) && !QDir::match(m_leftOut, name); }

    const Folder &m_pakonyv;
    const QStringList &m_leftOut;
};

/// An archive's files, unpacked aside.
class Unpacked
{
public:
    void add(const QString &name, const QByteArray &content)
    {
        // Of two spellings of a name the later one counts, as it would on the disk that the archive comes from.
        const QString key = name.toLower();
        // The file is staged under the name in lower case, which is where table() looks for it;
        // putInto() uses the spelling kept beside it.
        m_files[key] = {name, m_staging.put(key, content)};
    }

    QStringList names() const { return m_files.keys(); }

    void putInto(Commit &commit) const
    {
        for (const auto &[name, path] : m_files)
            commit.putCopy(name, path);
    }

    /// Throws FileError.
    Table table(const QString &name) const { return readTable(m_staging.path() + u'/' + name + ".dbf"); }

private:
    struct File
    {
        QString name;
        QString path;
    };

    Staging m_staging;
    QMap<QString, File> m_files;
};

/// The register is no reason to give a restore up: when it or the restored header cannot be had, it stays as it is.
void takeOverClientYear(const Backup &backup, const Unpacked &files, const Edition &edition,
                        const QString &oldestHeader)
{
    bool headerRead = false;
    // Tells the two kinds of failure apart. Before the commit is filled, the trouble lies with the
    // register or the header, and the files are restored without them. After that the commit
    // itself has failed, and the error goes to the caller instead of starting a second one.
    bool committing = false;
    const auto declare = [&](Commit &commit) {
        committing = true;
        files.putInto(commit);
        if (headerRead)
            indextor(commit, {backup.dataSet});
    };

    try {
        TableFile ceg(backup.pakonyv, "ceg", Access::Shared);
        const Record cegall = files.table(backup.dataSet + "/cegall").record();
        headerRead = true;
        ceg.change([&](Table &clients, Commit &commit) {
            // The first three characters of the data set's name are the client's code in the
            // register.
            Record *client = clients.find("ukod", backup.dataSet.first(3));
            // The versions are compared as text, character by character. If the client is missing
            // or the header is older, the register's entry stays unchanged and the files are still
            // restored.
            if (client && cegall.text("cverzio") >= oldestHeader)
                cegadat(cegall, *client, edition);
            declare(commit);
        });
    } catch (const FileError &) {
        if (committing)
            throw;
        Commit commit(backup.pakonyv);
        declare(commit);
        commit.run();
    }
}

} // namespace

void Backup::write(const Archiver &archiver, const QString &archive, const QStringList &leftOut,
                   const Progress &progress) const
{
    constexpr double packingShare = 0.75;
    // Held until the archive is finished, so that its files belong together.
    const Holds holds(*this);
    const Selection selection(pakonyv, leftOut);
    const QStringList folders = isWhole() ? selection.foldersFrom({}) : QStringList(dataSet);

    const auto files = [&](const FileSink &add) {
        const auto isWanted = [&](const QString &name) { return selection.takesFile(name); };
        bool hasData = false;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            for (const auto &[name, content] : reached(pakonyv, folders[i]).readFiles(isWanted)) {
                add(joined(folders[i], name), content);
                hasData = true;
            }
            // With four folders, the second one done gives 0.75 * 2 / 4 = 0.375. Packing reports
            // the rest.
            progress(packingShare * double(i + 1) / double(folders.size()));
        }
        // This also covers a list without folders, for which the loop does not run. Throwing from
        // inside pack() keeps an archive without data from passing as a backup.
        if (!hasData)
            throw FileError(FileError::Missing, pakonyv.pathOf(dataSet));
    };
    archiver.pack(archive, files, part(progress, packingShare, 1));
}

void Backup::restore(const Archiver &archiver, const QString &archive, const Edition &edition, const Progress &progress,
                     const QString &oldestHeader) const
{
    constexpr double unpackingShare = 0.8;
    const auto admits = [&](const ArchiveEntry &entry) {
        if (entry.kind == ArchiveEntry::Directory)
            return isWhole() || entry.name == dataSet;
        // For a single data set the file must lie directly in its folder; one in a folder below it
        // is not admitted.
        return isDataFile(fileOf(entry.name)) && (isWhole() || folderOf(entry.name) == dataSet);
    };

    Holds holds(*this);
    Unpacked files;
    archiver.unpack(archive, admits, std::bind_front(&Unpacked::add, &files), part(progress, 0, unpackingShare));
    // The archive may bring data sets that are not on the disk yet, and tables outside any set.
    // Their names are known only after unpacking, and they must be locked before the commit
    // replaces anything.
    for (const QString &name : files.names())
        holds.takeFile(name);

    if (!isWhole())
        return takeOverClientYear(*this, files, edition, oldestHeader);
    Commit commit(pakonyv);
    files.putInto(commit);
    // By now the sets include those that the archive has brought.
    indextor(commit, holds.sets());
    commit.run();
}
