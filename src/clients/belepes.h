#pragma once

#include <QString>

#include <functional>

struct Program;

/// The conversion of an older data set. It needs the chapters, so apps/ hands it down.
///
/// Entry calls it with `pvkod`, `pev` and `pkonyv` set, the data set held and none of its tables open, and only for a
/// data version that the edition converts. It brings the tables, and with them `cverzio` and `cev`, up to the edition
/// in one commit, or throws FileError. Entry reports a failure, and rebuilds the tags and the container after success.
using Konvert = std::function<void(Program &)>;

enum class EntryResult {
    Entered,
    Refused,
    AnotherClient, ///< the user does not want the data set created
    YearRefused,   ///< no data set can be had for the year in this edition
};

/// Enters a year of a client of the register, asking and telling the user whatever is needed on the way.
EntryResult belepes(Program &program, const QString &code, int year, const Konvert &konvert);

/// Tells the user that a data set is a newer edition's.
void refuseNewerDataSet(Program &program);

/// The repair of a damaged data set, after its confirmations. It ends the program.
void helyreallitas(Program &program, const QString &code, int year);

/// The menu's exit: leaves the entered client-year in order, offers its backup, and ends the program.
void kilepes(Program &program);
