#pragma once

#include "platform/desktop/desktop.h"

#include <QList>

/// A desktop that opens nothing, and remembers what it was asked.
struct FakeDesktop : Desktop
{
    QString home() const override { return homeFolder; }

    bool open(const QUrl &address) override
    {
        opened.append(address);
        return canOpen;
    }

    QString homeFolder;
    bool canOpen = true;
    QList<QUrl> opened;
};
