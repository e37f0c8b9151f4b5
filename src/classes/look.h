#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

/// The colours that carry meaning.
namespace colours {
constexpr QColor red{255, 0, 0};
constexpr QColor black{0, 0, 0};
constexpr QColor navy{0, 0, 128};
constexpr QColor quiet{88, 96, 108};
constexpr QColor warning{160, 48, 0};
} // namespace colours

/// Gives the application its style, font and language, and tells it where the program folder's pictures are.
void applyLook(const QString &programFolder);
/// Gives all windows, the open ones too, the program folder's icon.
void applyIcon(const QString &programFolder);

/// A file of the picture folder `kepek`.
QIcon picture(const QString &name);

/// The font of whatever is laid out in columns of characters.
QFont fixedPitchFont();

/// A colour as a disabled control shows it: halfway to the ground of the windows.
QColor faded(const QColor &colour);

void setTextColour(QWidget *widget, const QColor &colour);
void setBold(QWidget *widget, bool bold = true);
