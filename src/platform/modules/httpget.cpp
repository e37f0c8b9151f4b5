/*
 * Starts a request and waits for its end in a local event loop, so that callers see a plain
 * blocking call.
 */
#include "platform/desktop/modulecalls.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

void httpGet(const QUrl &address, std::chrono::milliseconds patience, QByteArray &body)
{
    constexpr qint64 longest = 64 * 1024;

    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(address));
    QTimer::singleShot(patience, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        // An abort, here or by the timer, also ends in finished() but with an error set, so the
        // loop stops and `body` keeps its old value.
        if (received > longest)
            reply->abort();
    });

    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (reply->error() == QNetworkReply::NoError)
        body = reply->readAll();
}
