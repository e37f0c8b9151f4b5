#include "desktop.h"

#include <QDesktopServices>
#include <QDir>

QString Desktop::home() const
{
    return QDir::homePath();
}

bool Desktop::open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}
