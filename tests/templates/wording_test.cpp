#include "platform/tables/files.h"
#include "platform/tables/xbase.h"
#include "support/locations.h"

#include <gtest/gtest.h>

namespace {

// The policy is the document in which the company makes the choices that the Act leaves to it, so the texts of these
// tables state the choice; a sentence that only repeats that the company may choose cannot be signed.
TEST(TemplateTexts, StateTheCompanysChoiceInsteadOfOfferingIt)
{
    const QStringList offers{"dönthet",
                             "képezhet",
                             "kimutathatja",
                             "elhatárolhatja",
                             "választhatja",
                             "számviteli politikájában így dönt",
                             "ha a számviteli politika külön nem rendelkezik"};
    for (const QString folder : {"MINTA24", "MINTA20"}) {
        for (const QString table : {"bkot", "kkot", "biz"}) {
            const Table rows = readTable(inBuild("program/" + folder + u'/' + table + ".dbf"));
            ASSERT_FALSE(rows.isEmpty()) << qPrintable(folder) << '/' << qPrintable(table);
            for (const Record &row : rows) {
                for (const Value &cell : row.values().sliced(1)) {
                    for (const QString &offer : offers)
                        EXPECT_FALSE(cell.text().contains(offer, Qt::CaseInsensitive))
                            << qPrintable(folder) << '/' << qPrintable(table) << ' '
                            << qPrintable(row.values().first().text()) << ": " << qPrintable(offer);
                }
            }
        }
    }
}

} // namespace
