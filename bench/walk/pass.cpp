#include "pass.h"

#include "chapters/editor/listview.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

bool isUsable(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

/// The ticks of a list belong to its rows.
bool isInList(const QWidget *control)
{
    for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const chapter::ListView *>(parent))
            return true;
    }
    return false;
}

/// The first editable cell of a line of the list that is shown, or null. The lines show the rows as the list scrolls.
QWidget *firstEditable(const chapter::ListView *list, qsizetype line)
{
    const QString prefix = QString("%1.%2.").arg(list->objectName()).arg(line + 1);
    for (QWidget *cell : list->findChildren<QWidget *>()) {
        if (cell->objectName().startsWith(prefix) && isUsable(cell)
            && (qobject_cast<Entry *>(cell) || qobject_cast<QCheckBox *>(cell)) && cell->focusPolicy() != Qt::NoFocus)
            return cell;
    }
    return nullptr;
}

bool isEmptyCell(const QWidget *cell)
{
    const auto *box = qobject_cast<const Entry *>(cell);
    return !box || box->text().isEmpty() || box->text() == "0";
}

} // namespace

Pass::Pass(Workstation &user, const Answers &answers, const QString &suffix)
    : m_user(user)
    , m_answers(answers)
    , m_suffix(suffix)
{}

void Pass::run(const QList<ChapterEntry> &chapters, Way way)
{
    m_way = way;
    for (const ChapterEntry &entry : chapters)
        writeChapter(entry.form);
}

void Pass::measure(const QString &, const QString &, const std::function<void()> &steps)
{
    steps();
}

void Pass::picture(const QString &) {}

void Pass::writeChapter(const QString &form)
{
    m_chapter = form;
    const QString chapter = form + m_suffix;
    measure("chapter_open_ms", chapter, [&] { m_user.choose(form); });
    // A chapter that this client does not need says so, and does not open.
    if (m_user.formName() != form && !m_user.message().isEmpty()) {
        m_user.acknowledge();
        expect("foprog");
        return;
    }
    expect(form);

    const auto *tabs = m_user.control<QTabWidget>("lp");
    while (tabs->currentIndex() < tabs->count() - 1) {
        const QString page = chapter + QString::asprintf("-%02d", tabs->currentIndex() + 1);
        tickEverything(page);
        answerQuestions();
        // An answer may bring up more to tick.
        tickEverything(page);
        fillBoxes();
        writeTexts();
        fillLists(page);
        takeProposals();
        editProposedTexts();
        picture(page);
        measure("interaction_ms", page + " turned", [&] { m_user.click("command1"); });
        expect(form);
    }
    picture(chapter + "-preview");

    measure("chapter_close_ms", chapter, [&] { m_user.click("kilep"); });
    expect("foprog");
}

void Pass::expect(const QString &form) const
{
    if (m_user.formName() != form)
        throw std::runtime_error(
            (form + " is not in front, but " + m_user.formName() + " " + m_user.message()).toStdString());
}

/// What the answers leave open is ticked.
void Pass::tickEverything(const QString &page)
{
    for (const QCheckBox *box : controls<QCheckBox>()) {
        if (!isUsable(box) || isInList(box))
            continue;
        if (box->isChecked() != m_answers.tick(m_chapter, *box).value_or(true))
            measure("interaction_ms", page + " ticked", [&] { m_user.click(box->objectName()); });
    }
}

void Pass::answerQuestions()
{
    for (const Csop *question : controls<Csop>()) {
        if (!isUsable(question))
            continue;
        if (const std::optional<int> answer = m_answers.option(m_chapter, *question)) {
            click(question->option(*answer));
            continue;
        }
        if (m_way == Fullest) {
            answerFully(question);
            continue;
        }
        const int lacking = lackingTexts();
        const int given = question->value();
        if (lacking == 0)
            continue;
        for (const QRadioButton *option : question->findChildren<QRadioButton *>()) {
            if (lackingTexts() >= lacking)
                click(option);
        }
        if (lackingTexts() >= lacking)
            click(question->option(given));
    }
}

void Pass::answerFully(const Csop *question)
{
    const QList<QRadioButton *> options = question->findChildren<QRadioButton *>();
    const QRadioButton *fullest = nullptr;
    int most = -1;
    for (const QRadioButton *option : options) {
        if (!option->isEnabled())
            continue;
        click(option);
        if (const int shown = shownControls(); shown > most) {
            most = shown;
            fullest = option;
        }
    }
    if (fullest)
        click(fullest);
}

/// The pages that are needed come first, then the controls of this page.
int Pass::shownControls() const
{
    const auto *tabs = m_user.control<QTabWidget>("lp");
    int needed = 0;
    for (int tab = 0; tab < tabs->count(); ++tab)
        needed += tabs->isTabEnabled(tab) ? 1 : 0;
    const QList<QWidget *> shown = controls<QWidget>();
    return needed * 1000 + int(std::ranges::count_if(shown, [](const QWidget *control) {
               return isUsable(control) && control->focusPolicy() != Qt::NoFocus;
           }));
}

int Pass::lackingTexts() const
{
    return int(std::ranges::count_if(controls<QPlainTextEdit>(), [this](const QPlainTextEdit *editor) {
        return proposalButton(editor) && (!editor->isVisible() || editor->document()->isEmpty());
    }));
}

/// The boxes of the page, and those behind the options of its questions; those of a list are filled in otherwise.
void Pass::fillBoxes()
{
    for (const Entry *box : controls<Entry>()) {
        const auto *question = qobject_cast<const Csop *>(box->parentWidget());
        if (!isUsable(box) || isInList(box) || (question && question->tx() == box))
            continue;
        if (const std::optional<QString> value = m_answers.value(m_chapter, *box); value && *value != box->text())
            fill(*box, *value);
    }
}

/// The texts that propose nothing, where the user has something to write.
void Pass::writeTexts()
{
    for (const QPlainTextEdit *editor : controls<QPlainTextEdit>()) {
        if (!isUsable(editor) || proposalButton(editor))
            continue;
        if (const std::optional<QString> text = m_answers.text(m_chapter, *editor);
            text && *text != editor->toPlainText())
            m_user.fill(editor->objectName(), *text);
    }
}

/// Each list takes its rows. It has one to type in; Down from the last one adds another, and once every line shows a
/// row, the list scrolls so that the new row stands on the last line. A row is filled on the line that shows it.
void Pass::fillLists(const QString &page)
{
    for (const chapter::ListView *list : controls<chapter::ListView>()) {
        if (!isUsable(list))
            continue;
        const QString table = list->objectName();
        const Rows rows = m_answers.rows(m_chapter, *list);
        const auto cellOf = [&](qsizetype line, const QString &column) {
            return list->findChild<QWidget *>(QString("%1.%2.%3").arg(table).arg(line + 1).arg(column));
        };
        const auto hasLine = [&](qsizetype line) {
            const QString prefix = QRegularExpression::escape(QString("%1.%2.").arg(table).arg(line + 1));
            return !list->findChildren<QWidget *>(QRegularExpression('^' + prefix)).isEmpty();
        };
        qsizetype lines = 0;
        while (hasLine(lines))
            ++lines;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const qsizetype line = std::min(row, lines - 1);
            QWidget *first = row < lines ? firstEditable(list, row) : nullptr;
            if (row > 0 && !first) {
                QWidget *above = firstEditable(list, std::min(row - 1, lines - 1));
                m_user.click(above->objectName());
                measure("interaction_ms", page + " row added", [&] { m_user.press(Qt::Key_Down); });
                first = firstEditable(list, line);
            }
            if (!first) // a list that adds no row, as one of some of the table's rows, holds what it can
                break;
            for (const auto &[column, value] : rows[row].asKeyValueRange())
                fillCell(cellOf(line, column), value);
        }
    }
}

void Pass::fillCell(const QWidget *cell, const QString &value)
{
    if (!cell || !isUsable(cell))
        return;
    if (const auto *tick = qobject_cast<const QCheckBox *>(cell)) {
        if (tick->isChecked() != !value.isEmpty())
            m_user.click(cell->objectName());
    } else if (const auto *box = qobject_cast<const Entry *>(cell); box && isEmptyCell(cell)) {
        fill(*box, value);
    }
}

/// Where the user words a proposed text otherwise, or deletes it because it does not fit the client.
void Pass::editProposedTexts()
{
    for (const QPlainTextEdit *editor : controls<QPlainTextEdit>()) {
        if (!isUsable(editor) || !proposalButton(editor))
            continue;
        if (const std::optional<QString> text = m_answers.text(m_chapter, *editor);
            text && *text != editor->toPlainText())
            m_user.fill(editor->objectName(), *text);
    }
}

/// What the box cannot hold would be cut off unseen.
void Pass::fill(const Entry &box, const QString &value)
{
    if (value.size() > box.maxLength()) {
        throw std::runtime_error(QString("%1 in %2 holds %3 characters, not \"%4\"")
                                     .arg(box.objectName(), m_chapter)
                                     .arg(box.maxLength())
                                     .arg(value)
                                     .toStdString());
    }
    m_user.fill(box.objectName(), value);
}

void Pass::takeProposals()
{
    for (const QPlainTextEdit *editor : controls<QPlainTextEdit>()) {
        if (const QWidget *button = proposalButton(editor); button && isUsable(button))
            click(button);
    }
}

void Pass::click(const QWidget *control)
{
    m_user.click(control->objectName());
    // A text that stays empty for this client may be explained.
    if (!m_user.message().isEmpty())
        m_user.acknowledge();
}

QWidget *Pass::currentPage() const
{
    return m_user.control<QTabWidget>("lp")->currentWidget();
}

QWidget *Pass::proposalButton(const QWidget *editor) const
{
    return currentPage()->findChild<QWidget *>(editor->objectName() + ".alap1");
}
