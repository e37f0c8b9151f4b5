/*
 * Fetches the release file and turns its one line into an offer. httpletolt does the network part
 * and offerIn the reading, which works on fixed character positions.
 */
#include "release.h"

#include "platform/desktop/module.h"
#include "platform/desktop/modulecalls.h"
#include "platform/tables/codepage.h"
#include "platform/tables/fileerror.h"
#include "text.h"
#include "weblink.h"

std::optional<Offer> offerIn(const QString &answer, const Edition &edition)
{
    // A longer answer is some other page, such as a server's error text.
    constexpr int longest = 100;
    if (withoutEdgeBlanks(answer).size() > longest || !answer.startsWith("QVO"))
        return {};

    // QVO......441.2024....2024.02 (2025.01.15.)
    const QString code = answer.mid(9, 3);
    const QString year = answer.mid(13, 4);
    // Compared as text, which orders codes of equal length correctly. An answer too short to hold
    // a code gives an empty one and ends here too.
    if (code <= edition.pcver)
        return {};
    // For the edition of 2024, a file year of 2024 means an update and 2025 a newer edition.
    return Offer{.ujver = answer.mid(21, 22).trimmed(), .friss = year <= QString::number(edition.year())};
}

std::optional<Offer> httpletolt(const Edition &edition)
{
    const QUrl address = webAddress(edition, "static/win2verz/qvoverz.txt");
    if (address.isEmpty())
        return {};
    QByteArray answer;
    try {
        IN_MODULE(httpGet)(address, std::chrono::seconds(5), answer);
    } catch (const FileError &) {
        // As without a network: the start goes on.
    }
    // After a failure an answer that is still empty lacks the leading QVO, so it gives no offer.
    return offerIn(decode(answer, CodePage::Windows1250), edition);
}
