/*
 * Tests that a commit to a folder is done whole or not at all, whatever breaks it. Each scenario
 * gives the files before, the changes, and the files after. The commit is then killed, refused or
 * cut off from power at one call after another until it gets through. After each break the folder
 * is opened as the next program would do, which settles what was left, and the files are compared
 * with both states. Further tests fix the order of the disk calls and the changes that must be
 * refused.
 */
#include "faults.h"
#include "foldertest.h"
#include "powercut.h"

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
    // Also clears what a broken commit has left behind, so each round starts from the same disk.
    QDir(folder.path()).removeRecursively();
    for (const auto &[name, content] : files) {
        QFile file(folder.path() + u'/' + name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QFile::WriteOnly));
        file.write(content.toUtf8());
    }
}

/// Records the work, then cuts the power after each of its calls in turn, looks into the folder and its subfolders as
/// the next program would, and expects each cut to open as one of the states, in their order, from the first to the
/// last.
void expectEachPowerCutOpensAsOneOf(const Folder &folder, const QList<Files> &states, const std::function<void()> &work)
{
    fill(folder, states.first());
    // Taken after the folder is filled and before the work starts, so that the recorded calls can
    // be replayed on the state they began with.
    const PowerCut untouched(folder.path());
    startRecording();
    work();
    const std::vector<DiskCall> record = stopRecording();

    QList<qsizetype> opened;
    // Both ends count: nothing done, and everything done. A record of 25 calls gives 26 cuts.
    for (size_t done = 0; done <= record.size(); ++done) {
        // A fresh copy for each cut, as the strike of the round before must not carry over.
        PowerCut disk = untouched;
        for (size_t call = 0; call < done; ++call)
            disk.replay(record[call]);
        disk.strike();
        qsizetype state = -1;
        try {
            // Looking at the entries is what settles an interrupted commit; the subfolders are
            // looked into as well, since they can have commits of their own.
            folder.entries();
            for (const QString &name : QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                folder.subfolder(name).entries();
            // A `.commit` folder that is still there leaves the state at -1, so files that look
            // right do not pass while work is pending.
            if (!QDirIterator(folder.path(), {".commit"}, QDir::Dirs | QDir::Hidden, QDirIterator::Subdirectories)
                     .hasNext())
                state = states.indexOf(filesIn(folder));
        } catch (const FileError &error) {
            ADD_FAILURE() << error.what();
        }
        // A later cut may not fall back to an earlier state: 0, 0, 1, 1 passes, and 0, 1, 0 fails
        // at its last step.
        const bool inOrder = state >= (opened.isEmpty() ? 0 : opened.last());
        EXPECT_TRUE(state >= 0 && inOrder)
            << "cut after: "
            << steps({record.begin(), record.begin() + ptrdiff_t(done)}, folder.path()).join(", ").toStdString();
        if (state < 0 || !inOrder)
            return;
        opened.append(state);
    }
    // The last round has replayed the whole record, so nothing but the final state will do.
    EXPECT_EQ(opened.last(), states.size() - 1) << "what has been committed lasts";
}

struct Scenario
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    Files before;
    void (*declare)(Commit &);
    Files after;
};

// The states are compared file by file with their exact spelling, although a commit matches names
// regardless of case.
const Scenario scenarios[] = {
    {"PutsRemovalAndMove",
     {{"CEG.DBF", "régi"}, {"00124/a", "1"}, {"00224/B", "2"}},
     [](Commit &commit) {
         // `ceg.dbf` replaces the content of `CEG.DBF`, which keeps its spelling. In the same way
         // `00424/b` meets the `B` that has just been moved there from `00224`, so the result is
         // `00424/B` with "4".
         commit.put("ceg.dbf", "új").put("00324/c", "3").remove("00124").move("00224", "00424").put("00424/b", "4");
     },
     {{"CEG.DBF", "új"}, {"00324/c", "3"}, {"00424/B", "4"}}},
    {"FolderReplaced",
     {{"00124/a", "1"}, {"00124/b", "2"}},
     [](Commit &commit) { commit.remove("00124").remove("00124/a").put("00124/a", "3"); },
     {{"00124/a", "3"}}},
    {"TwoSubfolders",
     {{"00124/a", "1"}, {"00224/b", "2"}},
     [](Commit &commit) { commit.put("00124/a", "3").put("00224/b", "4"); },
     {{"00124/a", "3"}, {"00224/b", "4"}}},
    {"NewFolderBesideARemoval",
     {{"00124/old", "1"}},
     [](Commit &commit) { commit.remove("00124/old").put("00324/new", "2"); },
     {{"00324/new", "2"}}},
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
        // The kill has to hit another process, or it would end the test itself.
        OtherProcess process([&] {
            inject({Fault::Kill, call});
            work();
        });
        // Any other end, such as an error that the work reports, is a failure and not taken for a
        // kill.
        EXPECT_TRUE(process.isKilled() || process.succeeds());
        return process.isKilled();
    }

    bool commitKilledAt(int call) const
    {
        // Puts the old files back, so that each kill meets a commit that starts from the
        // beginning.
        fill(folder, GetParam().before);
        return killedAt(call, [this] { commit(); });
    }

    /// Looks into the folder as the next program would, expects all old or all new, and tells which.
    bool settlesAsNew() const
    {
        // Must come before the files are read, because filesIn() does not settle anything.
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
    // Ends with the first call number that the commit does not reach, which is a commit that ran
    // through.
    for (int call = 0; !HasFailure() && commitKilledAt(call); ++call) {
        SCOPED_TRACE(call);
        outcomes.append(settlesAsNew());
        // For each kill of the recovery the commit is broken again at the same call, so that the
        // recovery starts from the same remains. Even a recovery that was itself killed must end
        // in the state that the first one found.
        for (int again = 0; commitKilledAt(call) && killedAt(again, [this] { folder.entries(); }); ++again)
            EXPECT_EQ(settlesAsNew(), outcomes.last()) << "recovery killed at " << again;
    }
    // The loop's last commit was not killed, so its result has to be the new state.
    EXPECT_TRUE(settlesAsNew());
    EXPECT_TRUE(outcomes.contains(false) && outcomes.contains(true));
    // False sorts before true: old, old, new, new passes, while an old after a new would mean that
    // the outcome does not hang on a single step.
    EXPECT_TRUE(std::ranges::is_sorted(outcomes)) << "one step decides";
}

TEST_P(BrokenCommit, RefusedAtEachCallLeavesAllOldOrAllNew)
{
    for (const Fault::Kind kind : {Fault::Refuse, Fault::FullDisk}) {
        int failures = 0;
        // Goes on until a commit finishes without meeting the fault, so the number of calls need
        // not be known here.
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

            // Old files are acceptable only if the caller was told by an exception. The same
            // commit must then succeed on the folder as it was left. New files may come with or
            // without an error.
            if (!settlesAsNew()) {
                EXPECT_TRUE(reported);
                commit();
                EXPECT_TRUE(settlesAsNew());
            }
        }
        // Guards against a loop that ends early or faults that do not show as errors, in which
        // case the checks above would prove little.
        EXPECT_GT(failures, 10);
    }
}

TEST_P(BrokenCommit, CutByAPowerFailureAtEachCallOpensAllOldOrAllNew)
{
    expectEachPowerCutOpensAsOneOf(folder, {GetParam().before, GetParam().after}, [this] { commit(); });
}

TEST_P(BrokenCommit, IsSettledByALookIntoASubfolderToo)
{
    for (int call = 0; commitKilledAt(call); ++call) {
        // The plan lies in the outer folder, yet a question to the subfolder must settle it first;
        // filesIn() reads the disk as it is and would show a commit left half done.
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
    // Step by step: `a` goes with its `x`, so `b` can take the name and `a/y` remains; `c` is put
    // and removed again; `D/y` joins the `d` that the put before it has made.
    Commit(folder).remove("A").move("B", "a").put("c", "3").remove("C").put("d/x", "4").put("D/y", "5").run();
    EXPECT_EQ(filesIn(folder), (Files{{"a/y", "2"}, {"d/x", "4"}, {"d/y", "5"}}));
}

TEST_F(Commits, SyncWhatTheyStageBeforeTheMarkAndWhatTheyMoveBeforeTheMarkGoes)
{
    fill(folder, {{"old", "1"}, {"a/x", "2"}});
    startRecording();
    Commit(folder).put("00124/kesz", "új").remove("old").move("a", "b").run();
    // The numbered files follow the order of the changes: 0 is the put, 1 the removal, 2 the move.
    // The rename of `draft` to `plan` decides, so the new content and the draft are synced before
    // it. The renames that carry out the plan are synced before `plan` is unlinked, or a power cut
    // could lose both the plan and its effect. The removed file is deleted only after that. The
    // list is exact, so a change in the order of calls must be made here too.
    EXPECT_EQ(steps(stopRecording(), folder.path()), (QStringList{
                                                         "mkdir .commit",
                                                         "create .commit/0",
                                                         "write .commit/0",
                                                         "create .commit/2",
                                                         "create .commit/draft",
                                                         "write .commit/draft",
                                                         "sync .commit/0",
                                                         "sync .commit/draft",
                                                         "sync .commit",
                                                         "sync .",
                                                         "rename .commit/draft .commit/plan",
                                                         "sync .commit",
                                                         "mkdir 00124",
                                                         "sync .",
                                                         "rename .commit/0 00124/kesz",
                                                         "rename old .commit/1",
                                                         "rename a b",
                                                         "sync .",
                                                         "sync 00124",
                                                         "unlink .commit/2",
                                                         "sync .commit",
                                                         "unlink .commit/plan",
                                                         "sync .commit",
                                                         "unlink .commit/1",
                                                         "unlink .commit",
                                                     }));
}

TEST_F(Commits, CutByAPowerFailureAfterLaterCommitsInASubfolderKeepThem)
{
    // The outer commit removes `00124/x` and later ones put it back through the subfolder. If the
    // outer plan were carried out again after a cut, the new `x` would vanish and the states would
    // run backwards.
    const QList<Files> states{{{"00124/x", "1"}}, {}, {{"00124/x", "2"}}, {{"00124/x", "2"}, {"00124/y", "3"}}};
    expectEachPowerCutOpensAsOneOf(folder, states, [this] {
        Commit(folder).remove("00124/x").run();
        const Folder inner = folder.subfolder("00124");
        Commit(inner).put("x", "2").run();
        Commit(inner).put("y", "3").run();
    });
}

TEST_F(Commits, WhatCannotBeDoneIsRefusedBeforeAnythingIs)
{
    const Folder inner = folder.subfolder("inner");
    const Files before{{"inner/a/x", "1"}, {"inner/b", "2"}};
    fill(folder, before);
    // Each attempt begins with a change that could be done, so `new` would appear if a commit
    // started before checking the rest.
    const auto commit = [&] { return Commit(inner).put("new", "3"); };
    // Among the reasons are a file put where a folder is, a path through a file, including one
    // that the same commit has just put, a target taken under another case, a missing source, a
    // folder moved into itself, the folder itself or its `.commit`, a path that leads out, and a
    // name too long for the disk.
    QList impossible{commit().put("a", ""),      commit().put("b/x", ""),  commit().put("new/x", ""),
                     commit().move("a", "B"),    commit().move("c", "d"),  commit().move("a", "a/y"),
                     commit().move("a", "b/y"),  commit().remove(""),      commit().remove("."),
                     commit().remove(".commit"), commit().put("../x", ""), commit().put("c/" + QString(300, u'x'), "")};
    for (qsizetype i = 0; i < impossible.size(); ++i) {
        EXPECT_THROW(impossible[i].run(), FileError) << i;
        inner.entries();
        // The outer folder is compared, so that a file written beside `inner` would show as well.
        ASSERT_EQ(filesIn(folder), before) << i;
    }
}

TEST_F(Commits, ARemovedLinkLeavesWhatItLedTo)
{
    fill(folder, {{"kept/x", "1"}, {"a/x", "2"}});
    ASSERT_TRUE(QFile::link(folder.pathOf("kept"), folder.pathOf("a/link")));
    ASSERT_TRUE(QFile::link(folder.pathOf("kept"), folder.pathOf("link")));
    // One link goes as part of a removed folder and one by itself. Following either would delete
    // `kept/x`.
    Commit(folder).remove("a").remove("link").run();
    EXPECT_EQ(filesIn(folder), (Files{{"kept/x", "1"}}));
}

TEST_F(Commits, APlantedPlanCannotReachOutOfItsFolder)
{
    // The plan lies where a commit of `inner` would leave it, but its path leads to a file
    // outside. Opening the folder must report damage and leave `kept` alone.
    fill(folder, {{"kept", "1"}, {"inner/.commit/plan", R"([[1, "../kept", ""]])"}});
    EXPECT_THAT([&] { folder.subfolder("inner").entries(); }, FailsAs(FileError::Damaged));
    EXPECT_TRUE(folder.hasFile("kept"));
}

} // namespace
