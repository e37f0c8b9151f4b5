#pragma once

#include <QStringList>

/// The text of each page of a PDF file as poppler reads it: its lines without the empty ones, and with single blanks.
/// Fails the test when qpdf finds a fault in the file.
QList<QStringList> pdfPages(const QString &path);

/// What pdfinfo tells of the file and of each page, with single blanks.
QString pdfInfo(const QString &path);
