#pragma once

#include "menu.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

/// The window behind all forms, with the main menu. The user cannot close it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    /// Builds the menu from the edition's pads and bars.
    void menu(const QList<Pad> &pads, const Edition &edition, const std::function<bool(const QString &form)> &hasForm);

    /// The menu's keys, for the modeless forms to answer too.
    const QList<QAction *> &formKeys() const { return m_formKeys; }

    /// The rows of `kesz` that the menu shows.
    QStringList markedRows() const { return m_marks.keys(); }
    void setMark(const QString &lap, bool done);

    /// While the menu is locked its pads cannot be chosen.
    bool menutilt() const { return m_locks > 0; }

    /// Tells the open forms to let go of their tables, so that the next form can have them.
    void allbe() { emit closingTables(); }

signals:
    void formChosen(const QString &form);
    void closingTables();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class MenuLock;

    void addBar(QAction *action, const Bar &bar, bool enabled);
    void addHotKey(QChar letter);
    void changeLocks(int by);

    int m_locks = 0;
    QHash<QAction *, bool> m_lockablePads; ///< with whether each has anything to open
    QHash<QString, QAction *> m_marks;
    QList<QAction *> m_formKeys;
};

/// Keeps the menu locked for as long as it lives.
class MenuLock
{
public:
    explicit MenuLock(MainWindow &window)
        : m_window(window)
    {
        m_window.changeLocks(+1);
    }
    ~MenuLock() { m_window.changeLocks(-1); }

private:
    Q_DISABLE_COPY_MOVE(MenuLock)

    MainWindow &m_window;
};
