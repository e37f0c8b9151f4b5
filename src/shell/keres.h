#pragma once

class SearchList;
struct Program;

/// What the search box asks for.
enum class KeresKind {
    Ukod, ///< a client's code
    Ccs,  ///< a number of the own chart of accounts
    Mfok, ///< a number of the sample chart
};

/// The search box: asks for a code and puts the list, in its present order, on the first row whose key equals or
/// follows it, or past the last row when none does. The focus is in the list's grid afterwards.
void keres(Program &program, KeresKind tipus, SearchList &list);
