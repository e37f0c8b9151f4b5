#pragma once

#include <QTabWidget>

#include <functional>
#include <optional>

namespace chapter {

/// Tabs that keep their width when a page is marked. They turn no page by themselves: a click or Ctrl+Tab only asks.
class PageTabs : public QTabWidget
{
public:
    using Request = std::function<void(int tab)>;

    explicit PageTabs(Request request);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// What the placing of the tabs and the pages follows from.
    struct Measures
    {
        QSize size, tabs, leastTabs, pages, leastPages;
        bool operator==(const Measures &) const = default;
    };
    Measures measures() const;

    Request m_request;
    std::optional<Measures> m_placedFor;
};

} // namespace chapter
