#include "platform/tables/xbase.h"
#include "support/locations.h"
#include "support/testing.h"

namespace {

/// The policy is the document in which the company makes the choices that the Act leaves to it, so its proposed
/// paragraphs state the choice; these phrases only repeat that there is one.
const QStringList restatedOptions{"dönthet",
                                  "képezhet",
                                  "kimutathatja",
                                  "elhatárolhatja",
                                  "választhatja",
                                  "számviteli politikájában így dönt",
                                  "ha a számviteli politika külön nem rendelkezik"};

TEST(TemplateTexts, StateTheCompanysChoiceInsteadOfOfferingIt)
{
    for (const QString folder : {"MINTA24", "MINTA20"}) {
        for (const QString table : {"bkot", "kkot", "ert", "biz", "sz11", "sz2", "szl"}) {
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
