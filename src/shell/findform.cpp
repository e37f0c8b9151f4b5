/*
 * Asks for a text and finds or replaces it in the control that the form was given. The buttons for
 * the steps and the Return key go through perform, which copies the boxes into the caller's
 * Search, runs the chosen step and shows the string it returns. The steps therefore read the
 * Search, not the boxes, and an empty answer clears the last message.
 */
#include "findform.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/keys.h"

#include <QScreen>

namespace {

constexpr int longestText = 254;
constexpr auto notFound = "A keresett szöveg nem található.";
constexpr auto doesNotFit = "Az új szöveg nem írható be ebbe a mezőbe.";

Entry *textBox(const QString &name, const QString &text)
{
    Entry *box = (new Entry(name, longestText))->showing(36);
    box->setText(text);
    box->selectAll();
    return box;
}

} // namespace

FindForm::FindForm(const Screen &screen, Purpose purpose, Editable target, Search &search)
    : Sform(screen, purpose == Find ? "find" : "replace", purpose == Find ? "Keresés" : "Csere")
    , m_target(target)
    , m_search(search)
    , m_matchCase(val("matchCase", "&Kis- és nagybetűk megkülönböztetése"))
    , m_answer(sszov({}))
{
    using namespace ui;

    const QString selected = target.selectedText();
    // A selection with a tab or line break is not offered; the last searched text is offered
    // instead.
    const bool offersSelection =
        !selected.isEmpty() && std::ranges::all_of(selected, [](QChar c) { return c.isPrint(); });
    m_what = textBox("what", offersSelection ? selected : search.what);
    m_matchCase->setChecked(search.cases == Qt::CaseSensitive);
    m_matchCase->setFocusPolicy(Qt::StrongFocus);
    m_answer->setObjectName("answer");

    const auto doing = [this](QString (FindForm::*step)()) { return [=, this] { perform(step); }; };
    onKey(m_what, Qt::Key_Return, doing(&FindForm::findNext));
    QList<Items> boxes{{"Keresett szöveg:", m_what}};
    Items buttons{stretch(), ures("next", "Kö&vetkező", doing(&FindForm::findNext))};
    if (purpose == Replace) {
        m_with = textBox("with", search.with);
        onKey(m_with, Qt::Key_Return, doing(&FindForm::findNext));
        boxes.append({"Új szöveg:", m_with});
        buttons.append({ures("replaceOne", "&Csere", doing(&FindForm::replace)),
                        ures("replaceAll", "&Mindet cseréli", doing(&FindForm::replaceAll))});
    }
    boxes.append({Item(), m_matchCase});
    boxes.append({Item(), m_answer});
    buttons.append(kilep([this] { reject(); }));
    setContent(Column{Grid(boxes), Row(buttons)});
}

void FindForm::perform(QString (FindForm::*step)())
{
    m_search.what = m_what->text();
    m_search.cases = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Without a replacement box the stored replacement text stays for the next "Csere...".
    if (m_with)
        m_search.with = m_with->text();
    // An empty text never reaches the steps.
    m_answer->setText(m_search.what.isEmpty() ? "Adja meg a keresett szöveget!" : (this->*step)());
}

QString FindForm::findNext()
{
    if (!m_target.find(m_search.what, m_search.cases))
        return notFound;
    uncoverCaret();
    return {};
}

// Replaces the selection if it equals the searched text, then moves to the next match, so that
// repeated presses walk through the text. With "alma" and case ignored, a selected "Alma" is
// replaced, but for "almafa" the step only searches.
QString FindForm::replace()
{
    // Only an occurrence that the user has been shown is replaced.
    if (m_target.selectedText().compare(m_search.what, m_search.cases) != 0)
        return findNext();
    // Returning before findNext keeps the occurrence that could not be replaced from being passed
    // over.
    if (!m_target.replaceSelection(m_search.with))
        return doesNotFit;
    return findNext().isEmpty() ? QString() : "Nincs több előfordulás.";
}

QString FindForm::replaceAll()
{
    // Counted beforehand, since the new text may itself contain the searched one, as when "a"
    // becomes "aa".
    const int count = m_target.count(m_search.what, m_search.cases);
    if (count == 0)
        return notFound;
    if (!m_target.replaceAll(m_search.what, m_search.with, m_search.cases))
        return doesNotFit;
    return QString("%1 csere történt.").arg(count);
}

void FindForm::uncoverCaret()
{
    const QRect line = m_target.caretLine();
    if (!frameGeometry().intersects(line))
        return;
    // Leaves a gap of one line's height. With the line at top 300, height 20, and a form 150 high,
    // the form moves to 300 - 20 - 150 = 130. If that lies above the usable screen, it goes below
    // the line instead.
    const int above = line.top() - line.height() - frameGeometry().height();
    move(x(), above >= screen()->availableGeometry().top() ? above : line.bottom() + line.height());
}
