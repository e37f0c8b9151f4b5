#pragma once

#include "platform/tables/index.h"
#include "shell/edition.h"

// The two charts of accounts of a data set: the client's own, `fokszam`, and the sample, `mfokszam`.

inline const Tag fokszamByNumber{"fokszam"};
inline const Tag fokszamByName{.name = "nagynev", .column = "foknev", .upperCase = true};
inline const QList<Tag> fokszamTags{fokszamByNumber, fokszamByName};

inline const Tag mfokszamByKey{"fkod"};
inline const Tag mfokszamByNumber{"mfok"};
inline const Tag mfokszamByName{.name = "nagynev", .column = "mfoknev", .upperCase = true, .length = 100};
inline const QList<Tag> mfokszamTags{mfokszamByKey, mfokszamByNumber, mfokszamByName};

/// Fills an empty `mfokszam` with the edition's sample chart, each account under its number as its key.
void foktolt(Table &mfokszam, const Edition &edition);
