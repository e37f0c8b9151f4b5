#include "faults.h"
#include "foldertest.h"

#include <QDirIterator>

namespace {

using Files = std::map<QString, QString>;

/// What lies on the disk, without the folder's own hidden files and without settling anything.
Files filesIn(const Folder &folder)
{
    Files files;
    for (QDirIterator disk(folder.path(), QDir::Files, QDirIterator::Subdirectories); disk.hasNext();) {
        const QString path = disk.next();
        files[QDir(folder.path()).relativeFilePath(path)] = readFile(path);
    }
    return files;
}

void fill(const Folder &folder, const Files &files)
{
    QDir(folder.path()).removeRecursively();
    for (const auto &[name, content] : files) {
        QFile file(folder.path() + u'/' + name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QFile::WriteOnly));
        file.write(content.toUtf8());
    }
}

struct Scenario
{
    const char *name;
    Files before;
    void (*declare)(Commit &);
    Files after;
};

const Scenario scenarios[] = {
    {"PutsRemovalAndMove",
     {{"CEG.DBF", "régi"}, {"00124/a", "1"}, {"00224/B", "2"}},
     [](Commit &commit) {
         commit.put("ceg.dbf", "új").put("00324/c", "3").remove("00124").move("00224", "00424").put("00424/b", "4");
     },
     {{"CEG.DBF", "új"}, {"00324/c", "3"}, {"00424/B", "4"}}},
    {"FolderReplaced",
     {{"00124/a", "1"}, {"00124/b", "2"}},
     [](Commit &commit) { commit.remove("00124").remove("00124/a").put("00124/a", "3"); },
     {{"00124/a", "3"}}},
    {"FoldersSwapped",
     {{"a/x", "1"}, {"b/x", "2"}},
     [](Commit &commit) { commit.move("a", "t").move("b", "a").move("t", "b"); },
     {{"a/x", "2"}, {"b/x", "1"}}},
};

class BrokenCommit : public FolderTest, public testing::WithParamInterface<Scenario>
{
protected:
    void commit() const
    {
        Commit commit(folder);
        GetParam().declare(commit);
        commit.run();
    }

    /// False when the work ends before the call is reached.
    static bool killedAt(int call, const std::function<void()> &work)
    {
        OtherProcess process([&] {
            inject({Fault::Kill, call});
            work();
        });
        EXPECT_TRUE(process.isKilled() || process.succeeds());
        return process.isKilled();
    }

    bool commitKilledAt(int call) const
    {
        fill(folder, GetParam().before);
        return killedAt(call, [this] { commit(); });
    }

    /// Looks into the folder as the next program would, expects all old or all new, and tells which.
    bool settlesAsNew() const
    {
        folder.entries();
        const Files files = filesIn(folder);
        EXPECT_THAT(files, testing::AnyOf(GetParam().before, GetParam().after));
        EXPECT_FALSE(QFile::exists(folder.pathOf(".commit")));
        return files == GetParam().after;
    }
};

TEST_P(BrokenCommit, KilledAtEachCallAndAgainInRecoveryLeavesAllOldOrAllNew)
{
    QList<bool> outcomes;
    for (int call = 0; !HasFailure() && commitKilledAt(call); ++call) {
        SCOPED_TRACE(call);
        outcomes.append(settlesAsNew());
        for (int again = 0; commitKilledAt(call) && killedAt(again, [this] { folder.entries(); }); ++again)
            EXPECT_EQ(settlesAsNew(), outcomes.last()) << "recovery killed at " << again;
    }
    EXPECT_TRUE(settlesAsNew());
    EXPECT_TRUE(outcomes.contains(false) && outcomes.contains(true));
    EXPECT_TRUE(std::ranges::is_sorted(outcomes)) << "one step decides";
}

TEST_P(BrokenCommit, RefusedAtEachCallLeavesAllOldOrAllNew)
{
    for (const Fault::Kind kind : {Fault::Refuse, Fault::FullDisk}) {
        int failures = 0;
        for (int call = 0, struck = true; struck; ++call) {
            SCOPED_TRACE(call);
            fill(folder, GetParam().before);
            bool reported = false;
            inject({kind, call});
            try {
                commit();
            } catch (const FileError &) {
                reported = true;
                ++failures;
            }
            struck = faultStruck();

            if (!settlesAsNew()) {
                EXPECT_TRUE(reported);
                commit();
                EXPECT_TRUE(settlesAsNew());
            }
        }
        EXPECT_GT(failures, 10);
    }
}

TEST_P(BrokenCommit, IsSettledByALookIntoASubfolderToo)
{
    for (int call = 0; commitKilledAt(call); ++call) {
        folder.subfolder("00124").hasFile("a");
        EXPECT_THAT(filesIn(folder), testing::AnyOf(GetParam().before, GetParam().after)) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(, BrokenCommit, testing::ValuesIn(scenarios),
                         [](const auto &info) { return info.param.name; });

using Commits = FolderTest;

TEST_F(Commits, EachChangeSeesThoseBeforeIt)
{
    fill(folder, {{"a/x", "1"}, {"b/y", "2"}});
    Commit(folder).remove("A").move("B", "a").put("c", "3").remove("C").put("d/x", "4").put("D/y", "5").run();
    EXPECT_EQ(filesIn(folder), (Files{{"a/y", "2"}, {"d/x", "4"}, {"d/y", "5"}}));
}

TEST_F(Commits, WhatCannotBeDoneIsRefusedBeforeAnythingIs)
{
    const Folder inner = folder.subfolder("inner");
    const Files before{{"inner/a/x", "1"}, {"inner/b", "2"}};
    fill(folder, before);
    const auto commit = [&] { return Commit(inner).put("new", "3"); };
    QList impossible{commit().put("a", ""),      commit().put("b/x", ""),  commit().put("new/x", ""),
                     commit().move("a", "B"),    commit().move("c", "d"),  commit().move("a", "a/y"),
                     commit().move("a", "b/y"),  commit().remove(""),      commit().remove("."),
                     commit().remove(".commit"), commit().put("../x", ""), commit().put("c/" + QString(300, u'x'), "")};
    for (qsizetype i = 0; i < impossible.size(); ++i) {
        EXPECT_THROW(impossible[i].run(), FileError) << i;
        inner.entries();
        ASSERT_EQ(filesIn(folder), before) << i;
    }
}

TEST_F(Commits, ARemovedLinkLeavesWhatItLedTo)
{
    fill(folder, {{"kept/x", "1"}, {"a/x", "2"}});
    ASSERT_TRUE(QFile::link(folder.pathOf("kept"), folder.pathOf("a/link")));
    ASSERT_TRUE(QFile::link(folder.pathOf("kept"), folder.pathOf("link")));
    Commit(folder).remove("a").remove("link").run();
    EXPECT_EQ(filesIn(folder), (Files{{"kept/x", "1"}}));
}

TEST_F(Commits, APlantedPlanCannotReachOutOfItsFolder)
{
    fill(folder, {{"kept", "1"}, {"inner/.commit/plan", R"([[1, "../kept", ""]])"}});
    EXPECT_THAT([&] { folder.subfolder("inner").entries(); }, FailsAs(FileError::Damaged));
    EXPECT_TRUE(folder.hasFile("kept"));
}

} // namespace
