// Writes the documents of the client profiles.

#include "writer.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: profiles NEWLY_INSTALLED_PROGRAM_FOLDER OUTPUT_FOLDER [NAME ...]\n", stderr);
        return 2;
    }
    return runScript(argc, argv, [&] {
        try {
            // Names start at the fourth argument and are optional; with none, the list stays empty
            // and readAll() takes each profile in the folder.
            QStringList names;
            for (int argument = 3; argument < argc; ++argument)
                names.append(QString::fromLocal8Bit(argv[argument]));
            const QList<Profile> profiles = Profile::readAll(profileFolder(), names);

            Workstation user;
            const QStringList gaps =
                writeProfiles(user, Folder(QString::fromLocal8Bit(argv[1])), profiles, QString::fromLocal8Bit(argv[2]));
            // Gaps are printed to stderr but do not fail the run: the exit code is still a
            // success. A failure comes from an exception, whose message is printed instead.
            for (const QString &gap : gaps)
                std::fprintf(stderr, "profiles: %s\n", qPrintable(gap));
            return EXIT_SUCCESS;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "profiles: %s\n", error.what());
            return EXIT_FAILURE;
        }
    });
}
