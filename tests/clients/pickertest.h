/*
 * Gives tests a started program and helpers that add register rows, read them back and open the
 * picker on a chosen code.
 */
#pragma once

#include "classes/searchlist.h"
#include "clients/clientchanges.h"
#include "clients/gyugyf.h"
#include "shell/register.h"
#include "support/programtest.h"

/// A started program, whose register is worked on through the picker.
class PickerTest : public EditionsTest
{
protected:
    void SetUp() override { start(); }
    void TearDown() override { user.stop(); }

    void addRow(const QString &code, const QString &name, const Cells &more = {}) const
    {
        TableFile ceg(folder, "ceg", Access::Shared);
        Record client = newClient(ceg.table());
        client.set(Cells{{"ukod", code}, {"unev", name}} + more);
        addClient(ceg, client);
    }

    Record stored(const QString &code) const
    {
        const Table ceg = folder.read("ceg");
        const Record *client = ceg.find("ukod", code);
        return client ? *client : Record();
    }

    void pick(const QString &code = {})
    {
        // gyugyf returns when the picker closes, which is after pick() has returned. Hence the
        // code is captured by value, and picked keeps its old value until then.
        user.perform([=, this] { picked = gyugyf(program(), code); });
    }

    /// The code of the picker's current row.
    QString current() const
    {
        const SearchList *list = user.form()->findChild<SearchList *>();
        // Without a current row the code is empty; with another form in front, its name is
        // returned so that a failed comparison shows it.
        return list ? list->current().value_or(Record()).text("ukod") : "in front: " + user.formName();
    }

    std::optional<QString> picked;
};
