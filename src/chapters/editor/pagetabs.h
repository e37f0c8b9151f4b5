#pragma once

#include <QTabWidget>

#include <functional>

namespace chapter {

/// Tabs that keep their width when a page is marked. They turn no page by themselves: a click or Ctrl+Tab only asks.
class PageTabs : public QTabWidget
{
public:
    using Request = std::function<void(int tab)>;

    explicit PageTabs(Request request);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Request m_request;
};

} // namespace chapter
