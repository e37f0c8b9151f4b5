/*
 * Parses a PDF in memory, sets the author in the info dictionary that its trailer names, and
 * replaces the caller's bytes with the document written anew.
 */
#include "platform/reports/modulecalls.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

void setPdfAuthor(QByteArray &pdf, const QString &author)
{
    const QByteArray original = pdf; // read for as long as the document lives
    QPDF document;
    document.processMemoryFile("report", original.constData(), original.size());
    // The dictionary must be there already, for none is created here.
    document.getTrailer().getKey("/Info").replaceKey("/Author",
                                                     QPDFObjectHandle::newUnicodeString(author.toStdString()));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    // Streams are passed on as they are stored, without being decoded and compressed again.
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.write();
    const auto bytes = writer.getBufferSharedPointer();
    pdf = {reinterpret_cast<const char *>(bytes->getBuffer()), qsizetype(bytes->getSize())};
}
