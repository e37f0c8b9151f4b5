#pragma once

#include "platform/tables/fileerror.h"

#include <functional>

struct Program;

// The message dialogs. All are modal, and Esc closes each.

/// One line, "OK".
void uzen1(Program &program, const QString &line);
/// Two lines, "OK".
void uzen12(Program &program, const QString &line1, const QString &line2 = {});
/// Two lines, "Igen" and "Nem"; true for "Igen". Also known as `uzen22h` and `uzen22i`.
[[nodiscard]] bool uzen22(Program &program, const QString &line1, const QString &line2 = {});
/// Three lines, "Igen" and "Nem"; true for "Igen".
[[nodiscard]] bool uzen23h(Program &program, const QString &line1, const QString &line2, const QString &line3);
/// Three lines, "OK"; false for Esc.
bool uzen3(Program &program, const QString &line1, const QString &line2, const QString &line3);
/// As uzen3, under the title "Figyelem!".
bool uzen3f(Program &program, const QString &line1, const QString &line2, const QString &line3);

/// The platform's warning box, under the title "Hibás adat!".
void badInput(Program &program, const QString &text);

/// Does the work, and when it fails for a file shows the data-in-use message. True when it did not fail.
bool nyithiba(Program &program, const std::function<void()> &work);
/// The data-in-use message. When the cause is not a lock, its second line names the file and the cause.
void nyithiba(Program &program, const FileError &error);

/// As nyithiba, with the message of a rebuild that has not happened.
bool hiba1(Program &program, const std::function<void()> &work);

/// The line that tells the cause of a failure; empty for a lock, which the message's own words already tell.
QString causeOf(const FileError &error);
