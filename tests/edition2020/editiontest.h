#pragma once

#include "platform/tables/workspace.h"
#include "support/programtest.h"

/// A test of the 2020 edition's own forms.
class Edition2020Test : public ProgramTest
{
protected:
    Assembly assembly() const override { return zentavir20(); }

    /// Opens a form that no menu bar leads to.
    void open(const QString &form)
    {
        user.perform([=, this] { program().open(form); });
    }

    /// Changes a one-record table of the entered client-year.
    void store(const QString &table, const Cells &cells) const
    {
        Workspace data(dataSet());
        data.table(table).record().set(cells);
        data.save();
    }
};
