/*
 * Gives the cash chapters their common editor frame, page controls, answer lookups and outline
 * pieces. Many helpers return objects holding functions that get the Inputs later, so a chapter
 * can be declared before there are answers to read. Answers are numbered from 1 and looked up at
 * index answer minus 1, where a number outside the list gives an empty value. lineForEach(),
 * rowForEach() and hasRows() all go through rowsOf(), so they agree on which rows count.
 */
#include "common.h"

#include "shell/text.h"

using namespace chapter;
using namespace outline;

namespace cash {

namespace {

QString rangeMessage(int options)
{
    // Two and three choices are spelt out as "1,2" and "1,2,3"; with five the message has "1-5".
    const QString range = options == 2 ? "1,2" : options == 3 ? "1,2,3" : "1-" + QString::number(options);
    return "Válasszon a megadott pontok közül ( " + range + " ) !";
}

} // namespace

Chapter framed(Chapter declaration)
{
    // The whole frame is assigned, so settings already in the declaration are lost; a chapter that
    // wants a different one changes it on the result of this call.
    declaration.frame = {
        .proposesAtOpening = false,
        .usesEscape = false,
        .upLeavesFirstText = false,
        .showsAnswersInBold = true,
        .rangeMessage = rangeMessage,
        .clearCaption = "Töröl",
        .proposalPicture = "import.bmp",
        .clearPicture = "delete.bmp",
        .reopenedTab = "%1.oldal",
        .previewTab = "Nyomt.kép",
        .unseenPreviewColour = {0, 128, 255},
        .leftPreviewColour = {0, 128, 128},
        .endCaption = "Vége a szövegnek",
        .printPreviewCaption = "Nyomt.kép",
        .printPreviewIsTabStop = false,
        .maximisesPrintPreview = true,
        .restartsPageNumbers = false,
    };
    declaration.proposalCaption = "Átvesz";
    declaration.leftInPreview = Chapter::JustifiedText;
    return declaration;
}

Text proposed(const QString &field, Proposal proposal)
{
    return Text{field, std::move(proposal)}.note(editingHint);
}

Choice question(const QString &field, const QList<Choice::Option> &options, Rule rule)
{
    return Choice{field, options, std::move(rule)}.onLeaving();
}

Box accountBox(const QString &field)
{
    return Box{field}.patterned("99999999-99999999-99999999");
}

Proposal chosenBy(const QString &field, const QList<Proposal> &proposals)
{
    return [=](const Inputs &in) {
        // An answer of 0 gives index -1, for which value() returns an empty function; hence the
        // test before the call.
        const Proposal chosen = proposals.value(in.answer(field) - 1);
        return chosen ? chosen(in) : std::nullopt;
    };
}

Line Checklist::controls(const QString &listHeading, const QString &behindList) const
{
    const Condition hasOthers = anyTicked({otherTick});
    const Tick other{otherTick, "egyéb", when(hasOthers, focuses(otherTable))};
    return {Ticks{items + QList{other}},
            When{hasOthers, List{otherTable, {{listHeading, Box{"nev"}}}}.showing(4).enter(behindList)}};
}

If Checklist::lines(const QString &leadIn, const Outline &remark) const
{
    // Gathers the fields of all ticks, otherTick included, so that the lead-in, the remark and the
    // closing line end vanish together when none is ticked.
    QStringList ticks{otherTick};
    Outline ticked;
    for (const Tick &item : items) {
        ticks.append(item.field);
        ticked.emplace_back(If{anyTicked({item.field}), Sentence{" - " + item.caption, 1}});
    }
    const If others{anyTicked({otherTick}),
                    lineForEach(otherTable, "nev", [](const Record &row) { return " - " + row.padded("nev"); })};
    return {anyTicked(ticks), Sentence{leadIn, 1}, ticked, others, remark, lineEnd()};
}

Arrangement arrangementOf(const Inputs &in)
{
    using enum Arrangement;
    // The order in these lists is that of the options of kerd.egytel and kerd.tobbtel; a new
    // option there needs its place here too.
    const QList withOneSite{EqualAtSeatAndSite, SeatOnly, SiteOnly, MainAtSeat, MainAtSite};
    const QList withSeveralSites{SubTillsAtAllSites, SeatOnly, SubTillsAtSomeSites};
    const QList bySites{SeatOnly, withOneSite.value(in.answer("kerd.egytel") - 1),
                        withSeveralSites.value(in.answer("kerd.tobbtel") - 1)};
    // Site answer 2 with kerd.egytel 4 reads bySites[1], which is withOneSite[3], MainAtSeat. The
    // answer to the question that does not apply is looked up but not used, so a leftover one has
    // no effect. An index outside a list gives the enumerator of value 0, so Unanswered must stay
    // first in the enum.
    return bySites.value(in.answer("kerd.telhely") - 1);
}

QString whereTillsWork(const Inputs &in)
{
    switch (arrangementOf(in)) {
    case Arrangement::SeatOnly:
        return "A házipénztár a vállalkozás székhelyén működik.";
    case Arrangement::EqualAtSeatAndSite:
        return "Házipénztár a vállalkozás székhelyén és a telephelyén is működik.";
    case Arrangement::SiteOnly:
        return "A házipénztár a vállalkozás telephelyén működik.";
    case Arrangement::MainAtSeat:
        return "A vállalkozás székhelyén főpénztár, a telephelyén alpénztár  működik.";
    case Arrangement::MainAtSite:
        return "A vállalkozás telephelyén főpénztár, a székhelyén alpénztár működik.";
    case Arrangement::SubTillsAtAllSites:
        return "A vállalkozás székhelyén főpénztár, a telephelyeken alpénztárak működnek.";
    case Arrangement::SubTillsAtSomeSites:
        return "A vállalkozás székhelyén főpénztár, az alábbi telephelyeken pedig alpénztárak működnek:";
    case Arrangement::Unanswered:
        break;
    }
    return {};
}

QList<Record> rowsOf(const Inputs &in, const QString &table, const QString &key)
{
    QList<Record> rows(in.table(table).begin(), in.table(table).end());
    rows.removeIf([&](const Record &row) { return isBlank(row.text(key)); });
    return rows;
}

Condition hasRows(const QString &table, const QString &key)
{
    return [=](const Inputs &in) { return !rowsOf(in, table, key).isEmpty(); };
}

QString cell(const Record &row, const QString &column)
{
    return withoutEdgeBlanks(row.text(column));
}

qsizetype longest(const QList<Record> &rows, const QString &column)
{
    qsizetype length = 0;
    for (const Record &row : rows)
        length = std::max(length, cell(row, column).size());
    return length;
}

QString byAnswer(const Inputs &in, const QString &field, const QStringList &texts)
{
    return texts.value(in.answer(field) - 1);
}

QString amount(const Value &forints)
{
    return deci(forints.real(), 0);
}

QString accountNumber(const Record &row)
{
    // The groups are cut by position, so szszam must hold its digits without the hyphens.
    const QString digits = row.padded("szszam");
    return digits.mid(0, 8) + "-" + digits.mid(8, 8) + "-" + digits.mid(16, 8);
}

// Fills lines greedily: at width 10, "alma körte szilva" gives "alma körte" (4 + 1 + 5 = 10) and
// "szilva". Runs of blanks shrink to one, and empty text gives one empty line. The width must be
// at least 1, or cutting a long word would never end.
QStringList wrapped(const QString &text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        // At width 4 a word of 10 characters is cut into 4, 4 and 2; the last piece stays open, so
        // the next word may join it.
        while (word.size() > width) {
            lines.append(word.first(width));
            word = word.sliced(width);
        }
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

QString hanging(const QString &lead, const QString &text)
{
    // The blanks that pad a field are kept as far as the line reaches.
    if (lead.size() + memtor(text).size() <= lapsz)
        return (lead + text).left(std::max<qsizetype>(lapsz, lead.size()));
    // A lead that fills the line still leaves a width of 1, the least that wrapped() can work
    // with.
    const QStringList lines = wrapped(text, std::max<qsizetype>(lapsz - lead.size(), 1));
    return lead + lines.join(crlf + QString(lead.size(), u' '));
}

Outline renderings(Outline plain, Outline rich)
{
    return {OnlyIn{Rendering::Plain, std::move(plain)}, OnlyIn{Rendering::Rich, std::move(rich)}};
}

Computed lineForEach(const QString &table, const QString &key, const RowText &line)
{
    // The names and the row function are captured by copy, since this runs after lineForEach() has
    // returned.
    return {[=](const Inputs &in) {
        Outline lines;
        for (const Record &row : rowsOf(in, table, key))
            lines.emplace_back(Sentence{line(row), 1});
        return lines;
    }};
}

std::function<QList<QStringList>(const Inputs &)> rowForEach(const QString &table, const QString &key,
                                                             const RowTexts &cells)
{
    return [=](const Inputs &in) {
        QList<QStringList> rows;
        std::ranges::transform(rowsOf(in, table, key), std::back_inserter(rows), cells);
        return rows;
    };
}

TextRun words(const Wording &text, int marks)
{
    return TextRun{Sentence{text, marks}};
}

Outline boldHeading(int marksBefore, const QString &text)
{
    // The closing bodyFormat keeps the bold from running on into what follows.
    return {boldFormat, Gap{marksBefore}, words(text), bodyFormat, Gap{2}};
}

Outline largeHeading(int marksBefore, const Format &format, const QString &text)
{
    return {Gap{marksBefore}, format, words(text), Gap{3}, bodyFormat};
}

} // namespace cash
