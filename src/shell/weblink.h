#pragma once

#include "classes/buttons.h"

#include <QUrl>

struct Edition;
struct Program;

/// The address of a path on the maker's web server; empty when the program has been given no server.
QUrl webAddress(const Edition &edition, const QString &path);

/// A link to a path on the maker's web server; disabled when there is no server.
class WebLink : public Button
{
public:
    /// `followed` runs when the browser has taken the address. When none has, a message says so.
    WebLink(Program &program, const QString &name, const QString &caption, const QString &path,
            const Action &followed = {});

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
