#pragma once

#include <QString>

/// What becomes of a text on its way into an RTF file besides the escapes of the characters beyond ASCII.
enum class RtfText {
    Controls, ///< backslashes and braces pass, so that the control words that the text holds are obeyed
    Literal,  ///< backslashes and braces are seen, not obeyed
    Memo,     ///< literal, and each line break (CR LF) ends a paragraph
};

/// Appends the text in ASCII, every other character as a `\u` escape.
void appendRtf(QString &file, QStringView text, RtfText kind);
/// The same, as a text of its own.
QString rtfOf(QStringView text, RtfText kind);
