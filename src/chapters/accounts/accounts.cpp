/*
 * Supplies the building blocks for chapters on account classes: tick lists, the texts made from
 * them, rules and titles. An Item carries the field, caption, text, rule and edition together, so
 * one list can feed both the controls and the wording.
 */
#include "accounts.h"

#include "ledger/placeholders.h"

using namespace chapter;
using namespace outline;

namespace accounts {

Ticks ticksOf(const Items &items, Rule rule)
{
    QList<Tick> ticks;
    for (const Item &item : items)
        ticks.append({item.field, item.caption, item.rule, item.only});
    return {ticks, std::move(rule)};
}

// A tick counts only if the edition has the item, so a tick on an item of another edition is
// ignored. An empty list gives false.
bool anyOf(const Inputs &in, const Items &items)
{
    return std::ranges::any_of(items,
                               [&](const Item &item) { return in.edition.has(item.only) && in.ticked(item.field); });
}

QString joined(const Inputs &in, const Items &items, const QString &separator, const QString &closing)
{
    // Just the edition is filtered here; the field goes along so that listOf() can deal with the
    // ticks.
    QList<Listed> listed;
    for (const Item &item : items) {
        if (in.edition.has(item.only))
            listed.append({item.field, item.text});
    }
    return listOf(in, listed, separator, closing);
}

QString firstOf(const Inputs &in, const Items &items)
{
    // The order of the items is their priority: with the second and third ticked, the second one's
    // text is returned.
    const auto first = std::ranges::find_if(items, [&](const Item &item) { return anyOf(in, {item}); });
    return first == items.end() ? QString() : first->text.of(in);
}

Phrase paragraphs(const Items &items)
{
    // Copies the items, so the phrase may outlive the list it was made from.
    return [=](const Inputs &in) { return joined(in, items); };
}

Proposal ifTicked(const QString &field, const Proposal &proposal)
{
    return onlyIf(anyTicked({field}), proposal);
}

Rule proposesEach(const QStringList &memos)
{
    // Starts from a default rule, which is also the result for an empty list.
    Rule each;
    for (const QString &memo : memos)
        each = each + proposes(memo);
    return each;
}

WhenShown proposedWhileNew(const QStringList &memos)
{
    return {whileNew(proposesEach(memos))};
}

Outline classTitle(int number, const QString &plainName, const QString &richName, int numberIndent)
{
    const QString ordinal = QString::number(number) + ". ";
    return {
        Title{breaks(2) + indented(numberIndent, ordinal + "S Z Á M L A O S Z T Á L Y") + breaks(2),
              ordinal + "SZÁMLAOSZTÁLY", formats::chapter, 1},
        Title{plainName + breaks(3), richName, formats::centred, 2},
    };
}

Title relationTitle(const QString &article, int number)
{
    const QString ordinal = QString::number(number) + ". ";
    // Splitting at the empty string gives single characters, so "az" becomes "a z" to match the
    // letter-spaced title. The caller chooses the article because it depends on the number: "az
    // 5." but "a 2."
    const QString spacedArticle = article.split("", Qt::SkipEmptyParts).join(u' ');
    return {breaks(1) + indented(11, "K a p c s o l a t   " + spacedArticle + "   " + ordinal)
                + "s z á m l a o s z t á l y" + breaks(1)
                + "  é s  a z  a n a l i t i k u s   n y i l v á n t a r t á s   k ö z ö t t" + breaks(3),
            "Kapcsolat " + article + " " + ordinal + "számlaosztály és az analitikus nyilvántartás között",
            formats::centred, 1};
}

Sentence groupLine(const QString &key, const QString &name, int ends)
{
    // The account number is looked up when the line is worded, so it follows the table's current
    // content.
    return {[=](const Inputs &in) { return accountNumber(in.table("mfokszam"), key) + ". " + name; }, {ends}};
}

} // namespace accounts
