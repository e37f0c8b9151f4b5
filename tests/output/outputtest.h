#pragma once

#include "platform/tables/tablefile.h"
#include "support/pdf.h"
#include "support/programtest.h"

#include <csignal>
#include <sys/resource.h>

/// Takes the steps while no file can grow beyond its first 1000 bytes.
inline void onFullDisk(const std::function<void()> &steps)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    steps();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
}

/// Gives each chapter so many print lines, which read "CODE:NUMBER".
inline void writeLines(const Folder &dataSet, const QStringList &chapters, int lines = 1)
{
    Table nyom = dataSet.read("nyom");
    for (const QString &code : chapters) {
        for (int sor = 1; sor <= lines; ++sor)
            nyom.append({{"cskod", code}, {"sor", sor}, {"szov1", QString("%1:%2").arg(code).arg(sor)}});
    }
    Commit(dataSet).put(nyom).run();
}

/// Gives every chapter one line, in an order that is not that of the codes, and the own chart three accounts.
inline void writeEverything(const Folder &dataSet)
{
    writeLines(dataSet, QString("9101 8101 7601 7101 6101 5301 5201 5101 5001 4901 4801 4701 4601 4501 4401 4301 4201 "
                                "4101 3301 3201 3101 2101 1101")
                            .split(u' '));
    Table fokszam = dataSet.read("fokszam");
    for (const char *number : {"12", "1100", "11"})
        fokszam.append({{"fokszam", number}, {"foknev", "Számla"}, {"konyvel", "1"}});
    Commit(dataSet).put(fokszam).run();
}

/// What stands between the header and the footer of each page, with `|` between the pages. A chapter's first line is
/// told by its code alone.
inline QString bodies(const QList<QStringList> &pages)
{
    QStringList bodies;
    for (const QStringList &page : pages)
        bodies.append(page.mid(1, page.size() - 2).join(u' ').remove(":1"));
    return bodies.join(u'|');
}

inline const QString szamlarend = "S Z Á M L A R E N D";
inline const QString chart = "S Z Á M L A T Ü K Ö R 11 Számla 1100 Számla 12 Számla";
