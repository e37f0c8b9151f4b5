#include "editor.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/keys.h"
#include "classes/look.h"
#include "classes/szovegbe.h"
#include "output/printing.h"
#include "pagetabs.h"
#include "pageview.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/templates.h"
#include "shell/uzen.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>

namespace chapter {

namespace {

using namespace std::chrono_literals;

/// The window of every chapter. Each step of the user's is run on the draft, and then the window shows the draft.
class Editor : public Sform
{
public:
    Editor(Program &program, std::unique_ptr<Draft> draft)
        : Sform(program.screen(), draft->chapter().form, draft->chapter().caption)
        , m_program(program)
        , m_menuLock(program.window)
        , m_draft(std::move(draft))
    {
        using namespace ui;

        for (int page = 1; page <= m_draft->previewPage(); ++page)
            m_tabs->addTab(new QWidget, {});

        m_pendingSave.setSingleShot(true);
        m_pendingSave.callOnTimeout(this, &Editor::save);

        for (Button *button : {m_command1, m_command2})
            button->setMinimumWidth(170);
        // A last chapter hides its second button on the preview; "Visszalép" stays where "Kész / Lapoz" was.
        QSizePolicy keepsItsPlace = m_command2->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        m_command2->setSizePolicy(keepsItsPlace);
        QLabel *hint = frame().usesEscape ? kisszov("ESC    -    Kilépés a szövegszerkesztésből") : nullptr;
        Button *printPreview = nykep([this] { previewPrint(); });
        printPreview->setText(frame().printPreviewCaption);
        if (!frame().printPreviewIsTabStop)
            printPreview->outOfTabOrder();
        setContent(Column{Item(m_tabs).growing(), Row{hint, stretch(), m_command1, m_command2, gap(24), printPreview,
                                                      kilep([this] { reject(); })}},
                   Resizable);
        setDesignedSize({1290, 680});

        perform({});
        // Enlarged, the window takes its measure of every page before it is fitted to the screen, also of those that
        // an answer is yet to ask for, so it is made smaller once and not again at the first page that would not fit.
        if (program.nagyitas > 1) {
            const QScopedValueRollback showing(m_showing, true);
            for (int page = 1; page < m_draft->previewPage(); ++page) {
                if (!m_draft->page(page).elements.empty())
                    view(page);
            }
        }
        if (!focusWidget())
            view(1)->firstTabStop()->setFocus();
    }

    ~Editor() override
    {
        // Taking the pages down moves the focus, which they must not report to a draft that is gone.
        m_closed = true;
        delete m_tabs;
    }

private:
    const Frame &frame() const { return m_draft->chapter().frame; }
    bool onPreview() const { return m_draft->aktlap() == m_draft->previewPage(); }
    QString nextForm() const { return m_draft->chapter().next.of(m_draft->in()); }

    void perform(const Rule &step)
    {
        if (apply(step))
            save();
    }

    void performTyping(const Rule &step)
    {
        if (apply(step) && !m_pendingSave.isActive())
            m_pendingSave.start(700ms);
    }

    /// Reaching the preview brings only its own text, which is made again from what is saved: that is saved with the
    /// next key's save, within a second, and the preview is shown without waiting for the disk.
    void turn(const Rule &step)
    {
        if (!apply(step))
            return;
        if (!onPreview())
            save();
        else if (!m_pendingSave.isActive())
            m_pendingSave.start(700ms);
    }

    void performLeaving(const Rule &step)
    {
        if (apply(step))
            m_pendingSave.start(0ms);
    }

    /// False when it is not the user who has caused the step, but the window's own showing or closing.
    bool apply(const Rule &step)
    {
        if (m_showing || m_closed)
            return false;

        nyithiba(m_program, [&] {
            m_draft->run(step);
            showDraft();
        });
        const Draft::Requests requests = m_draft->takeRequests();
        if (const PageView *view = m_views.value(m_draft->aktlap()))
            moveFocus(view->target(requests.focus));
        if (requests.notice.size() == 1)
            uzen1(m_program, requests.notice[0]);
        else if (!requests.notice.isEmpty())
            uzen12(m_program, requests.notice[0], requests.notice[1]);
        return true;
    }

    void save()
    {
        m_pendingSave.stop();
        try {
            m_draft->save();
            m_saveHasFailed = false;
        } catch (const FileError &error) {
            // Said once: every later step tries again, and closing insists.
            if (!std::exchange(m_saveHasFailed, true))
                nyithiba(m_program, error);
        }
    }

    TableFile templateFile() const { return {m_program.pmkonyv, m_draft->chapter().templates, Access::Shared}; }

    void saveAsDefault(const Text &text)
    {
        if (uzen22(m_program, "Biztosan felül akarja irni az eddigi alapértelmezett szöveget?")) {
            try {
                templateFile().change([&](Table &templates) {
                    setTemplateText(templates, text.defaultKey, m_draft->in().value(text.field).text());
                });
            } catch (const FileError &error) {
                if (error.cause() == FileError::InUse)
                    uzen1(m_program, "Az állomány foglalt!");
                else
                    nyithiba(m_program, error);
            }
        }
        perform(focuses(text.field));
    }

    void showDraft()
    {
        const QScopedValueRollback showing(m_showing, true);
        const int current = m_draft->aktlap();
        if (onPreview())
            preview()->setMemo(m_draft->in().value(m_draft->chapter().previewMemo).text());
        else
            view(current)->refresh();

        if (m_tabs->currentIndex() != current - 1) {
            const bool focusIsOnPage = m_tabs->isAncestorOf(focusWidget());
            m_tabs->setCurrentIndex(current - 1);
            // Until a control is given the focus it rests on the page: Tab leads in, and Enter to "Kész / Lapoz".
            if (focusIsOnPage)
                moveFocus(onPreview() ? m_preview->parentWidget() : view(current));
        }

        for (int page = 1; page <= m_draft->previewPage(); ++page)
            showTab(page);
        m_command1->setText(onPreview() ? "Visszalép" : "Kész / Lapoz");
        const bool atEnd = onPreview() && nextForm().isEmpty();
        m_command2->setText(atEnd ? frame().endCaption : onPreview() ? "Következő képernyő" : "Nincs kész / Lapoz");
        m_command2->setHidden(atEnd && frame().endCaption.isEmpty());
        m_command2->setDisabled(atEnd);
    }

    void showTab(int page)
    {
        QTabBar *bar = m_tabs->tabBar();
        const int tab = page - 1;
        const bool isPreview = page == m_draft->previewPage();
        const bool done = !isPreview && m_draft->isDone(page);
        const QString caption = m_draft->tabCaption(page);
        const bool needed = m_draft->isNeeded(page);
        const QColor meaning = page == m_draft->aktlap() ? colours::red
                               : isPreview && m_preview  ? frame().leftPreviewColour
                               : isPreview               ? frame().unseenPreviewColour
                               : done                    ? colours::navy
                                                         : colours::black;
        // The style would draw a disabled tab in the colour given, as if it could be chosen.
        const QColor colour = needed ? meaning : faded(meaning);
        if (bar->tabText(tab) != caption)
            bar->setTabText(tab, caption);
        if (bar->isTabEnabled(tab) != needed)
            bar->setTabEnabled(tab, needed);
        if (bar->tabTextColor(tab) != colour)
            bar->setTabTextColor(tab, colour);
    }

    /// A page is built when it is first shown.
    PageView *view(int page)
    {
        if (!m_views.contains(page)) {
            const PageView::Host host{
                .perform = [this](const Rule &step) { perform(step); },
                .performTyping = [this](const Rule &step) { performTyping(step); },
                .performLeaving = [this](const Rule &step) { performLeaving(step); },
                .refuse = [this](const QString &text) { badInput(m_program, text); },
                .doneButton = m_command1,
                .rereadTemplates = [this](Draft &draft) { draft.setTemplates(templateFile().table()); },
                .saveAsDefault = [this](const Text &text) { saveAsDefault(text); },
            };
            // It shows only what the draft asks for before the window takes its measure: a window grows to hold
            // every block of a page at once, and does not shrink again.
            auto *built = new PageView(*m_draft, m_draft->page(page), host);
            built->refresh();
            place(page, *m_views.insert(page, built));
        }
        return m_views.value(page);
    }

    Szovegbe *preview()
    {
        if (!m_preview) {
            m_preview = new Szovegbe("preview");
            m_preview->setFont(fixedPitchFont());
            m_preview->setReadOnly(true);
            m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
            m_preview->setExits({.enter = m_command1});
            auto *page = new QWidget;
            ui::fill(page, m_preview, 12);
            place(m_draft->previewPage(), page);
        }
        return m_preview;
    }

    void place(int page, QWidget *content)
    {
        adopt(content);
        ui::fill(m_tabs->widget(page - 1), content);
        content->show();
    }

    static void moveFocus(QWidget *control)
    {
        if (control)
            control->setFocus();
    }

    /// Puts the focus where a paging button leaves it.
    void atlep()
    {
        const Condition &takesFocus = m_draft->chapter().previewTakesFocus;
        if (!onPreview())
            moveFocus(view(m_draft->aktlap())->firstControl());
        else if (!takesFocus || takesFocus(m_draft->in()))
            moveFocus(m_preview);
    }

    void chooseTab(int page)
    {
        const auto *box = qobject_cast<Entry *>(focusWidget());
        if (page == m_draft->aktlap() || (box && !box->mayLeave()))
            return;
        turn([=](Draft &draft) { draft.turnTo(page); });
        // The tabs take no focus: the page's first control takes it, as after a paging button.
        atlep();
    }

    void pressPagingButton(bool first)
    {
        if (onPreview() && !first)
            return accept();
        turn([&](Draft &draft) { onPreview() ? draft.turnBack() : draft.turnOn(first); });
        atlep();
    }

    void previewPrint()
    {
        if (!nyithiba(m_program, [this] { m_draft->print(); }))
            return;
        if (frame().restartsPageNumbers)
            m_program.oldal = 1;
        previewLines(m_program, m_draft->codePrefix(), frame().maximisesPrintPreview);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (isEnter(event))
            m_command1->setFocus();
        else
            Sform::keyPressEvent(event);
    }

    bool closesOnEscape(const QWidget *focused) const override
    {
        // The four buttons of the frame; no control of a page does.
        return frame().usesEscape && focused && !m_tabs->isAncestorOf(focused);
    }

    bool closing() override
    {
        m_closed = m_closed || nyithiba(m_program, [this] { m_draft->close(); });
        if (m_closed) {
            m_pendingSave.stop();
            m_program.window.setMark(m_draft->flagKey(0), m_draft->isComplete());
        } else {
            apply({}); // the attempt has tidied the lists
        }
        return m_closed;
    }

    /// "Következő képernyő".
    void accept() override
    {
        Sform::accept();
        if (m_closed) {
            m_program.window.allbe();
            m_program.open(nextForm());
        }
    }

    Program &m_program;
    const MenuLock m_menuLock;
    const std::unique_ptr<Draft> m_draft;

    PageTabs *m_tabs = new PageTabs([this](int tab) { chooseTab(tab + 1); });
    Button *m_command1 = ures(doneButton, {}, [this] { pressPagingButton(true); });
    Button *m_command2 = ures("command2", {}, [this] { pressPagingButton(false); });
    QHash<int, PageView *> m_views;
    Szovegbe *m_preview = nullptr;
    /// A save that the last key or the last control left is waiting for.
    QTimer m_pendingSave;

    bool m_showing = false;
    bool m_saveHasFailed = false;
    bool m_closed = false;
};

} // namespace

void edit(Program &program, const Chapter &chapter)
{
    std::unique_ptr<Draft> draft;
    QString refusal;
    const bool opened = nyithiba(program, [&] {
        const TableFile ceg(program.pakonyv, "ceg", Access::Shared);
        const TableFile templates(program.pmkonyv, chapter.templates, Access::Shared);
        draft = std::make_unique<Draft>(chapter, program.edition, currentClient(program, ceg.table()), program.pev,
                                        program.pkonyv, templates.table());
        refusal = chapter.refusal.of(draft->in());
        if (refusal.isEmpty())
            draft->open();
    });

    if (!refusal.isEmpty())
        uzen1(program, refusal);
    else if (opened)
        (new Editor(program, std::move(draft)))->present();
}

} // namespace chapter
