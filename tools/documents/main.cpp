/*
 * Compiles a folder of document sources into templates, report layouts and one table below the
 * program folder. Everything is gathered in two commits that run at the end, so a mistake in a
 * source throws before either has run, and main() turns it into exit code 1.
 */
#include "platform/tables/commit.h"
#include "source.h"
#include "writers.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace documents;

namespace {

constexpr int attachmentCount = 16;

void compile(const QDir &sources, const Folder &programFolder)
{
    const Folder templateFolder(programFolder.pathOf("MINTA24"));
    const Folder layoutFolder(programFolder.pathOf("reports"));
    Commit templates(templateFolder);
    Commit layouts(layoutFolder);
    // Shared by all the layouts: each layoutOf() call appends its stored paragraphs, so the table
    // is put once the last source is compiled.
    Table mellekl("mellekl", storedFields());

    const auto compiled = [&](const QString &name) {
        const Document document = readSource(sources.filePath(name + ".txt"));
        layouts.put(name + ".xml", layoutOf(document, mellekl));
        templates.put(name + ".dotx", dotxOf({document}, Blanks::Ruled));
        return document;
    };

    // Its result is dropped, so this document gets its own files but no place in the joined ones.
    compiled("kerdes");
    QList<Document> attachments;
    for (int number = 1; number <= attachmentCount; ++number) {
        const QString name = "mell" + QString::number(number);
        attachments.append(compiled(name));
        templates.put(u's' + name + ".dotx", dotxOf({attachments.last()}, Blanks::Typed));
    }
    templates.put("mellm.dotx", dotxOf(attachments, Blanks::Ruled)).put("mellm.rtf", rtfOf(attachments)).put(mellekl);

    templates.run();
    layouts.run();
    // Nobody has these folders open, and all that they hold is shipped.
    for (const Folder &folder : {templateFolder, layoutFolder})
        QDir(folder.pathOf(".locks")).removeRecursively();
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: compile_documents PROGRAM_FOLDER SOURCE_FOLDER\n";
        return 2;
    }
    try {
        compile(QDir(arguments[2]), Folder(arguments[1]));
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
