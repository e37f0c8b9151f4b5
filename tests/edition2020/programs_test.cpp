#include "support/locations.h"
#include "support/process.h"
#include "support/testing.h"

#include <QSet>

namespace {

/// The symbols of a built file that have one of these types, as `nm` tells them.
QSet<QString> symbolsOf(const QString &file, const QStringList &types)
{
    QSet<QString> names;
    for (const QString &line : runProcess("nm", {"--portability", inBuild(file)}).output.split(u'\n')) {
        if (types.contains(line.section(u' ', 1, 1)))
            names.insert(line.section(u' ', 0, 0));
    }
    return names;
}

TEST(Programs, HoldTheirOwnLayerAndNothingOfTheOthers)
{
    // A function that a library offers may be a local one in the linked program.
    const QSet<QString> program24 = symbolsOf("bin/zentavir24", {"T", "t"});
    const QSet<QString> program20 = symbolsOf("bin/zentavir20", {"T", "t"});
    const QSet<QString> cash = symbolsOf("src/libcash.a", {"T"});
    const QSet<QString> edition2020 = symbolsOf("src/libedition2020.a", {"T"});

    EXPECT_TRUE(program24.intersects(cash));
    EXPECT_TRUE(program20.intersects(edition2020));
    EXPECT_EQ((program24 & edition2020).values(), QStringList());
    EXPECT_EQ((program20 & cash).values(), QStringList());
}

} // namespace
