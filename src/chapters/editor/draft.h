#pragma once

#include "chapter.h"

#include <QHash>

namespace chapter {

/// A chapter being worked on: its answers and texts, its page flags, its proposals and its closing. It has no window;
/// the editor tells it what the user does, and then shows what it holds. Failures are thrown as FileError.
class Draft
{
public:
    /// What a step asks of the window, besides showing the new state.
    struct Requests
    {
        QString focus;
        QStringList notice;
    };

    enum Manner {
        Silently,
        AsItsButton, ///< with the focus moving into the editor, and with the text's notice
        OnRequest,   ///< the user has pressed that button
    };

    Draft(const Chapter &declaration, const Edition &edition, Record client, int pev, const Folder &dataSet,
          Table templates);

    const Chapter &chapter() const { return m_chapter; }
    const Inputs &in() const { return m_inputs; }

    /// Reads the flags and, until the chapter has been closed once, proposes the blank texts of the pages not done.
    void open();
    bool wasClosedBefore() const { return m_closedBefore; }

    // Pages count from 1, and the preview comes after the last.

    int pageCount() const { return int(m_chapter.pages.size()); }
    int previewPage() const { return pageCount() + 1; }
    const Page &page(int number) const { return m_chapter.pages.at(number - 1); }
    /// The current page.
    int aktlap() const { return m_current; }
    bool isDone(int page) const { return m_done.value(page - 1); }
    bool isNeeded(int page) const;
    bool isComplete() const;
    QString tabCaption(int page) const;

    void turnTo(int page);
    /// Marks the current page, and turns to the next one that is needed.
    void turnOn(bool done);
    /// Turns to the last page that is needed.
    void turnBack();

    // What the user does. Each stores the change, and then runs its rules.

    void answer(const Choice &choice, int option);
    void tick(const Ticks &group, const Tick &tick, bool ticked);
    /// Ticks or clears every box of the current page.
    void tickAll(const SelectAll &buttons, bool ticked);
    void type(const Box &box, const Value &value);
    void leave(const Box &box);
    /// A digit typed for a choice that acts on leaving. Like a box's leaving rule it acts at the latest when the page
    /// is turned or the chapter closed, which can happen with the caret still in the box.
    void typeDigit(const Choice &choice, int digit);
    void run(const Rule &rule);
    /// Replaces a text by another proposal than its own.
    void replace(const QString &memo, const Proposal &proposal);

    // Lists. Their rows count from 0, among those that the list shows.

    QList<Record> rows(const List &list) const;
    void addRow(const List &list);
    void setCell(const List &list, int row, const QString &column, const Value &value);
    /// For the rules that change rows.
    Table &table(const QString &name) { return m_data.table(name); }

    /// Writes a text's proposal over it. Unless the user has asked for that, a text that is not blank is replaced
    /// only when the proposal is another than when it was last made, or than when the chapter was opened.
    void propose(const QString &memo, Manner manner);
    /// For the proposals from now on.
    void setTemplates(Table templates) { m_templates = std::move(templates); }
    void set(const QString &field, const Value &value);
    void focus(const QString &control) { m_requests.focus = control; }
    Requests takeRequests() { return std::exchange(m_requests, {}); }

    /// Commits the answers and texts.
    void save() { m_data.save(); }
    /// Commits them together with the chapter's print lines.
    void print();
    /// Commits them together with the flags, the preview memo and the print lines.
    void close();

    /// The key of a page's row in `kesz`; page 0 is the whole chapter.
    QString flagKey(int page) const;
    /// The two digits of `cskod` that all the chapter's print lines share.
    QString codePrefix() const { return m_chapter.code.left(2); }

private:
    Q_DISABLE_COPY_MOVE(Draft)

    /// Reads from `kesz` which pages are done and whether the chapter was ever closed.
    void kesze();
    /// Makes the opening proposals and puts the focus on the first text.
    void nyit();
    void finishTyping() { run(std::exchange(m_onLeaving, {})); }
    QList<const List *> currentLists() const;
    void seedLists();
    void tidyLists();
    /// Writes into `kesz` which pages are done, and whether the whole chapter is.
    void keszv(Table &kesz) const;
    void writePrintLines(const QString &text);
    QString plainText() const { return outline::plainText(m_chapter.outline, m_inputs); }
    std::optional<QString> evaluate(const Proposal &proposal) const;

    const Chapter m_chapter;
    Table m_templates;
    Workspace m_data;
    Inputs m_inputs;

    QHash<QString, const Text *> m_texts;
    QHash<QString, std::optional<QString>> m_lastProposed;
    QList<bool> m_done;
    bool m_closedBefore = false;
    int m_current = 1;
    QHash<int, QString> m_tabsUntilLeft; ///< by page
    Rule m_onLeaving;                    ///< what the box that is being typed in has yet to do
    Requests m_requests;
};

} // namespace chapter
