/*
 * Checks the wording of the built template tables. The first test goes through the cells of both
 * editions and refuses phrases that leave a choice open; the second picks three cells of MINTA24
 * and looks at their clauses on cash drawn by card. Both take the first column as the key of a row
 * and the columns behind it as its alternatives, counted from 1.
 */
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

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
            // An empty table would pass the loops below without a single check.
            ASSERT_FALSE(rows.isEmpty()) << path.toStdString();
            for (const Record &row : rows) {
                const QList<Value> values = row.values();
                // Starts behind the key, so that the index is also the number of the alternative
                // in the message.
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

/// Bank cards reach a business that draws cash only at the branch, so their texts speak of a withdrawal by card only
/// in a clause that says what applies if one happens.
TEST(TemplateTexts, SpeakOfCashDrawnByCardOnlyAsACase)
{
    // The letters felv count anywhere in a clause, but the verb forms must be whole words with fel
    // behind them, as in "vesznek fel".
    const QRegularExpression withdrawal(R"(felv|\b(vesz|vesznek|vett|veszi)\s+fel\b)");
    // Only the separate word counts: "Ha" does, "hat" does not.
    const QRegularExpression condition(R"(\bha\b)", QRegularExpression::CaseInsensitiveOption);
    const QList<std::tuple<QString, QString, int>> cells{{"p01sz", "02", 1}, {"p02sz", "08", 1}, {"p06sz", "03", 1}};
    for (const auto &[table, key, alternative] : cells) {
        const Table rows = readTable(inBuild("program/MINTA24/" + table + ".dbf"));
        // The key is trimmed, so that padding in the column cannot hide the row.
        const auto row =
            std::ranges::find_if(rows, [&](const Record &r) { return r.values()[0].text().trimmed() == key; });
        // Must come before row is dereferenced, as a missing key leaves it at the end.
        ASSERT_NE(row, rows.end()) << table.toStdString() << ' ' << key.toStdString();
        // Makes single spaces of line breaks, so a clause that runs over several lines is examined
        // as one.
        const QString text = row->values()[alternative].text().simplified();
        // A point or semicolon ends a clause only with a space behind it, so "3.5" stays whole.
        for (const QString &clause : text.split(QRegularExpression("[.;]\\s"))) {
            if (clause.contains("kártyá") && clause.contains(withdrawal)) {
                EXPECT_TRUE(clause.contains(condition))
                    << table.toStdString() << ' ' << key.toStdString() << ": \"" << clause.toStdString() << '"';
            }
        }
    }
}

} // namespace
