#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

class QPrinter;

// The calls of this layer that are loaded on demand (see module.h).
extern "C" {

/// Gets the body of a short document on the web; it is left as it is when that cannot be had in time, or is not short.
void httpGet(const QUrl &address, std::chrono::milliseconds patience, QByteArray &body);

/// Lets the user set the printer up in the printer dialog. False when it is cancelled.
bool askForPrinter(QPrinter &printer);
/// Directs the printer to the system's default one. False when there is none.
bool findDefaultPrinter(QPrinter &printer);
}
