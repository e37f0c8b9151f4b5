/*
 * Checks how placeholders between & signs turn into account numbers and names. Each case builds a
 * fresh sample chart, may give account 381 a mapping of its own, and compares the whole resulting
 * text.
 */
#include "apps/assembly.h"
#include "ledger/foktolt.h"
#include "ledger/placeholders.h"
#include "support/testing.h"

namespace {

// Only 381 gets the given mapping, and with empty arguments it stays on the sample's own account.
Table sampleChart(const QString &ffok = {}, const QString &ffoknev = {})
{
    Table mfokszam("mfokszam", {Field::text("fkod", 10), Field::text("mfok", 8), Field::text("ffok", 8),
                                Field::text("mfoknev", 200), Field::text("ffoknev", 200)});
    foktolt(mfokszam, zentavir24().edition);
    mfokszam.find("fkod", "381")->set({{"ffok", ffok}, {"ffoknev", ffoknev}});
    return mfokszam;
}

TEST(Placeholders, EachFormTakesTheOwnAccountOrElseTheSample)
{
    // F fills number and dot up to eight places, so 12345678 has no room for the dot. N falls back
    // by itself, but M and O follow the number: with only 3811 given they show no name, and with
    // only a name given they keep the sample's pair.
    const struct
    {
        QString ffok, ffoknev, expected;
    } cases[] = {
        {"", "", "381.    |381.|Pénztár|381.    Pénztár|381. Pénztár"},
        {" 3811", " Kassza", "3811.   |3811.|Kassza|3811.   Kassza|3811. Kassza"},
        {"3811", "", "3811.   |3811.|Pénztár|3811.   |3811. "},
        {"", "Kassza", "381.    |381.|Kassza|381.    Pénztár|381. Pénztár"},
        {"1234567", "K", "1234567.|1234567.|K|1234567.K|1234567. K"},
        {"12345678", "K", "12345678|12345678.|K|12345678.K|12345678. K"},
        {"1", "K&H", "1.      |1.|K&H|1.      K&H|1. K&H"},
    };
    for (const auto &[ffok, ffoknev, expected] : cases) {
        EXPECT_EQ(fokkodol("&F381&|&G381&|&N381&|&M381&|&O381&", sampleChart(ffok, ffoknev), zentavir24().edition),
                  expected);
    }
}

TEST(Placeholders, SignsPairFromTheLeftAndOnlyThe2024EditionKeepsAnUnknownKey)
{
    const struct
    {
        // When left out, both editions must agree. The sample has no 19, so 2024 keeps the bare
        // key and 2020 drops it, leaving the text's own dot.
        QString text, in2024, in2020 = in2024;
    } cases[] = {
        {"  a\r\n  ", "a\r\n"},
        {" K & H ", "K & H"},
        {"&G381& & társa", "381. & társa"},
        {"a&&b&F&c", "abc"},
        {"a&g381&b&X381&c", "abc"},
        {"&G12&&G12-16&", "12.12-16."},
        {"&G17&-&G19&. Befektetett", "17.-19. Befektetett", "17.-. Befektetett"},
        {"&x12-1&", "12-1", ""},
    };
    for (const auto &[text, in2024, in2020] : cases) {
        EXPECT_EQ(fokkodol(text, sampleChart(), zentavir24().edition), in2024);
        EXPECT_EQ(fokkodol(text, sampleChart(), zentavir20().edition), in2020);
    }
}

} // namespace
