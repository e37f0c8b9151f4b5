#include "rtfescape.h"

// One pass, with runs of plain characters copied whole: a document is mostly such runs.
void appendRtf(QString &file, QStringView text, RtfText kind)
{
    const char16_t *const end = text.utf16() + text.size();
    const char16_t *plain = text.utf16();
    const auto flush = [&](const char16_t *upTo) {
        file.append(QStringView(plain, upTo));
        plain = upTo + 1;
    };
    for (const char16_t *next = plain; next != end; ++next) {
        const char16_t character = *next;
        if (character < 0x80) {
            if (kind == RtfText::Controls)
                continue;
            if (character == u'\\' || character == u'{' || character == u'}') {
                flush(next);
                file.append(u'\\').append(QChar(character));
            } else if (kind == RtfText::Memo && character == u'\r' && next + 1 != end && next[1] == u'\n') {
                flush(next++);
                ++plain;
                file.append(QStringView(u"\r\n\\par "));
            }
            continue;
        }
        // RTF's numbers are signed 16-bit ones. The byte after the escape, which a reader that knows `\u` skips, is
        // the low byte of the code point, as the firms' documents have always carried it: for every Hungarian letter
        // but ő, ű, Ő and Ű that is the letter itself in the Windows code pages 1250 and 1252 alike.
        constexpr char16_t hex[] = u"0123456789abcdef";
        char16_t escape[12] = {u'\\', u'u'};
        qsizetype length = 2;
        int number = qint16(character);
        if (number < 0) {
            escape[length++] = u'-';
            number = -number;
        }
        char16_t digits[5];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (count > 0)
            escape[length++] = digits[--count];
        escape[length++] = u'\\';
        escape[length++] = u'\'';
        escape[length++] = hex[(character & 0xff) / 16];
        escape[length++] = hex[character % 16];
        flush(next);
        file.append(QStringView(escape, length));
    }
    file.append(QStringView(plain, end));
}

QString rtfOf(QStringView text, RtfText kind)
{
    QString encoded;
    encoded.reserve(text.size());
    appendRtf(encoded, text, kind);
    return encoded;
}
