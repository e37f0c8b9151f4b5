#pragma once

#include "edition.h"
#include "platform/tables/index.h"
#include "platform/tables/tablefile.h"

struct Program;

// The two tables of the program folder: the client register `ceg` and the settings record `beall`.

QList<Field> cegFields(const Edition &edition);
/// Those of them that the other edition does not have.
QList<Field> ownCegFields(const Edition &edition);

inline const Tag cegByCode{"ukod"};
inline const Tag cegByName{.name = "nagynev", .column = "unev", .upperCase = true};
inline const QList<Tag> cegTags{cegByName, cegByCode};

/// Creates whichever of the two is missing, and in the 2020 edition the two template tables that the user fills.
/// Throws FileError.
void createbe(const Folder &pakonyv, const Edition &edition);

/// Opens the register shared; when it cannot, shows the data-in-use message and gives nothing.
std::optional<TableFile> cegnyit(Program &program);

/// The current client's row of the register; when there is none, a row in which everything reads as empty.
Record currentClient(const Program &program, const Table &ceg);

/// The zoom factor of the settings record; one that the zoom form would refuse counts as 1.
double storedZoom(const Record &beall);

/// Opens the settings; when it cannot, shows the data-in-use message and gives nothing.
std::optional<TableFile> openBeall(Program &program, Access access);
