/*
 * Sets up a program folder in a temporary home by copying what the build ships, and brings a
 * client and the program into it. enter() keeps the order: the client is registered first, then
 * the program starts, then the user picks client and year.
 */
#include "programtest.h"

#include "locations.h"
#include "shell/register.h"

#include <filesystem>

namespace {

QString codeOf(const Cells &client)
{
    // The code decides which row is replaced, so it has to be known before the row is written.
    const auto given = std::ranges::find(client, "ukod", &Cells::value_type::first);
    return given == client.end() ? "001" : given->second.text();
}

} // namespace

ProgramTest::ProgramTest()
    : folder(m_home.filePath("Merkavo"), std::chrono::milliseconds(30))
{
    user.desktop.homeFolder = m_home.path();
    std::filesystem::copy(inBuild("program").toStdString(), folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
}

void ProgramTest::registerClient(const Cells &client) const
{
    const Cells usual{{"ukod", "001"}, {"unev", "Minta Kft."}, {"aktev", edition().year()},
                      {"bmod", 1},     {"merleg", 1},          {"ermod16", 1},
                      {"ermod", 1}};
    createbe(folder, edition());
    TableFile(folder, "ceg", Access::Shared).change([&](Table &ceg) {
        // Removing the old row first leaves one row for a code that is registered twice.
        ceg.removeIf([&](const Record &row) { return row.text("ukod") == codeOf(client); });
        Record &row = ceg.append();
        // Only the 2020 edition's register has `ermod`.
        for (const auto &[column, value] : usual + client) {
            // Given values come after the usual ones and overwrite them.
            if (column != u"ermod" || row.has(column))
                row.set(column, value);
        }
    });
}

void ProgramTest::enter(const Cells &client, std::optional<int> year)
{
    registerClient(client);
    start();
    user.enter(codeOf(client), year.value_or(edition().year()));
    m_dataSet = program().pkonyv;
}
