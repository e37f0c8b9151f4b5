#include "form.h"

#include "entry.h"
#include "labels.h"
#include "look.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

#include <cmath>

namespace {

/// A click on a caption or on the bare form leaves the focus where it is.
bool takesClicks(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const bool acts = qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QTabBar *>(widget);
        if (widget->isEnabled() && (acts || widget->focusPolicy() & Qt::ClickFocus))
            return true;
    }
    return false;
}

/// The one that the window manager is to give the keyboard back to when a modal form closes.
const QWidget *windowInFront(const QWidget *mainWindow)
{
    if (const QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // Right after a form has closed, no other is active yet.
    const QList<Form *> forms = mainWindow->findChildren<Form *>(Qt::FindDirectChildrenOnly);
    const auto newest = std::find_if(forms.rbegin(), forms.rend(), [](const Form *form) { return form->isVisible(); });
    return newest == forms.rend() ? mainWindow : *newest;
}

/// The title of a window without buttons. Some window managers, openbox among them, draw the buttons of every window
/// that they decorate, whatever its hints say, so such a window is left undecorated and shows its title here.
class TitleBar : public QLabel
{
public:
    explicit TitleBar(const QString &caption)
        : QLabel(caption.trimmed())
    {
        setObjectName("title");
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QApplication::palette().highlight().color());
        palette.setColor(QPalette::WindowText, QApplication::palette().highlightedText().color());
        setPalette(palette);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setContentsMargins(6, 3, 6, 3);
    }

private:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
};

} // namespace

Form::Form(const Screen &screen, const QString &name, const QString &caption, bool showsTooltips)
    : QDialog(screen.mainWindow)
    , m_screen(screen)
    , m_showsTooltips(showsTooltips)
    , m_zoom(screen.nagyitas)
{
    setObjectName(name);
    // Qt gives a window without a title the name of the program's file.
    setWindowTitle(caption.isEmpty() ? " " : caption);
}

void Form::setContent(const ui::Item &content, Sizing sizing)
{
    if (m_hasCloseBox) {
        ui::fill(this, content, 14);
    } else {
        auto *body = new QWidget;
        ui::fill(body, content, 14);
        ui::fill(this, ui::Column({new TitleBar(windowTitle()), ui::Item(body).growing()}, 0), 1);
    }
    if (sizing == FixedSize)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    adopt(this);
}

void Form::setDesignedSize(QSize size)
{
    resize((size * m_zoom).boundedTo(roomOnScreen()));
}

QSize Form::roomOnScreen() const
{
    constexpr QSize windowFrame(16, 48);
    return screen()->availableSize() - windowFrame;
}

void Form::fitOnScreen()
{
    // Enlarged beyond the screen, a form would hide its far controls: it is enlarged only as far as it fits.
    for (int tries = 0; tries < 3 && m_zoom > 1; ++tries) {
        layout()->activate();
        const QSize room = roomOnScreen();
        const QSize least = minimumSize().expandedTo(layout()->minimumSize());
        if (least.width() <= room.width() && least.height() <= room.height())
            return;
        const double fits =
            m_zoom * std::min(double(room.width()) / least.width(), double(room.height()) / least.height());
        // In the zoom form's steps of a tenth, and a step lower when rounding has left it too large still.
        const double factor = std::max(1.0, std::min(std::floor(fits * 10) / 10, m_zoom - 0.1));
        meretez(this, factor / m_zoom);
        m_zoom = factor;
        layout()->activate();
        if (testAttribute(Qt::WA_Resized))
            resize(size().boundedTo(room));
        if (isVisible())
            moveOntoScreen();
    }
}

void Form::moveOntoScreen()
{
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int right = std::min(0, room.right() - frame.right());
    const int down = std::min(0, room.bottom() - frame.bottom());
    move(std::max(frame.left() + right, room.left()), std::max(frame.top() + down, room.top()));
}

void Form::adopt(QWidget *part) const
{
    if (m_screen.thinBorders) {
        for (Container *container : part->findChildren<Container *>())
            container->setFrameStyle(QFrame::StyledPanel);
    }
    if (!m_showsTooltips) {
        for (QWidget *control : part->findChildren<QWidget *>())
            control->setToolTip({});
    }
    // What it has inherited from the form is zoomed already.
    if (!part->testAttribute(Qt::WA_SetFont))
        part->setFont(QApplication::font());
    meretez(part, m_zoom);
}

void Form::removeCloseBox()
{
    m_hasCloseBox = false;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void Form::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_hasCloseBox) {
        QPainter painter(this);
        painter.setPen(QApplication::palette().highlight().color());
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Form::centre()
{
    layout()->activate();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QRect room = screen()->availableGeometry();
    const QPoint corner = room.center() - QRect({}, frameSize()).center();
    move(std::max(corner.x(), room.left()), std::max(corner.y(), room.top()));
}

void Form::prepare()
{
    fitOnScreen();
    centre();
    create();
    windowHandle()->installEventFilter(this);
}

bool Form::run()
{
    prepare();
    if (const QWidget *caller = windowInFront(m_screen.mainWindow))
        windowHandle()->setTransientParent(caller->windowHandle());

    // Not exec(), which would also come back when the form only hides for a while.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setModal(true);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    return result() == Accepted;
}

void Form::present()
{
    for (Form *older : m_screen.mainWindow->findChildren<Form *>(objectName(), Qt::FindDirectChildrenOnly)) {
        if (older->isVisible())
            older->reject();
    }
    addActions(m_screen.menuKeys);
    setAttribute(Qt::WA_DeleteOnClose);
    prepare();
    show();
    activateWindow();
}

void Form::hideDuring(const std::function<void()> &work)
{
    const QPoint place = pos();
    hide();
    work();
    move(place);
    show();
    activateWindow();
}

void Form::done(int result)
{
    if (closing())
        QDialog::done(result);
}

bool Form::closesOnEscape(const QWidget *) const
{
    return true;
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::Close && event->spontaneous() && !m_hasCloseBox) {
        event->ignore();
        return true;
    }
    const bool handled = QDialog::event(event);
    // A part built later, such as a chapter's page, may make an enlarged form too large for the screen.
    if (event->type() == QEvent::LayoutRequest && m_zoom > 1 && isVisible())
        fitOnScreen();
    return handled;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window sees a click before Qt has moved the focus for it.
    if (watched == windowHandle() && !QApplication::activePopupWidget()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QWidget *clicked = childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_clickRefused = takesClicks(clicked) && !focusMayLeave(clicked);
            return m_clickRefused;
        }
        if (event->type() == QEvent::MouseButtonDblClick) // follows the second press, and would act in its place
            return m_clickRefused;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && closesOnEscape(focusWidget()))
        reject();
    else
        event->ignore();
}

bool Form::focusNextPrevChild(bool next)
{
    const QWidget *from = focusWidget();
    // A check may also send the focus somewhere itself.
    if (!focusMayLeave(nullptr) || focusWidget() != from)
        return true;
    return QDialog::focusNextPrevChild(next);
}

bool Form::focusMayLeave(const QWidget *clicked)
{
    // Qt also moves the focus on when its box is being hidden or disabled; that is not the user leaving.
    const auto *box = qobject_cast<Entry *>(focusWidget());
    return !box || !box->isVisible() || !box->isEnabled() || box->mayLeave(clicked);
}
