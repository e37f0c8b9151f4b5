#pragma once

#include "layout.h"

#include <QDialog>

/// What a form needs to know of the program that shows it.
struct Screen
{
    QWidget *mainWindow = nullptr;
    double nagyitas = 1;       ///< the zoom factor
    bool kep1Tooltips = false; ///< forms of the base Kep1 show their tooltips
    bool thinBorders = false;  ///< every Container is drawn with a border
    QList<QAction *> menuKeys; ///< the main menu's keys, which a modeless form answers too

    /// For the forms that always open at their designed size.
    Screen unzoomed() const { return {mainWindow, 1, kep1Tooltips, thinBorders, menuKeys}; }
};

/// What the two form bases share. A form is centred on the screen and zoomed, closes on Esc, and asks an Entry's check
/// before the user takes the focus from it. Its name, like each control's, is its objectName.
///
/// A modal form lives on the stack and is run(); a modeless one is made with `new`, is present()ed, and deletes itself.
class Form : public QDialog
{
    Q_OBJECT
public:
    /// Shows the form modally. True when it was closed by accept().
    bool run();
    /// Shows the form beside the others, in the place of an open one of the same name.
    void present();

    void done(int result) override;

    /// For a form that is opened over this one.
    const Screen &shownOn() const { return m_screen; }

protected:
    enum Sizing { FixedSize, Resizable };

    Form(const Screen &screen, const QString &name, const QString &caption, bool showsTooltips);

    /// Lays the form out and zooms it; call it once.
    void setContent(const ui::Item &content, Sizing sizing = FixedSize);
    /// The size at which a resizable form opens at zoom 1, as far as the screen allows.
    void setDesignedSize(QSize size);
    /// Zooms and frames a part of the form that is built after setContent().
    void adopt(QWidget *part) const;
    /// Under any window manager: the form draws its title itself, and the window has no buttons.
    void removeCloseBox();
    void centre();
    /// Steps aside for another form, and comes back in the same place.
    void hideDuring(const std::function<void()> &work);

    /// Whether Esc closes the form when this control has the focus and no use for the key.
    virtual bool closesOnEscape(const QWidget *focused) const;
    /// Runs however the form is being closed; false keeps it open.
    virtual bool closing() { return true; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void prepare();
    QSize roomOnScreen() const;
    void fitOnScreen();
    void moveOntoScreen();
    bool focusMayLeave(const QWidget *clicked);

    Screen m_screen;
    bool m_showsTooltips;
    double m_zoom; ///< the screen's factor, or less where the form would not fit the screen at it
    bool m_hasCloseBox = true;
    bool m_clickRefused = false;
};

/// The base of the dialogs, the client forms and the chapters of the accounting policy.
class Sform : public Form
{
protected:
    Sform(const Screen &screen, const QString &name, const QString &caption = "Merkavo")
        : Form(screen, name, caption, false)
    {}
};

/// The base of the cash-management, output and ledger forms, and of the zoom form.
class Kep1 : public Form
{
protected:
    Kep1(const Screen &screen, const QString &name, const QString &caption)
        : Form(screen, name, caption, screen.kep1Tooltips)
    {}
};
