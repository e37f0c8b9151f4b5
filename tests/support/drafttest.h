#pragma once

#include "chapters/editor/draft.h"
#include "programtest.h"

/// A chapter at work without a window, in a new data set.
///
/// Its templates are markers: the second alternative of the key 05 reads "<05.2>". So a test sees which cells a
/// proposal takes and what it puts between them, whatever the shipped texts say.
class DraftTest : public EditionsTest
{
protected:
    /// ShippedOrGap: the shipped texts, but an empty cell reads "<gap 05.2>", so that a proposal that reads one shows.
    enum Templates { Markers, Shipped, ShippedOrGap };

    DraftTest();

    /// The client's `bmod`, `merleg`, `ermod16` and `ermod` are 1 unless given.
    chapter::Draft &open(const chapter::Chapter &chapter, const Cells &client = {}, Templates templates = Markers);
    /// Changes a one-record table on the disk; before open(), as another chapter would have.
    void store(const QString &table, const Cells &cells);

    // What the user does, by field.
    void answer(const QString &field, int option);
    void tick(const QString &field, bool ticked = true);
    /// Turns to the page and presses "Összes kijelölése", or "Összes kijelölést levesz".
    void tickAll(int page, bool ticked = true);
    /// Types into a box and leaves it.
    void type(const QString &field, const Value &value);
    void pressProposal(const QString &memo) { draft().propose(memo, chapter::Draft::OnRequest); }
    /// Calls back once for every option of every question, and for every box ticked by itself and with all before it.
    void varyAnswers(const std::function<void()> &check);

    chapter::Draft &draft() { return *m_draft; }
    /// With ¶ for CR LF.
    QString memo(const QString &field) const;
    /// Several memos, with | between them.
    QString texts(const QStringList &fields) const;
    /// Makes every text of the chapter read as its own field's name.
    void nameEveryText();
    /// The chapter's text, with ¶ for CR LF.
    QString plain() const;
    /// Its rich text: `[centred 14 bold]` is a format, `{…}` a run, ¶ a paragraph mark and `<page>` a page break.
    /// A table's row reads `<row|head:Title|centred text|left:text|right:text>`; one that does not simply fill the page
    /// begins with its width, indent and edges, as `<row 7000 +1000 @6000 @8000|`.
    QString rich() const;

    const Folder data; ///< the data set
    int pev = 2024;    ///< the business year of the next open()

private:
    std::optional<Edition> m_edition;
    std::unique_ptr<chapter::Draft> m_draft;
};

/// The elements of one kind on all pages.
template <typename Kind>
QList<const Kind *> allOf(const chapter::Chapter &declaration)
{
    QList<const Kind *> found;
    for (const chapter::Page &page : declaration.pages)
        found += chapter::all<Kind>(page.elements);
    return found;
}

/// The boxes that stand by themselves, and those within options.
QList<const chapter::Box *> boxesOf(const chapter::Chapter &declaration);
