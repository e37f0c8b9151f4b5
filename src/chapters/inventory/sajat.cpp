/*
 * Describes the user's own chapter as data: the shared free-chapter helpers make its pages from
 * the heading and prompt given here, and its outline from a page break.
 */
#include "chapters/accounts/freechapter.h"
#include "inventory.h"

using namespace chapter;

Chapter sajat()
{
    return {
        .form = "sajat",
        .caption = "Saját fejezet",
        .code = "8101",
        .answerTable = "szsaj",
        .previewMemo = "szszsaj.s100",
        .templates = "saj",
        .pages = accounts::freePages(
            {Heading{"Tetszőlegesen felvihető fejezet"},
             Prompt{"Ezen a képrnyőn tetszőlegesen szerkeszthet szöveget, ehhez 14 oldal áll rendelkezésre."}}),
        .outline = accounts::freeOutline({outline::PageBreak{}}),
    };
}
