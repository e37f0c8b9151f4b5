/*
 * Describes the chapter for account classes 6 and 7, which proposes no text: freePages gets the
 * heading and a prompt saying so, and freeOutline supplies the outline for what the user writes.
 */
#include "accounts59.h"
#include "chapters/accounts/freechapter.h"

using namespace chapter;

Chapter szr61()
{
    return {
        .form = "szr61",
        .caption = "Számlarend - 6-7. számlaosztály ",
        .code = "4901",
        .answerTable = "szrend6",
        .previewMemo = "szszr6.s100",
        .templates = "sz6",
        .pages = accounts::freePages(
            {Heading{"6-7. számlaosztály  "}, Subheading{"Vezetői információhoz szükséges számlák"},
             Prompt{"Ezekhez a számlaosztályokhoz a program nem javasol szöveget. A 14 oldalon leírhatja mindazt, amit "
                    "a számlarendnek tartalmaznia kell róluk."}}),
        .outline = accounts::freeOutline(),
    };
}
