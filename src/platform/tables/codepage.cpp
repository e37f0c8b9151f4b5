/*
 * Converts between Unicode text and two single-byte code pages. decode() and encode() go through
 * tables that are built once, on first use, and give one character for one byte and the reverse.
 * storable() prepares text for encode(), which by itself can only put a question mark for what
 * code page 1250 lacks.
 */
#include "codepage.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

/// Both directions as look-up tables: a converter call for each cell would be most of the time that a table takes.
class Mapping
{
public:
    explicit Mapping(const char *name)
    {
        QStringDecoder decoder(name);
        for (int byte = 0; byte < 256; ++byte) {
            // Some DOS mappings shuffle the control characters, so ASCII is taken as it is.
            const QChar character = byte < 0x80 ? QChar(byte) : QString(decoder(QByteArray(1, char(byte)))).at(0);
            m_characters[byte] = character;
            if (character.unicode() < m_bytes.size())
                m_bytes[character.unicode()] = char(byte);
        }
    }

    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
    // indices.
    QChar character(char byte) const { return m_characters[uchar(byte)]; }
    char byte(QChar character) const { return has(character) ? m_bytes[character.unicode()] : '?'; }
    // A zero in the table means that there is no byte, so U+0000 itself counts as lacking.
    // Characters from U+2600 on lie beyond the table and are lacking as well.
    bool has(QChar character) const { return character.unicode() < m_bytes.size() && m_bytes[character.unicode()]; }

private:
    std::array<QChar, 256> m_characters;
    std::array<char, 0x2600> m_bytes{};
};

const Mapping &windows1250()
{
    static const Mapping mapping("windows-1250");
    return mapping;
}

const Mapping &dos852()
{
    static const Mapping mapping("IBM852");
    return mapping;
}

QString substitute(char32_t character)
{
    // Western fonts and keyboards have long stood these in for the double acute.
    static constexpr QStringView lookAlikes = u"õÕûÛ−‐‑\u2028\u2029";
    static constexpr QStringView meant = u"őŐűŰ---\n\n";
    const QString text = QString::fromUcs4(&character, 1);
    if (const qsizetype at = lookAlikes.indexOf(text); at >= 0)
        return meant[at];

    const QChar::Category category = QChar::category(character);
    if (category == QChar::Other_Format || category == QChar::Mark_NonSpacing)
        return {};

    // The compatibility form takes ligatures and fractions apart, so ½ becomes 1/2, and a letter
    // then loses its marks, so ñ becomes n. One character may thus yield several, and if any of
    // them is lacking the whole becomes a question mark.
    QString plain = text.normalized(QString::NormalizationForm_KD).replace(u'⁄', u'/');
    if (QChar::isLetter(character)) // ≠ without its stroke would say the opposite
        plain.removeIf([](QChar part) { return part.isMark(); });
    return std::ranges::all_of(plain, [](QChar part) { return windows1250().has(part); }) ? plain : "?";
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    const Mapping &mapping = page == CodePage::Dos852 ? dos852() : windows1250();
    QString text(bytes.size(), Qt::Uninitialized);
    std::ranges::transform(bytes, text.begin(), [&](char byte) { return mapping.character(byte); });
    return text;
}

QByteArray encode(const QString &text)
{
    const Mapping &mapping = windows1250();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    // Goes by UTF-16 units, so a character that needs a surrogate pair would become two question
    // marks.
    std::ranges::transform(text, bytes.begin(), [&](QChar character) { return mapping.byte(character); });
    return bytes;
}

QString storable(const QString &text)
{
    const auto fits = [&mapping = windows1250()](QChar character) { return mapping.has(character); };
    if (std::ranges::all_of(text, fits))
        return text;

    QString result;
    // Composed first, so that an e with a separate acute becomes é, which the code page has;
    // substitute() would drop the accent. UCS-4 keeps a surrogate pair together as one character.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (!QChar::requiresSurrogates(character) && fits(QChar(character)))
            result += QChar(character);
        else
            result += substitute(character);
    }
    return result;
}
