#pragma once

#include "edition.h"
#include "platform/tables/tablefile.h"

// Bringing the tables of the program folder up to date. Failures are thrown as FileError.

/// Gives the register its tags when its index file is missing or not ours, and the 2020 edition's own columns when the
/// 2024 edition has made it. Other workstations may have it open meanwhile.
void completeCeg(const Folder &pakonyv, const Edition &edition);

/// Sets `modkell` when the tables are of an older data version than the edition's.
void markChangesDue(TableFile &beall, const Edition &edition);

/// Runs the steps that the stored data version asks for, and then raises it. While another workstation uses the
/// register its steps are left out and the version stays, so that the next start tries again.
void upgrade(const Folder &pakonyv, TableFile &beall, const Edition &edition);
