/*
 * Ties a client-year to its folder: code and year give a five-digit name, and that name is what
 * listing and locking go by. Listing reads the folder afresh on each call and filters out what is
 * no data set. The remaining functions work on a client record alone, copying its fields to or
 * from `cegall` and composing captions and the bookkeeping path from it.
 */
#include "dataset.h"

#include "shell/bookkeeping.h"

#include <QFileInfo>

namespace {

QString lastTwoDigits(int year)
{
    // Pads on the left, so 2005 gives "05" and not "5".
    return QString::number(year % 100).rightJustified(2, u'0');
}

} // namespace

bool isDataSetName(const QString &name)
{
    return name.size() == 5 && std::ranges::all_of(name, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> dataSetName(const QString &code, int year)
{
    const QString name = code + lastTwoDigits(year);
    // Checking the joined name also turns down a bad code: "12" with 2024 makes "1224", one
    // character short.
    if (year < 2000 || year > 2099 || !isDataSetName(name))
        return {};
    return name;
}

QStringList dataSetNames(const Folder &pakonyv)
{
    QStringList names = pakonyv.entries();
    names.removeIf([&](const QString &name) {
        const QFileInfo entry(pakonyv.path() + u'/' + name);
        // `isDir` follows a link to its target, so links have to be excluded separately.
        return !isDataSetName(name) || !entry.isDir() || entry.isSymLink();
    });
    return names;
}

QStringList dataSetNames(const Folder &pakonyv, const QString &code)
{
    QStringList names = dataSetNames(pakonyv);
    // `first(3)` needs three characters; the names listed above have five.
    names.removeIf([&](const QString &name) { return name.first(3) != code; });
    return names;
}

Lock holdDataSet(const Folder &pakonyv, const QString &name)
{
    return pakonyv.lock(name, Access::Exclusive, Folder::AtOnce);
}

void cegadat(const Record &from, Record &to, const Edition &edition)
{
    // clang-format off
    static const struct
    {
        QString name;
        EditionTag only = BothEditions;
    } copied[] = {
        {"atkod"}, {"attip"}, {"atkod2"}, {"unev"}, {"irszam"}, {"varos"}, {"cim"}, {"adoszam"}, {"cegjegy"}, {"ksh"},
        {"aktev"}, {"kmeghajt"}, {"ermod16", Only2024}, {"merleg"}, {"bmod"}, {"ktip"}, {"utv"},
        {"ermod", Only2020}, {"telefon", Only2020}, {"szvnev", Only2020}, {"szamlasz", Only2020},
    };
    // clang-format on

    for (const auto &[name, only] : copied) {
        // The editions may share a register, which then has the columns of the one that made it.
        if (!edition.has(only) || !from.has(name) || !to.has(name))
            continue;
        // Padded values are compared so that trailing blanks count: a new "Pécs" does not pass for
        // a cut "Pécsvárad".
        const bool cutFromTarget =
            (name == u"varos" || name == u"cim") && to.padded(name).startsWith(from.padded(name));
        if (!cutFromTarget)
            to.set(name, from.value(name));
    }
}

QString clientCaption(const Edition &edition, const Record &client)
{
    return QString("Merkavo  %1  -  %2   %3   ")
        .arg(edition.pverzio, client.text("ukod"), client.text("unev").trimmed());
}

QString enteredCaption(const Edition &edition, const Record &client, int year)
{
    return clientCaption(edition, client) + QString::number(year);
}

QString atkonyv(const Record &client, int year)
{
    const QString atkod = client.text("atkod");
    if (atkod.isEmpty())
        return {};
    // For 2024 and the code ABC the folder is `ABC.24` in the first case and `ABC2024` in the
    // second.
    const QString yearPart = keptInDos(client) ? u'.' + lastTwoDigits(year) : QString::number(year);
    return bookkeepingFolder(client) + atkod + yearPart + u'\\';
}
