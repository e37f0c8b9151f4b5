/*
 * Checks how processes that open the same table keep each other out. The fixture stores a table of
 * one row, and its callables open that table either in an OtherProcess or in the test itself. A
 * test must first see the other process pause, as only then is the file surely open there. The
 * last test works without a second process and makes the lock itself fail.
 */
#include "faults.h"
#include "foldertest.h"

#include <QElapsedTimer>

#include <thread>

using namespace std::chrono_literals;

namespace {

class Sharing : public FolderTest
{
protected:
    Sharing()
    {
        Table ceg("ceg", {Field::number("darab", 4), Field::memo("szov")});
        ceg.append();
        Commit(folder).put(ceg).run();
    }

    /// The work of a process that opens the table, pauses, and when resumed keeps it a little longer.
    auto holding(Access access) const
    {
        // The access is captured by copy, because the callable runs after this method has
        // returned.
        return [=, this] {
            // The table was stored as "ceg", so the tests also need both spellings to lead to the
            // same lock.
            const TableFile file(folder, "CEG", access);
            // The process stops with the file still open. The sleep behind it keeps the file held
            // for 200 ms after the process is resumed, so that an opening made right then meets a
            // busy table.
            std::raise(SIGSTOP);
            std::this_thread::sleep_for(200ms);
        };
    }

    auto opening(Access access) const
    {
        return [=, this] { TableFile(folder, "ceg", access); };
    }

    // Leads to the same path as folder, but openings through it wait for a busy table.
    const Folder patient{folder.path()};
};

TEST_F(Sharing, ExclusiveKeepsEverybodyOutUntilItsProcessIsKilled)
{
    OtherProcess other(holding(Access::Exclusive));
    ASSERT_TRUE(other.pauses());
    EXPECT_THAT(opening(Access::Shared), FailsAs(FileError::InUse));
    EXPECT_THAT(opening(Access::Exclusive), FailsAs(FileError::InUse));
    other.kill();
    EXPECT_NO_THROW(opening(Access::Exclusive)());
}

TEST_F(Sharing, SharedKeepsOnlyExclusiveOutAlsoAfterTheTableIsRewritten)
{
    OtherProcess other(holding(Access::Shared));
    ASSERT_TRUE(other.pauses());
    // The rewriting must leave the other process's hold in force, or the exclusive opening below
    // would succeed.
    TableFile(folder, "ceg", Access::Shared).change([](Table &ceg) { ceg.record().set("darab", 1); });
    EXPECT_THAT(opening(Access::Exclusive), FailsAs(FileError::InUse));
}

TEST_F(Sharing, OpeningIsRetriedForFiveSeconds)
{
    OtherProcess other(holding(Access::Exclusive));
    ASSERT_TRUE(other.pauses());
    QElapsedTimer timer;
    timer.start();
    // AtOnce overrules the patience of the folder, so the refusal must come within 2.5 seconds.
    // restart() returns that time and sets the clock to zero for the patient attempt.
    EXPECT_THROW(TableFile(patient, "ceg", Access::Shared, Folder::AtOnce), FileError);
    EXPECT_LT(timer.restart(), 2500);
    EXPECT_THROW(TableFile(patient, "ceg", Access::Shared), FileError);
    EXPECT_THAT(timer.elapsed(), testing::AllOf(testing::Ge(4900), testing::Lt(9000)));

    other.resume();
    EXPECT_NO_THROW(TableFile(patient, "ceg", Access::Exclusive));
}

TEST_F(Sharing, NoUpdateIsLostAndNoHalfOfOneIsSeen)
{
    constexpr int rounds = 100;
    const auto count = [this] {
        TableFile file(patient, "ceg", Access::Shared);
        for (int round = 0; round < rounds; ++round) {
            file.change([](Table &ceg) {
                Record &row = ceg.record();
                row.set({{"darab", row.number("darab") + 1}, {"szov", row.text("szov") + u'ő'}});
            });
            const Record seen = patient.read("ceg").record();
            // A change adds one to the number and one letter to the memo, so after 7 changes both
            // must say 7. A table read with the memos of another round breaks this, and the
            // exception makes the process fail.
            if (seen.text("szov").size() != seen.number("darab"))
                throw std::runtime_error("the memos are not those of the table");
        }
    };
    OtherProcess first(count);
    OtherProcess second(count);
    EXPECT_TRUE(first.succeeds());
    EXPECT_TRUE(second.succeeds());
    // Two processes with 100 rounds make 200, and a lost update would leave less.
    EXPECT_EQ(folder.read("ceg").record().number("darab"), 2 * rounds);
}

TEST_F(Sharing, ALockThatFailsIsNotTakenForHeld)
{
    inject({Fault::Refuse, 0});
    EXPECT_THROW(auto lock = folder.lock("ceg.dbf", Access::Shared), FileError);
    // Proves that the injected refusal was met, so the error above did not come from somewhere
    // before it.
    EXPECT_TRUE(faultStruck());
}

} // namespace
