/*
 * Describes the second screen for class 3, which links the accounts to the detailed records. Two
 * texts depend on answers given on their own page, the reconciliation frequency and the exchange
 * rate method, and the others are stored templates. nysz32() prints all six fields in number
 * order.
 */
#include "accounts14.h"

#include "chapters/accounts/accounts.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// The printed words have a space on both sides because customerRecords() sets them between 20/1
// and 20/2 without a separator.
const Items frequencies{
    {"l201", "havonta", " havonta "},
    {"l202", "negyedévente", " negyedévente "},
    {"l203", "évente", " évente "},
};

// Proposals

QString customerRecords(const Inputs &in)
{
    return in.text("20", 1) + firstOf(in, frequencies) + in.resolved("20", 2);
}

QString cashDesk(const Inputs &in)
{
    // Answer 1, the average rate, selects 23/1. Any other value gets 23/2, so a question not yet
    // answered reads like FIFO.
    return in.text("23", in.answer("arf") == 1 ? 1 : 2);
}

// clang-format off
std::vector<Page> pages()
{
    return {
        Page{Heading{"Kapcsolat a 3. számlaosztály és az analitika között"},
             Subheading{"Vevőkövetelések"},
             Prompt{"A vevőnyilvántartást a Vevők számlával  egyeztetni kell:"},
             ticksOf(frequencies, rebuilds("szov20")).exclusive().inColumns(3),
             Text{"szov20", customerRecords}},

        Page{Heading{"Váltókövetelések"},
             Text{"szov21", stored("21")}},

        Page{Heading{"Adott előlegek, egyéb követelés, értékpapírok"},
             Text{"szov22", stored("22")}},

        Page{Heading{"Pénztár"},
             Prompt{"Árfolyam megállapításának módja"},
             Choice{"arf", {"1.  átlagárfolyam", "2.  FIFO módszer"}, rebuilds("szov23")},
             Text{"szov23", cashDesk}},

        Page{Heading{"Bankszámla"},
             Text{"szov24", stored("24")}},

        Page{Heading{"Aktív időbeli elhatárolások"},
             Text{"szov25", stored("25")}},
    };
}

Outline nysz32()
{
    return {
        Plain{breaks(1)},
        relationTitle("az", 3),
        Body(memos(szov(20, 25))),
    };
}
// clang-format on

} // namespace

Chapter szr32()
{
    return {
        .form = "szr32",
        .caption = "Számlarend - 3. számlaosztály / 2. képernyő",
        .code = "4501",
        .answerTable = "szrend3",
        .previewMemo = "szszr3.s200",
        .templates = "sz3",
        .pages = pages(),
        .outline = nysz32(),
    };
}
