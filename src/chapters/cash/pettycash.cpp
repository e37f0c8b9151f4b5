/*
 * Composes a chapter's text from a fixed heading and the memos of an answer table, then stores it
 * for print or preview. The three public functions differ only in the PettyCashChapter they pass
 * to build().
 */
#include "pettycash.h"

#include "output/outline.h"
#include "shell/text.h"

using namespace outline;

namespace {

struct PettyCashChapter
{
    QString answerTable;
    QStringList memos;
    QString code;
    QString previewTable, previewMemo;
};

void build(const PettyCashChapter &chapter, Workspace &data, bool print)
{
    QString text = indented(27, "H Á Z I P É N Z T Á R") + breaks(2)
                   + indented(6, "H á z i p é n z t á r   k é s z p é n z   k e z e l é s é n e k") + breaks(1)
                   + indented(27, "s z a b á l y z a t a") + breaks(3);
    for (const QString &field : chapter.memos) {
        // An empty memo is left out together with its line breaks, so it leaves no gap.
        if (const QString memo = memtor(data.table(chapter.answerTable).record().text(field)); !memo.isEmpty())
            text += memo + breaks(2);
    }

    if (print)
        data.table("csopfej").append({{"cskod", chapter.code}, {"nylist", text}});
    else
        data.table(chapter.previewTable).record().set(chapter.previewMemo, text);
}

} // namespace

void nyszp1(Workspace &data, bool print)
{
    build({"szpenz", szov(1, 17), "7101", "szszp1", "s100"}, data, print);
}

void nyszp2(Workspace &data, bool print)
{
    build({"szpenz2", szov(1, 4), "7201", "szszp2", "s100"}, data, print);
}

void nyszp3(Workspace &data, bool print)
{
    // Shares both tables with nyszp2; the separate preview memo, "s200", keeps the two previews
    // from overwriting each other.
    build({"szpenz2", szov(5, 6), "7301", "szszp2", "s200"}, data, print);
}
