/*
 * Builds addresses on the edition's server and opens them from a flat, underlined button. The
 * address is put together at the click, not in the constructor, which tests the server just once
 * to enable the button.
 */
#include "weblink.h"

#include "classes/look.h"
#include "platform/desktop/desktop.h"
#include "program.h"
#include "uzen.h"

namespace {

void follow(Program &program, const QUrl &address, const Action &followed)
{
    if (!program.desktop.open(address))
        uzen12(program, "A hivatkozást nem sikerült megnyitni a böngészőben:", address.toDisplayString());
    else if (followed)
        followed();
}

} // namespace

QUrl webAddress(const Edition &edition, const QString &path)
{
    const QString &server = edition.webServer;
    // The slash is added when the server lacks one: "x" and "x/" with path "p" both give "x/p".
    return server.isEmpty() ? QUrl() : QUrl(server + (server.endsWith(u'/') ? "" : "/") + path);
}

WebLink::WebLink(Program &program, const QString &name, const QString &caption, const QString &path,
                 const Action &followed)
    : Button(name, caption, [=, &program] { follow(program, webAddress(program.edition, path), followed); })
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setTextColour(this, colours::navy);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setEnabled(!program.edition.webServer.isEmpty());
}

void WebLink::focusOutEvent(QFocusEvent *event)
{
    // The base class comes first, so that navy is the last colour set.
    Button::focusOutEvent(event);
    setTextColour(this, colours::navy);
}
