/*
 * Runs the built executables as separate processes on a private Xvfb display and judges them from
 * outside: by window titles read with xdotool, by the files in the test's folder, by the exit code
 * and by the libraries that ldd lists. SetUp has to bring the display up first, since its number
 * goes into the environment that launch() and onItsWindows() both hand to their child processes.
 */
#include "settingstest.h"
#include "support/locations.h"

#include <QDir>
#include <QProcess>

namespace {

/// The real programs, on an X server of the test's own.
class Executables : public SettingsTest
{
protected:
    void SetUp() override
    {
        // With -displayfd Xvfb picks a free display itself and writes its number to standard
        // output once it is ready, so tests running side by side do not clash.
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
        while (!m_xvfb.canReadLine())
            ASSERT_TRUE(m_xvfb.waitForReadyRead()) << "Xvfb has not started";
        // The number ends in a newline, which must not get into the variable: "7\n" gives ":7".
        m_environment.insert("DISPLAY", ":" + m_xvfb.readLine().trimmed());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.insert("LC_ALL", "C.UTF-8");
    }

    void TearDown() override
    {
        // The program goes before the display that it is a client of.
        for (QProcess *process : {&running, &m_xvfb}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void launch()
    {
        running.setProcessEnvironment(m_environment);
        running.setWorkingDirectory(folder.path());
        running.start(inBuild(is2024() ? "bin/zentavir24" : "bin/zentavir20"), {});
    }

    /// Waits for the program to show a window, and gives these commands to xdotool for each one that it shows.
    QStringList onItsWindows(const QStringList &commands) const
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(m_environment);
        // The search blocks until a window matches; the commands chained after it then act on the
        // windows found.
        xdotool.start("xdotool", QStringList{"search", "--sync", "--onlyvisible", "--class", "zentavir"} + commands);
        EXPECT_TRUE(xdotool.waitForFinished());
        return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n');
    }

    QProcess running;

private:
    QProcess m_xvfb;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST_P(Executables, StartInANewFolder)
{
    launch();
    const QString version = is2024() ? "2024.01 (2024.10.29.)" : "2020.03 (2024.10.31.)";
    EXPECT_THAT(onItsWindows({"getwindowname", "%@"}), testing::Contains("Merkavo szerkesztő program   " + version));
    // A visible window does not prove that the tables are written yet, so the file is waited for
    // separately.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(folder.pathOf("beall.dbf")); }));
    EXPECT_EQ(beall().text("verzio"), is2024() ? "440" : "435");
    EXPECT_EQ(folder.read("ceg"), Table("ceg", cegFields(edition())));
    EXPECT_FALSE(running.waitForFinished(100));
}

TEST_P(Executables, CreateNothingWithoutTheirTemplates)
{
    ASSERT_TRUE(QDir(folder.pathOf(edition().templateFolder)).removeRecursively());
    const auto content = [&] { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden); };
    const QStringList before = content();

    launch();
    // Window 0 means the current window to xdotool: the key goes to whatever has the focus, so the
    // focus must have arrived first.
    onItsWindows({"windowfocus", "--sync", "key", "--window", "0", "Return"});
    ASSERT_TRUE(running.waitForFinished());
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(content(), before);
}

// Each library costs every start its loading; these are modules, loaded by the step that needs them.
TEST_P(Executables, LoadNoLibraryThatOnlyALaterStepNeeds)
{
    QProcess ldd;
    ldd.start("ldd", {inBuild(is2024() ? "bin/zentavir24" : "bin/zentavir20")});
    ASSERT_TRUE(ldd.waitForFinished());
    const std::string loaded = ldd.readAllStandardOutput().toStdString();
    // On empty output the checks for absent names below would pass by themselves; this one proves
    // that ldd listed something.
    ASSERT_THAT(loaded, testing::HasSubstr("libQt6Widgets"));
    for (const char *library : {"libarchive", "libfreexl", "libQt6PrintSupport", "libQt6Network", "libqpdf"})
        EXPECT_THAT(loaded, testing::Not(testing::HasSubstr(library)));
}

FOR_BOTH_EDITIONS(Executables);

} // namespace
