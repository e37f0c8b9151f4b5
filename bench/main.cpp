#include "bench.h"

#include <cstdio>

namespace {

int runTopics(const QString &programFolder)
{
    Bench bench(programFolder);
    for (const Topic &topic : Topic::all()) {
        try {
            topic.run(bench);
            bench.user.stop();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s: %s\n", topic.name, error.what());
            return EXIT_FAILURE;
        }
    }
    bench.printFigures();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: benchmark NEWLY_INSTALLED_PROGRAM_FOLDER\n", stderr);
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    return runScript(argc, argv, [&] { return runTopics(programFolder); });
}
