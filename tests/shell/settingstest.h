#pragma once

#include "shell/register.h"
#include "support/programtest.h"

inline const QString dataInUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";

/// A test of the shell alone: its program has no client selection, so nothing else opens the folder's tables.
class SettingsTest : public EditionsTest
{
protected:
    Assembly assembly() const override
    {
        Assembly shell = EditionsTest::assembly();
        shell.forms.remove("cegvalt");
        shell.edition.webServer = server;
        return shell;
    }

    Record beall() const { return folder.read("beall").record(); }

    void store(const Cells &settings) const
    {
        createbe(folder, edition());
        TableFile(folder, "beall", Access::Shared).change([&](Table &table) { table.record().set(settings); });
    }

    QString server;
};
