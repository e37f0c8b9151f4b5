/*
 * Tests the search for a newer release, first by giving bare answers to offerIn(), then by running
 * the program against a small HTTP server on loopback. The server logs the request lines and
 * replies with what startAgainst() has prepared. Its address must be in server before start(),
 * because assembly() copies it into the edition. Links that the program opens are read from
 * user.desktop.
 */
#include "settingstest.h"
#include "shell/release.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QString newest = "2024.02 (2025.01.15.)!";

// Builds a line with fixed columns, counted from 0: the code starts at 9, the year at 13 and the
// text of the offer at 21.
QString releaseFile(const QString &code, const QString &year)
{
    return "QVO      " + code + " " + year + "    " + newest;
}

TEST(ReleaseFile, OffersOnlyWhatIsNewer)
{
    // The cut cases follow from the columns: 30 characters leave 9 of the text, "2024.02 (", and
    // 28 leave "2024.02". The padded ones show the limit: 100 characters pass even with blanks
    // after them, 101 do not.
    const QString update = releaseFile("441", "2024");
    // The code alone decides whether there is an offer: 441 is above this edition's 440, while 440
    // and 439 give none, even with the year 2025. The year only sets the flag: true for 2024 and
    // 2023, an update of this edition, and false for 2025, a newer edition.
    const std::pair<QString, std::optional<Offer>> cases[] = {
        {update, Offer{newest, true}},
        {releaseFile("441", "2023"), Offer{newest, true}},
        {releaseFile("450", "2025"), Offer{newest, false}},
        {releaseFile("440", "2025"), {}},
        {releaseFile("439", "2024"), {}},
        {update.left(30), Offer{"2024.02 (", true}},
        {update.left(28) + "\r\n", Offer{"2024.02", true}},
        {update.leftJustified(100, u'x') + "   ", Offer{newest, true}},
        {update.leftJustified(101, u'x'), {}},
        {update.toLower(), {}},
        {" " + update, {}},
        {"QVO", {}},
        {"", {}},
    };
    for (const auto &[answer, offer] : cases)
        EXPECT_EQ(offerIn(answer, zentavir24().edition), offer) << answer.toStdString();
}

/// The maker's web server, on loopback.
class Web : public SettingsTest
{
protected:
    void SetUp() override
    {
        // Without a port given, the system picks a free one, which the address below then takes
        // up.
        ASSERT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        server = "http://127.0.0.1:" + QString::number(m_listener.serverPort());
        // The server owns the sockets it hands out, so the test does not delete them.
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            QTcpSocket *client = m_listener.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [=, this] { answer(client); });
        });
    }

    /// Starts the program and waits until the check is over. Without a status the server never answers.
    void startAgainst(const QString &status, const QString &body = {})
    {
        m_response = status.isEmpty() ? "" : "HTTP/1.0 " + status + "\r\n\r\n" + body;
        start();
        // The check ends in one of two ways: the offer is on the screen, or the menu has been set
        // up without one.
        ASSERT_TRUE(waitUntil([&] { return user.formName() == "letolt" || hasMenu(); }));
        user.perform([] {});
    }

    bool hasMenu() const { return !program().window.markedRows().isEmpty(); }
    QList<QUrl> only(const QString &path) const { return {QUrl(server + path)}; }
    QString installer() const
    {
        return is2024() ? "/letoltes/frissites/ZENTAVIR_TEL_2024.exe" : "/static/win2/ZENTAVIR_TEL_2020.exe";
    }

    QStringList requests;

private:
    void answer(QTcpSocket *client)
    {
        requests.append(client->readLine().trimmed());
        // The request is logged before this, so a silent server still shows that it was asked. The
        // connection stays open and the program has to give up by itself.
        if (m_response.isEmpty())
            return;
        client->write(m_response.toLatin1());
        client->disconnectFromHost();
    }

    QTcpServer m_listener;
    QString m_response;
};

TEST_P(Web, OffersTheUpdateOfThisEdition)
{
    // The code 441 is above the version of both editions, and the year is the tested edition's
    // own, so this is an update for either.
    startAgainst("200 OK", releaseFile("441", QString::number(GetParam())));
    EXPECT_EQ(requests, QStringList{"GET /static/win2verz/qvoverz.txt HTTP/1.1"});
    EXPECT_EQ(user.text("vujver"), newest);
    EXPECT_TRUE(user.sees("Telepítés előtt minden felhasználó lépjen ki a programból!"));
    // The menu is held back while the offer is open; following the link brings it.
    EXPECT_FALSE(hasMenu());

    user.click("A program frissítésének letöltése");
    EXPECT_EQ(user.desktop.opened, only(installer()));
    EXPECT_TRUE(user.canChoose("nevj"));
}

TEST_P(Web, OffersANewerEditionForOrder)
{
    startAgainst("200 OK", releaseFile("450", "2025"));
    EXPECT_FALSE(user.sees("Telepítés előtt minden felhasználó lépjen ki a programból!"));
    user.click("A program legújabb verziójának megrendelése");
    EXPECT_EQ(user.desktop.opened, only(is2024() ? "/szoftverkovetesek-megrendelese" : "/megrendel.php"));
    EXPECT_TRUE(user.canChoose("nevj"));
}

TEST_P(Web, TheOfferSwitchesTheCheckOff)
{
    const QString switchOff = "Frissítések keresésének kikapcsolása";
    startAgainst("200 OK", releaseFile("450", "2025"));
    {
        // While beall is open elsewhere the choice cannot be stored, so figyel stays true and the
        // offer stays up for another try.
        const TableFile elsewhere(folder, "beall", Access::Shared);
        user.click(switchOff);
        EXPECT_EQ(user.acknowledge(), dataInUse);
        EXPECT_TRUE(beall().flag("figyel"));
    }
    user.click(switchOff);
    EXPECT_EQ(user.formName(), "letolt");
    EXPECT_FALSE(user.sees(switchOff));

    startAgainst("200 OK", releaseFile("450", "2025"));
    EXPECT_EQ(user.formName(), "foprog");
    // The log is not cleared between the starts: the count of 1 proves that the second start asked
    // nothing, although an offer was waiting.
    EXPECT_EQ(requests.size(), 1);
}

TEST_P(Web, AFailingOrSilentServerIsPassedOver)
{
    // The body would make a valid offer, so only the status can be the reason for passing it over.
    startAgainst("500 Error", releaseFile("450", "2025"));
    EXPECT_TRUE(user.canChoose("nevj"));
    if (is2024()) { // once is enough for a wait of five seconds
        startAgainst({});
        EXPECT_TRUE(user.canChoose("nevj"));
    }
}

TEST_P(Web, TheAboutBoxEndsTheProgramOnceTheDownloadHasOpened)
{
    const QString download = is2024() ? "A program frissítésének letöltése" : "Frissítés letöltése";
    // With the check off, the start does not wait for the server, which has no response prepared
    // here.
    store({{"figyel", false}});
    start();
    user.choose("nevj");
    EXPECT_EQ(user.text("pverzio"), edition().pverzio);
    user.click("honlap");
    EXPECT_EQ(user.desktop.opened, only("/"));

    // If the link cannot be opened, the program must give its address in a message and keep
    // running; it ends only after a successful opening.
    user.desktop.canOpen = false;
    user.click(download);
    EXPECT_THAT(user.acknowledge(), Holds(installer()));
    ASSERT_TRUE(user.isRunning());

    user.desktop.canOpen = true;
    user.click(download);
    EXPECT_EQ(user.desktop.opened.last(), QUrl(server + installer()));
    EXPECT_FALSE(user.isRunning());
}

TEST_P(Web, WithoutAServerTheLinksAreDisabled)
{
    // The address is emptied before the start, as the edition gets its copy then.
    server.clear();
    start();
    user.choose("nevj");
    EXPECT_FALSE(user.control("honlap")->isEnabled() || user.control("letoltes")->isEnabled());
    // With both links disabled, Return must still close the box.
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.formName(), "foprog");
}

FOR_BOTH_EDITIONS(Web);

} // namespace
