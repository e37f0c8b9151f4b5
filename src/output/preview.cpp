/*
 * Shows finished pages in a window where they can be turned, zoomed and printed. Buttons and keys
 * share the same actions, which act on the PageView. The view holds the current page and the zoom,
 * and its moved signal makes showPosition() renew both labels.
 */
#include "preview.h"

#include "classes/buttons.h"
#include "classes/keys.h"
#include "platform/reports/pageview.h"
#include "printing.h"
#include "shell/program.h"

#include <QScreen>

namespace {

const QList<int> zoomSteps{50, 75, 100, 125, 150, 200};

class Preview : public Kep1
{
public:
    Preview(Program &program, const reports::Pages &pages)
        : Kep1(program.screen(), "preview", "Nyomtatási kép")
        , m_view(new reports::PageView(pages))
        , m_count(int(pages.size()))
    {
        using namespace ui;

        m_view->setObjectName("pages");
        m_position->setObjectName("position");
        m_zoom->setObjectName("zoom");
        for (QLabel *label : {m_position, m_zoom})
            label->setAlignment(Qt::AlignCenter);
        m_position->setMinimumWidth(110);
        m_zoom->setMinimumWidth(48);

        // The action holds its own copy of the pages, so printing does not depend on the caller's
        // list.
        const auto printAll = [&program, pages] { print(program, pages, reports::Printer::Chosen); };
        QWidget *turning = Row({tool("first", "Első", {Qt::Key_Home}, [this] { m_view->turnTo(0); }),
                                tool("previous", "Előző", {Qt::Key_PageUp}, [this] { turn(-1); }), m_position,
                                tool("next", "Következő", {Qt::Key_PageDown}, [this] { turn(+1); }),
                                tool("last", "Utolsó", {Qt::Key_End}, [this] { m_view->turnTo(m_count); })},
                               4)
                               .toWidget();
        QWidget *sizing =
            Row({stretch(), tool("smaller", "Kisebb", {Qt::Key_Minus}, [this] { zoom(-1); }), m_zoom,
                 tool("larger", "Nagyobb", {Qt::Key_Plus, Qt::SHIFT | Qt::Key_Plus}, [this] { zoom(+1); }), stretch(),
                 tool("nyomtat", "Nyomtat", {Qt::CTRL | Qt::Key_P}, printAll)->withPicture("print.bmp"),
                 tool("kilep", "Kilép", {}, [this] { reject(); })->withPicture("close.bmp")},
                4)
                .toWidget();
        QWidget *tools = Row({turning, Item(sizing).growing()}, 4).toWidget();
        QLabel *keys = kisszov("PgUp, PgDn: lapozás      Home, End: első és utolsó oldal      Nyilak: görgetés      "
                               "+, -: méret      Ctrl+P: nyomtatás      Esc: kilépés");
        keys->setWordWrap(true);
        keys->setAlignment(Qt::AlignCenter);

        setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        // The content has to be set before the width test below, which asks layout() for the
        // margins and the tools for their minimum width.
        setContent(Column{tools, Item(m_view).growing(), keys}, Resizable);
        // Zoomed large, the tools do not fit beside each other on the screen, and the sizing ones go below. The row is
        // the one item of the widget that holds it.
        if (tools->minimumSizeHint().width()
            > screen()->availableSize().width() - 2 * layout()->contentsMargins().left())
            static_cast<QBoxLayout *>(tools->layout()->itemAt(0)->layout())->setDirection(QBoxLayout::TopToBottom);
        setDesignedSize({900, 700});

        connect(m_view, &reports::PageView::moved, this, &Preview::showPosition);
        // This first call fills the labels before the view has sent a signal.
        showPosition();
        m_view->setFocus();
    }

private:
    /// The focus stays with the pages, where the keys are.
    Button *tool(const QString &name, const QString &caption, const QList<QKeyCombination> &keys, const Action &action)
    {
        // The keys are bound to the view, which keeps the focus, and not to the button. An empty
        // list, as for kilep, binds none; larger has two, because a plus typed with Shift is
        // another combination.
        for (const QKeyCombination key : keys)
            onKey(m_view, key, action);
        Button *button = ures(name, caption, action);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

    void turn(int by)
    {
        // Stops at the last page: of three pages the last has index 2, and 2 + 1 < 3 fails.
        if (m_view->current() + by < m_count)
            m_view->turnTo(m_view->current() + by);
    }

    // A step off either end keeps the present zoom. From 100, at index 2, +1 gives 125; from 200,
    // index 5 + 1 lies outside the list, so value() returns its default, which is 200 again.
    void zoom(int by) { m_view->setZoom(zoomSteps.value(zoomSteps.indexOf(m_view->zoom()) + by, m_view->zoom())); }

    void showPosition()
    {
        m_position->setText(QString("%1 / %2 oldal").arg(m_view->current() + 1).arg(m_count));
        m_zoom->setText(QString("%1%").arg(m_view->zoom()));
    }

    reports::PageView *m_view;
    int m_count;
    QLabel *m_position = szov({});
    QLabel *m_zoom = szov({});
};

} // namespace

void preview(Program &program, const reports::Pages &pages, bool maximised)
{
    // previewLines() relies on this: when its reading fails, it passes an empty list and no window
    // follows the message.
    if (pages.isEmpty())
        return;
    Preview form(program, pages);
    if (maximised)
        form.setWindowState(Qt::WindowMaximized);
    form.run();
}
