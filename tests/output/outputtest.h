#pragma once

#include "clients/createab.h"
#include "platform/tables/tablefile.h"
#include "support/pdf.h"
#include "support/programtest.h"

/// A started program whose current client has an empty data set for 2024.
template <typename Base>
class WithClient : public Base
{
protected:
    WithClient()
        : dataSet(this->folder.subfolder("00124"))
    {}

    void SetUp() override
    {
        this->start();
        Program &program = this->program();
        TableFile(this->folder, "ceg", Access::Shared).change([](Table &ceg) {
            ceg.clear();
            ceg.append({{"ukod", "001"}, {"unev", "Árvíztűrő Kft."}, {"bmod", 1}});
        });
        createab(dataSet, {program.edition, program.pmkonyv});
        program.pkonyv = dataSet;
        program.pev = 2024;
    }

    /// Gives each chapter so many print lines, which read "CODE:NUMBER".
    void write(const QStringList &chapters, int lines = 1)
    {
        Table nyom = dataSet.read("nyom");
        for (const QString &code : chapters) {
            for (int sor = 1; sor <= lines; ++sor)
                nyom.append({{"cskod", code}, {"sor", sor}, {"szov1", QString("%1:%2").arg(code).arg(sor)}});
        }
        Commit(dataSet).put(nyom).run();
    }

    const Folder dataSet;
};
