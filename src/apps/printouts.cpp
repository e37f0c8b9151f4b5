/*
 * Declares what each edition can print and ties it to the print forms that the menu opens.
 * Printable parts and PDF documents pick their content by prefixes of codes, whereas RTF documents
 * are put together from the sections that the chapter declarations give. The sections of the
 * accounting policy are built once and kept, while those of the cash policy are built from a list
 * of chapters that the caller hands in.
 */
#include "printouts.h"

#include "chapters.h"
#include "output/fsztukor.h"
#include "output/pdfnyom.h"
#include "output/resznyom.h"
#include "output/rtfnyom.h"

namespace {

// The rows above "v a g y" offer whole subjects, those below it mostly single chapters or account
// classes. The two overlap: the prefixes 4 and 5 of Számlarend take in 41 to 53, which are listed
// one by one further down.
QList<PrintablePart> printableParts()
{
    return {
        {"Fedőlapok", {}, PrintablePart::Covers},
        {"Számvitel", {"1", "2", "3"}},
        {"Bizonylati rend", {"9"}},
        {"Számlarend", {"4", "5"}},
        {"Számlatükör", {}, PrintablePart::Chart},
        {"Leltár", {"6"}},
        {.caption = "Pénzkezelési szabályzat", .codePrefixes = {"7"}, .only = Only2024},
        {"-----------------  v a g y  -----------------"},
        {"Beszámolási kötelezettség (Számvitel)", {"1"}},
        {"Könyvvezetési kötelezettség (Számvitel)", {"2"}},
        {"Értékelési szabályok (Számvitel)", {"31", "32", "33"}},
        {"Számlarend 1.számlaosztály (Számlarend)", {"41", "42"}},
        {"Számlarend 2.számlaosztály (Számlarend)", {"43"}},
        {"Számlarend 3.számlaosztály (Számlarend)", {"44", "45"}},
        {"Számlarend 4.számlaosztály (Számlarend)", {"46", "47"}},
        {"Számlarend 5.számlaosztály (Számlarend)", {"48"}},
        {"Számlarend 6-7.számlaosztály (Számlarend)", {"49"}},
        {"Számlarend 8.számlaosztály (Számlarend)", {"50", "51"}},
        {"Számlarend 9.számlaosztály (Számlarend)", {"52"}},
        {"Számlarend Függelék (Számlarend)", {"53"}},
        {"Saját fejezet", {"81"}},
    };
}

// The policy names 50, 51 and 52 instead of the prefix 5, because 5 would take in 53 as well, and
// 53 needs a run of its own with `LinesIfSimplified`.
QList<PdfDocument> pdfDocuments()
{
    return {
        {.title = "Merkavo",
         .coverTitle = "SZÁMVITELI POLITIKA",
         .buttonCaption = "Merkavo szövegének elkészítése PDF formátumba",
         .notice = "A dokumentum elkészítése 1-2 percet is igénybe vehet!",
         .runs = {PdfRun{{"1", "2", "3"}}, PdfRun{{"9"}}, PdfRun{{"4", "50", "51", "52", "8"}},
                  PdfRun{{"53"}, PdfRun::LinesIfSimplified}, PdfRun{{}, PdfRun::Chart}, PdfRun{{"6"}}}},
        {.title = "Pénzkezelési szabályzat",
         .coverTitle = "PÉNZKEZELÉSI SZABÁLYZAT",
         .buttonCaption = "Pénzkezelési szabályzat szövegének elkészítése PDF formátumba",
         .runs = {PdfRun{{"7"}}}},
    };
}

QList<FormButton> attachmentButtons()
{
    return {{"mellekl pdf-each", "Mellékletetek nyomtatása, minden melléklet egy-egy PDF fájl"},
            {"mellekl pdf-one", "Mellékletetek nyomtatása egy PDF fájlba összefűzve"}};
}

/// The sections of these chapters of the accounting policy, in the order given.
QList<Section> sectionsOf(const QStringList &forms)
{
    // Only the chapters asked for are declared. A name that is not in the list ends the program,
    // since the names come from the code and not from the user.
    const QList<ChapterEntry> chapters = policyChapters();
    QList<Section> sections;
    for (const QString &form : forms) {
        const auto found = std::ranges::find(chapters, form, &ChapterEntry::form);
        if (found == chapters.end())
            qFatal("No chapter is declared as %s", qPrintable(form));
        sections.append(found->declare().section());
    }
    return sections;
}

// `sections` is given the function itself and not its result, so no chapter is declared until a
// document needs them.
RtfDocument rtfPolicy(const QString &nameEnding)
{
    return {.title = "Merkavo",
            .coverTitle = "SZÁMVITELI POLITIKA",
            .nameEnding = nameEnding,
            .buttonCaption = "Merkavo szövegének elkészítése RTF formátumban",
            .sections = policySections};
}

// The list is captured by value, as the function outlives this call. Its parameter, which asks for
// the chart of accounts, is ignored because the chart belongs to the accounting policy.
RtfDocument rtfCashPolicy(const QList<ChapterEntry> &chapters)
{
    return {.title = "Pénzkezelési szabályzat",
            .coverTitle = "PÉNZKEZELÉSI SZABÁLYZAT",
            .nameEnding = " Pénzkezelési szabályzat",
            .buttonCaption = "Pénzkezelési szabályzat szövegének elkészítése RTF formátumban",
            .sections = [chapters](bool) {
                QList<Section> sections;
                for (const ChapterEntry &entry : chapters)
                    sections.append(entry.declare().section());
                return sections;
            }};
}

void rtfnyom24(Program &program, const QList<ChapterEntry> &cash)
{
    rtfnyom(program, {rtfPolicy(" Száviteli politika"), rtfCashPolicy(cash)},
            {{"mellm.rtf", "RTF formátumú mellékletek megnyitása"},
             {"mellm.dotx", "Melléklet megnyitása word sablon fájlból"}});
}

// The order here is that of the document and not of the editing chain: `sajat` comes before the
// account classes, although it ends the chain. Only the first six chapters have their nodes
// wrapped with joined marks.
QList<Section> declaredPolicySections(bool withChart)
{
    using namespace outline;

    QList<Section> sections;
    for (const auto &[table, nodes] : sectionsOf({"kbeszkot", "kkonyvk", "kertsz1", "kertsz2", "kertsz3", "bizrend"}))
        sections.append({table, {WithMarks{Marks::Joined, nodes}}});
    sections += sectionsOf({"sajat", "szr11", "szr12", "szr21", "szr31", "szr32", "szr41", "szr42", "szr51", "szr61",
                            "szr81", "szr82", "szr91"});
    // The appendix stays in the list for every client, but its nodes are subject to the condition
    // on the simplified report.
    for (const auto &[table, nodes] : sectionsOf({"szrf"}))
        sections.append({table, {If{&Inputs::simplifiedReport, nodes}}});
    // The chart has its place between the appendix and the inventory, so it is added before the
    // last sections.
    if (withChart)
        sections.append(fsztukor());
    return sections + sectionsOf({"szlelt1"});
}

} // namespace

// The first call builds both variants, whichever is asked for, and later calls only pick one.
QList<Section> policySections(bool withChart)
{
    // Declaring a chapter builds all its pages, and the sections come out the same each time.
    static const QList<Section> declared[] = {declaredPolicySections(false), declaredPolicySections(true)};
    // False counts as 0 and true as 1, so the variant without the chart must stay first in the
    // array.
    return declared[withChart];
}

// The cash chapters come as a parameter because only the 2024 program links them; naming
// `cashChapters` here would tie the 2020 program to it too.
Forms printingForms24(const QList<ChapterEntry> &cash)
{
    return {{"resznyom", [](Program &program) { resznyom(program, printableParts(), {PaperKind{"nyom1"}}); }},
            {"pdfnyom", [](Program &program) { pdfnyom(program, pdfDocuments(), attachmentButtons()); }},
            {"rtfnyom", [cash](Program &program) { rtfnyom24(program, cash); }}};
}

// The 2020 edition offers two kinds of paper where the other has one. It has no entry for
// `pdfnyom`, which its menu does not offer either, and its RTF form gets the accounting policy
// alone, without buttons for attachments.
Forms printingForms20()
{
    const QList<PaperKind> papers{{"nyom1", "A4 -es lapra (leporellóra is jó)", "nyleir A"},
                                  {"nyom2", "LEPORELLÓ", "nyleir L"}};
    return {{"resznyom", [papers](Program &program) { resznyom(program, printableParts(), papers); }},
            {"rtfnyom", [](Program &program) { rtfnyom(program, {rtfPolicy("")}, {}); }}};
}
