#include "mainwindow.h"

#include "classes/form.h"
#include "editpad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

MainWindow::MainWindow()
{
    setObjectName("foprog");
    setWindowTitle("Merkavo");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setContextMenuPolicy(Qt::NoContextMenu);

    // The window paints its ground itself rather than through a central widget, which the menu bar would push down
    // when it gets its pads, and so have the whole screen painted twice as the program starts.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(1024, 700);

    // The arrow keys may lead from a form's popup to a pad that has none, and so holds no keyboard of its own.
    connect(menuBar(), &QMenuBar::hovered, this, [this](const QAction *pad) {
        if (!pad->menu() && !menuBar()->underMouse() && QApplication::activeWindow() != this) {
            menuBar()->setFocus(Qt::MenuBarFocusReason);
            activateWindow();
        }
    });
}

MainWindow::~MainWindow()
{
    // Their menu locks need this window whole.
    qDeleteAll(findChildren<Form *>(Qt::FindDirectChildrenOnly));
}

void MainWindow::menu(const QList<Pad> &pads, const Edition &edition,
                      const std::function<bool(const QString &)> &hasForm)
{
    // A menu bar that is shown lays all its pads out again at each one that it gains or that changes.
    const bool wasHidden = menuBar()->isHidden();
    menuBar()->hide();

    QString hotKeys;
    for (const Pad &pad : pads) {
        if (!edition.has(pad.only))
            continue;

        if (const QChar letter = pad.caption.front(); !hotKeys.contains(letter)) {
            hotKeys += letter;
            addHotKey(letter);
        }

        if (pad.kind == Pad::Command) {
            QAction *action = menuBar()->addAction(pad.caption);
            addBar(action, pad.bars.first(), true);
            m_lockablePads.insert(action, hasForm(pad.bars.first().form));
            continue;
        }

        QMenu *popup = menuBar()->addMenu(pad.caption);
        if (pad.kind == Pad::Editing) {
            m_formKeys.append((new EditPad(popup))->formKeys());
            continue;
        }
        m_lockablePads.insert(popup->menuAction(), true);
        for (const Bar &bar : pad.bars) {
            if (!edition.has(bar.only))
                continue;
            if (bar.caption.isEmpty())
                popup->addSeparator();
            else
                addBar(popup->addAction(bar.caption), bar, hasForm(bar.form));
        }
    }
    changeLocks(0);
    menuBar()->setHidden(wasHidden);
}

void MainWindow::addBar(QAction *action, const Bar &bar, bool enabled)
{
    action->setObjectName(bar.form);
    action->setEnabled(enabled);
    if (!bar.lap.isEmpty())
        m_marks.insert(bar.lap, action);

    // Choosing a bar does not toggle its mark.
    connect(action, &QAction::triggered, action, [action] { action->setChecked(action->isCheckable()); });
    // Queued, so that the menu has given the focus back before a form takes it.
    const auto open = [this, bar] {
        if (bar.closesTables)
            allbe();
        emit formChosen(bar.form);
    };
    connect(action, &QAction::triggered, this, open, Qt::QueuedConnection);
}

/// The menu bar answers its letters only while this window is active. The modeless forms borrow these actions.
void MainWindow::addHotKey(QChar letter)
{
    auto *action = new QAction(this);
    action->setShortcut(QKeySequence(QString("Alt+") + letter));
    connect(action, &QAction::triggered, this, [this, letter] {
        for (QAction *pad : menuBar()->actions()) {
            if (pad->menu() && pad->text().startsWith(QString(u'&') + letter)) {
                menuBar()->setActiveAction(pad);
                QKeyEvent toFirstBar(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(pad->menu(), &toFirstBar);
                return;
            }
        }
    });
    m_formKeys.append(action);
}

void MainWindow::setMark(const QString &lap, bool done)
{
    if (QAction *action = m_marks.value(lap)) {
        action->setCheckable(done);
        action->setChecked(done);
    }
}

void MainWindow::changeLocks(int by)
{
    m_locks += by;
    for (const auto [pad, available] : m_lockablePads.asKeyValueRange())
        pad->setEnabled(available && !menutilt());

    // A letter that pads share goes to the first that can be chosen: Qt would alternate, and one of them is "Kilépés".
    QString taken;
    for (QAction *pad : menuBar()->actions()) {
        const QString caption = pad->text().remove(u'&');
        const bool ownsLetter = pad->isEnabled() && !taken.contains(caption.front());
        pad->setText(ownsLetter ? u'&' + caption : caption);
        if (ownsLetter)
            taken += caption.front();
    }
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), QColor(206, 213, 223));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
