#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

// Loading the libraries behind these calls would take a fifth of every start, and most runs need neither. So each is a
// module: a shared library named after its one call, which IN_MODULE loads at the first use.

extern "C" {

/// Gets the body of a short document on the web; it is left as it is when that cannot be had in time, or is not short.
void httpGet(const QUrl &address, std::chrono::milliseconds patience, QByteArray &body);

/// Names the author of a PDF, which QPdfWriter cannot. Throws std::runtime_error.
void setPdfAuthor(QByteArray &pdf, const QString &author);
}
