#pragma once

#include "formbutton.h"

#include <QStringList>

/// The author of every PDF file.
inline const QString pdfAuthor = "Tevlori Kft.";

/// A run of a PDF document, which begins a page.
struct PdfRun
{
    enum Kind {
        Lines,
        LinesIfSimplified, ///< only for a client with a simplified annual report
        Chart,             ///< only when it is ticked on the form
    };

    QStringList codePrefixes; ///< of its print lines
    Kind kind = Lines;
};

struct PdfDocument
{
    QString title; ///< of the file, of its proposed name and of its toggle
    QString coverTitle;
    QString buttonCaption;
    QString notice;     ///< shown before it is made, if there is one
    QList<PdfRun> runs; ///< behind the cover
};

/// Runs the form that writes the documents as PDF files.
void pdfnyom(Program &program, const QList<PdfDocument> &documents, const QList<FormButton> &attachmentButtons);
