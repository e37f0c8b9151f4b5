#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

/// The body of a short document on the web; empty when it cannot be had in time, or is not short.
QByteArray fetch(const QUrl &address, std::chrono::milliseconds patience);
