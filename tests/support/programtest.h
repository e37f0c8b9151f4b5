#pragma once

#include "apps/assembly.h"
#include "driver/workstation.h"
#include "testing.h"

#include <QTemporaryDir>

/// A test in a newly installed program folder, with a user who can start either program there.
/// Locks give up after a moment, where the programs wait five seconds.
class ProgramTest : public testing::Test
{
protected:
    ProgramTest();

    /// The edition that start() starts: the 2024 one, unless the test says otherwise.
    virtual Assembly assembly() const { return zentavir24(); }
    Edition edition() const { return assembly().edition; }

    void start() { user.start(assembly(), folder); }
    Program &program() const { return user.program(); }

    /// Puts a client into the register, in the place of one with the same code. What is not given is that of client
    /// 001 "Minta Kft.", whose `bmod`, `merleg`, `ermod16` and `ermod` are 1.
    void registerClient(const Cells &client = {}) const;
    /// Adds the client, starts the program and enters the year, by default the edition's, through the selection form.
    void enter(const Cells &client = {}, std::optional<int> year = {});
    /// The folder of the client-year that enter() has entered, also when the program has ended.
    const Folder &dataSet() const { return m_dataSet.value(); }

private:
    QTemporaryDir m_home;
    std::optional<Folder> m_dataSet;

protected:
    const Folder folder; ///< the program folder, in the home folder of the user's desktop
    Workstation user;
};

/// A test that runs once for each edition: write TEST_P, and FOR_BOTH_EDITIONS(Suite) once.
class EditionsTest : public ProgramTest, public testing::WithParamInterface<int>
{
protected:
    Assembly assembly() const override { return is2024() ? zentavir24() : zentavir20(); }
    bool is2024() const { return GetParam() == 2024; }
};

#define FOR_BOTH_EDITIONS(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(2024, 2020), testing::PrintToStringParamName())
