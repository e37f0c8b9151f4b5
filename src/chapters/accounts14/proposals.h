#pragma once

#include "chapters/accounts/accounts.h"

// What more than one screen of the classes 1 to 4 proposes.
namespace accounts {

// Texts of the second screen of class 1 that follow boxes of the first.

inline const chapter::Proposal breedingAnimals = ifTicked("l134", chapter::stored("18"));
inline const chapter::Proposal investments = ifTicked("l135", chapter::stored("19"));
inline const chapter::Proposal investmentAdvances = ifTicked("l136", chapter::stored("20"));
inline const chapter::Proposal tangibleValueAdjustment = ifTicked("l137", chapter::stored("21", 2));

/// The answer given with the reporting obligation.
inline bool reportsDeferredTax(const Inputs &in)
{
    return in.answer("beszkot.halasztott") == 1;
}

/// Whose exchange rate the valuation rules have chosen, with a blank behind it; empty without a valid answer.
inline QString rateSetter(const Inputs &in)
{
    switch (in.answer("ertsz.v15")) {
    case 1:
        return "a Magyar Nemzeti Bank ";
    case 2:
    case 3:
    case 4:
        return "a választott hitelintézet ";
    case 5:
        return "az Európai Központi Bank ";
    }
    return {};
}

} // namespace accounts
