#pragma once

#include <QByteArrayView>
#include <QString>

enum class CodePage { Windows1250, Dos852 };

QString decode(QByteArrayView bytes, CodePage page);

/// One byte a character, in code page 1250, which every table that we write has.
QByteArray encode(const QString &text);

/// The text with each character that code page 1250 lacks replaced by its nearest kin, or by a question mark.
/// Whatever lets text into the program applies this where the user can see the result.
QString storable(const QString &text);
