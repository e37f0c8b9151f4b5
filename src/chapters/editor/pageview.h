#pragma once

#include "classes/layout.h"
#include "draft.h"

namespace chapter {

/// The controls of one content page. They show the draft, and report what the user does as steps to be run on it.
class PageView : public QWidget
{
    Q_OBJECT
public:
    /// What the page needs of its window.
    struct Host
    {
        /// Runs a step, shows its outcome and saves it.
        std::function<void(const Rule &)> perform;
        /// The same for a key typed, which is saved a moment later.
        std::function<void(const Rule &)> performTyping;
        /// The same for a control that is left, which is saved once the window has done what the user asked of it: a
        /// button clicked out of a box saves both steps at once.
        std::function<void(const Rule &)> performLeaving;
        /// Tells the user why the focus stays in a box.
        std::function<void(const QString &)> refuse;
        QWidget *doneButton;
        /// Fetches the defaults that any workstation has saved since the chapter was opened.
        Rule rereadTemplates;
        std::function<void(const Text &)> saveAsDefault;
    };

    PageView(const Draft &draft, const Page &page, Host host);

    /// Makes every control show what the draft holds now.
    void refresh();

    /// The control of that name. For one that is hidden or disabled it is the next that is not, else "Kész / Lapoz";
    /// null when the page has no such control.
    QWidget *target(const QString &name) const;
    /// Where the paging buttons put the focus; null to leave it.
    QWidget *firstControl() const;
    QWidget *firstTabStop() const { return tabStopAfter(this); }

private:
    /// `columns` is the room that captions have, in characters; none within a line, where nothing wraps.
    ui::Item build(const Element &element, int columns);
    ui::Item build(const Label &label, int columns);
    ui::Item build(const Text &text, int columns);
    ui::Item build(const Box &box, int columns);
    ui::Item build(const Choice &choice, int columns);
    ui::Item build(const Ticks &group, int columns);
    ui::Item build(const SelectAll &buttons, int columns);
    ui::Item build(const List &list, int columns);
    ui::Item build(const Block &block, int columns);
    ui::Items buildAll(const Elements &elements, int columns);
    QWidget *entry(const Box &box);
    ui::Item buttonsOf(const Text &text);
    const Frame &frame() const { return m_draft.chapter().frame; }
    void routeKeys();
    bool isUsable(const QWidget *control) const;
    QWidget *tabStopAfter(const QWidget *start) const;

    const Draft &m_draft;
    const Inputs &m_in;
    const Page &m_page;
    Host m_host;
    QList<std::function<void()>> m_bindings; ///< each brings one control up to date
};

} // namespace chapter
