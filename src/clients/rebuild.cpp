#include "rebuild.h"

#include "dataset.h"
#include "platform/tables/catalog.h"
#include "platform/tables/fileerror.h"
#include "schema.h"
#include "shell/register.h"
#include "shell/templates.h"

namespace {

// `szp` and `szp2` held the texts of the older petty-cash chapters. No release ships them any more, but a program
// folder that an older one installed may still hold them, and their steps keep the progress that users know.
const QStringList policyTemplates{"ert", "kkot", "sz11", "sz2", "sz3",  "sz4",  "sz5", "sz6",
                                  "sz8", "sz9",  "szl",  "szp", "szp2", "bkot", "biz", "saj"};
const QStringList cashTemplates{"p01sz", "p02sz", "p03sz", "p04sz", "p05sz", "p06sz"};

/// The percentage, which grows by a fixed step at each of a fixed row of tables.
class Milestones
{
public:
    Milestones(const Edition &edition, std::function<void(int)> show)
        : m_show(std::move(show))
        , m_lepes(edition.rebuildStep)
    {
        m_names = {"kesz", "csopfej", "nyom", "mfokszam", "ceg", "ert", "kkot", "sz11", "sz2", "sz3",
                   "sz4",  "sz5",     "sz6",  "sz8",      "sz9", "szl", "szp",  "szp2", "saj"};
        if (edition.hasCashPolicy)
            m_names += {"bankok", "bankkulf", "pkez", "valtop", "elojog", "bankforg", "p03sz", "p06sz"};
        m_last = m_names.size() + (edition.hasCashPolicy ? 2 : 1);
        m_names += containerName;
    }

    void passed(const QString &name) { passTo(m_names.indexOf(name)); }
    /// The last steps are the filling of the container, which is one write.
    void finish() { passTo(m_last); }

private:
    void passTo(qsizetype milestone)
    {
        constexpr int highest = 95;
        for (; m_next <= milestone; ++m_next)
            m_show(std::min(m_next * m_lepes, highest));
    }

    std::function<void(int)> m_show;
    int m_lepes; ///< the step
    QStringList m_names;
    qsizetype m_last;
    int m_next = 0;
};

/// For a table that all workstations share; the tags may depend on what it holds.
void retagUnlessInUse(const Folder &folder, const QString &table, const std::function<QList<Tag>()> &tagsOf)
try {
    const QList<Tag> tags = tagsOf();
    if (hasTags(folder, table, tags))
        return;
    const TableFile alone(folder, table, Access::Exclusive, Folder::AtOnce);
    Commit commit(folder);
    putTags(commit, table, tags);
    commit.run();
} catch (const FileError &) {
    // One that is missing is passed over; one in use keeps the tags that it has until a later rebuild finds it free.
}

} // namespace

bool needsRebuild(const Folder &dataSet, const Edition &edition)
{
    const auto lacksTags = [&](const TableSchema &table) {
        return !table.tags.isEmpty() && !hasTags(dataSet, table.name, table.tags);
    };
    return !containerMembers(dataSet, containerName) || std::ranges::any_of(schemaOf(edition), lacksTags);
}

void rebuild(const Folder &dataSet, const Folder &pakonyv, const Origin &origin,
             const std::function<void(int)> &progress)
{
    Milestones milestones(origin.edition, progress);
    const auto tryToOpen = [&](const QString &table) {
        const TableFile alone(dataSet, table, Access::Exclusive, Folder::AtOnce);
        milestones.passed(table);
    };
    const auto retagTemplates = [&](const QStringList &templates) {
        for (const QString &name : templates) {
            retagUnlessInUse(origin.pmkonyv, name,
                             [&] { return QList{Tag{templateKeyColumn(origin.pmkonyv.read(name))}}; });
            milestones.passed(name);
        }
    };

    Commit commit(dataSet);
    QStringList members;
    QStringList cashTables;
    for (const TableSchema &table : schemaOf(origin.edition)) {
        const bool there = dataSet.hasTable(table.name);
        if (table.only != BothEditions) {
            // A set that is still to be converted lacks them.
            if (there)
                cashTables.append(table.name);
            continue;
        }
        if (!there)
            throw FileError(FileError::Missing, dataSet.pathOf(table.name + ".dbf"));
        if (table.name == u"cegall" || !table.tags.isEmpty())
            tryToOpen(table.name);
        if (!table.tags.isEmpty())
            putTags(commit, table.name, table.tags);
        members.append(table.name);
    }

    retagUnlessInUse(pakonyv, "ceg", [] { return cegTags; });
    milestones.passed("ceg");
    retagTemplates(policyTemplates);
    std::ranges::for_each(cashTables, tryToOpen);
    if (origin.edition.hasCashPolicy)
        retagTemplates(cashTemplates);

    milestones.passed(containerName);
    putContainer(commit, containerName, members + cashTables);
    commit.run();
    milestones.finish();
}

Commit freeing(const Folder &dataSet)
{
    Commit commit(dataSet);
    for (const QString &name : dataSet.entries()) {
        if (name.endsWith(".cdx", Qt::CaseInsensitive) || name.startsWith(containerName + u'.', Qt::CaseInsensitive))
            commit.remove(name);
    }
    return commit;
}

void freetable(const Folder &dataSet)
{
    freeing(dataSet).run();
}

void indextor(Commit &commit, const QStringList &dataSets)
{
    for (const QString &name : dataSets) {
        if (name >= u"00100")
            commit.remove(name + "/kesz.cdx");
    }
}
