#pragma once

#include "apps/chapters.h"
#include "classes/csop.h"
#include "driver/workstation.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <optional>

/// The rows of a list, by column. A tick is given by any text, and one given by none is cleared.
using Rows = QList<QHash<QString, QString>>;

namespace chapter {
class ListView;
}

/// What the user gives on a page of a chapter, which is named by its form. What is not given is left to the pass.
class Answers
{
public:
    virtual ~Answers() = default;

    /// The option to choose in a question.
    virtual std::optional<int> option(const QString &chapter, const Csop &question) const = 0;
    /// Whether a box outside the lists is ticked.
    virtual std::optional<bool> tick(const QString &chapter, const QCheckBox &box) const = 0;
    /// What a box outside the lists holds; one behind an option of a question completes its sentence.
    virtual std::optional<QString> value(const QString &chapter, const Entry &box) const = 0;
    /// What a text holds; one that has a proposal holds it unless this is given.
    virtual std::optional<QString> text(const QString &chapter, const QPlainTextEdit &editor) const = 0;
    /// The rows of a list. A list that lacks a column, or whose rows are made on another page, takes only what it
    /// has; what a row already holds stays.
    virtual Rows rows(const QString &chapter, const chapter::ListView &list) const = 0;
};

/// One pass through the chapters of the client-year that has been entered, page by page, as a user who takes every
/// proposal. It knows no chapter, but does what it finds on each page. A step that cannot be taken throws.
class Pass
{
public:
    /// How the questions that the answers leave open are answered.
    enum Way {
        /// An answer stays as it is, unless another one brings up a text that the page lacks.
        AsTheyStand,
        /// Each takes the option that brings up the most.
        Fullest,
    };

    /// The names of the chapters in the figures and pictures carry the suffix.
    Pass(Workstation &user, const Answers &answers, const QString &suffix = {});
    virtual ~Pass() = default;

    void run(const QList<ChapterEntry> &chapters, Way way = AsTheyStand);

protected:
    /// Takes the steps of an action; the benchmark times them by the figure and the chapter or page.
    virtual void measure(const QString &figure, const QString &action, const std::function<void()> &steps);
    /// At each page, and at the preview that the chapter ends with.
    virtual void picture(const QString &name);

    Workstation &m_user;

private:
    void writeChapter(const QString &form);
    void expect(const QString &form) const;
    void tickEverything(const QString &page);
    void answerQuestions();
    void answerFully(const class Csop *question);
    int shownControls() const;
    int lackingTexts() const;
    void fillBoxes();
    void writeTexts();
    void fillLists(const QString &page);
    void fillCell(const QWidget *cell, const QString &value);
    void fill(const Entry &box, const QString &value);
    void takeProposals();
    void editProposedTexts();
    void click(const QWidget *control);
    QWidget *currentPage() const;
    QWidget *proposalButton(const QWidget *editor) const;

    template <typename Control>
    QList<Control *> controls() const
    {
        return currentPage()->template findChildren<Control *>();
    }

    const Answers &m_answers;
    const QString m_suffix;
    QString m_chapter;
    Way m_way = AsTheyStand;
};
