#pragma once

#include <QStringList>

/// The width of a printed line, in characters.
constexpr int lapsz = 76;

/// The line break of every memo and chapter text.
inline const QString crlf = "\r\n";

/// The lines of a text set in a block of `lapsz` columns. Every line but a paragraph's last is justified.
QStringList justifiedLines(const QString &memo);
/// The same as one text, with a line break behind every line.
QString sorkizar(const QString &memo);

/// The memo without the line breaks and blanks at its end.
QString memtor(const QString &memo);

/// A heading with a blank after every character, on two lines when it is long, and a line break at its end.
QString ritkit(const QString &heading);

/// An amount as a whole number with a point between the thousands, right-aligned in the width if it is narrower.
QString deci(double amount, int width);

/// The name without the characters `"`, `<` and `>`.
QString torol(const QString &name);

/// The text without the blanks at its two ends. Unlike QString::trimmed() this keeps line breaks.
QString withoutEdgeBlanks(const QString &text);
/// Empty, or nothing but blanks. A line break is something.
bool isBlank(const QString &text);
