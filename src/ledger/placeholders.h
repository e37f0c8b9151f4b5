#pragma once

#include "platform/tables/table.h"
#include "shell/edition.h"

/// The text without the blanks at its ends, and with each placeholder replaced by the client's own account, or else
/// by the sample's. A placeholder is `&`, a letter for the form, a key of `mfokszam`, and `&`. Of the account 381:
///
///     &F381&  "381.    "         &G381&  "381."          &N381&  "Pénztár"
///     &M381&  "381.    Pénztár"  &O381&  "381. Pénztár"
QString fokkodol(const QString &szoveg, const Table &mfokszam, const Edition &edition);

/// A group of accounts as a heading names it.
struct AccountGroup
{
    QString number;
    QString name;

    QString title() const { return number + ". " + name; }
};

/// The client's own number and name when it has given both, else the sample's; the key and this name without a row.
AccountGroup accountGroup(const Table &mfokszam, const QString &key, const QString &defaultName);

/// The client's own number, else the sample's; the key itself without a row.
QString accountNumber(const Table &mfokszam, const QString &key);
