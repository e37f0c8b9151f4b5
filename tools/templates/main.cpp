/*
 * Compiles TOML sources into template tables, once for each edition year and each time into that
 * edition's own folder. One commit gathers the work of an edition, so a mistake in a source throws
 * before that commit runs; main() reports it and ends with 1.
 */
#include "platform/tables/catalog.h"
#include "source.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

void compile(const QStringList &sources, int editionYear, const Folder &folder)
{
    Commit commit(folder);
    for (const QString &source : sources) {
        // No table means that this edition does not ship the source, so files of that name are
        // removed.
        if (const std::optional<Table> table = templateTable(source, editionYear)) {
            putTags(commit.put(*table), table->name(), {Tag{table->fields().first().name}});
        } else {
            for (const char *extension : {".dbf", ".fpt", ".cdx"})
                commit.remove(QFileInfo(source).completeBaseName() + extension);
        }
    }
    commit.run();
    // Nobody has this folder open, and all that it holds is shipped.
    QDir(folder.pathOf(".locks")).removeRecursively();
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::cerr << "usage: compile_templates PROGRAM_FOLDER SOURCE.toml...\n";
        return 2;
    }
    try {
        // The year 2020 gives the folder MINTA20.
        for (const int year : editionYears)
            compile(arguments.sliced(2), year, Folder(arguments[1] + "/MINTA" + QString::number(year % 100)));
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
