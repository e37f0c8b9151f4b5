#include "platform/tables/xbase.h"
#include "support/locations.h"
#include "support/testing.h"
#include "support/wording.h"

namespace {

TEST(TemplateTexts, StateTheCompanysChoiceInsteadOfOfferingIt)
{
    for (const QString folder : {"MINTA24", "MINTA20"}) {
        for (const QString table :
             {"bkot", "kkot", "ert", "biz", "sz11", "sz2", "sz3", "sz4", "sz5", "sz6", "sz8", "sz9", "szl"}) {
            const QString path = inBuild("program/" + folder + u'/' + table + ".dbf");
            const Table rows = readTable(path);
            ASSERT_FALSE(rows.isEmpty()) << path.toStdString();
            for (const Record &row : rows) {
                const QList<Value> values = row.values();
                for (qsizetype cell = 1; cell < values.size(); ++cell) {
                    for (const QString &phrase : restatedOptions) {
                        EXPECT_FALSE(values[cell].text().contains(phrase, Qt::CaseInsensitive))
                            << folder.toStdString() << '/' << table.toStdString() << ", row "
                            << values[0].text().toStdString() << ", alternative " << cell << ": \""
                            << phrase.toStdString() << '"';
                    }
                }
            }
        }
    }
}

} // namespace
