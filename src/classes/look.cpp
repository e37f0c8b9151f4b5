#include "look.h"

#include "platform/tables/lock.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace {

constexpr int basePointSize = 10;

/// The marks of check boxes and options grow with their captions, and so follow the zoom.
class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle("Fusion")
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 9; // narrow enough for a chapter's eighteen tabs to fit

        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        const bool isMark = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight
                            || metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
        return isMark && widget ? qRound(pixels * widget->font().pointSizeF() / basePointSize) : pixels;
    }

    /// A menu bar asks for its overflow mark at once. Qt's own is a picture, and would load every image plug-in.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);

        QPixmap mark(16, 16);
        mark.fill(Qt::transparent);
        for (const int x : {3, 8})
            QPainter(&mark).drawPolyline(QPolygon({{x, 4}, {x + 4, 8}, {x, 12}}));
        return mark;
    }
};

/// Captions are red, navy and black by rule, so the ground must be light whatever the desktop's theme is.
QPalette lightPalette()
{
    QPalette palette(QColor(244, 245, 247), QColor(240, 241, 243));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours::black);
        palette.setColor(QPalette::Disabled, role, QColor(140, 144, 150));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.window().color());
    palette.setColor(QPalette::AlternateBase, QColor(246, 248, 251));
    palette.setColor(QPalette::Highlight, QColor(47, 95, 160));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void applyLook(const QString &programFolder)
{
    QDir::setSearchPaths("kepek", {programFolder + "/kepek"});
    if (qApp->findChild<QTranslator *>())
        return;

    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(QFont("Liberation Sans", basePointSize));
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // A lock held elsewhere may keep the program waiting for seconds: it shows that it is busy, and paints what a
    // dialog that has just been answered leaves uncovered.
    setLockWaiting([](LockWait wait) {
        if (wait == LockWait::Begins)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        if (wait == LockWait::Ends)
            QApplication::restoreOverrideCursor();
        else
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    auto *hungarian = new QTranslator(qApp);
    if (hungarian->load("qtbase_hu", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(hungarian);
}

void applyIcon(const QString &programFolder)
{
    QApplication::setWindowIcon(QIcon(programFolder + "/qvo.ico"));
}

QIcon picture(const QString &name)
{
    return QIcon("kepek:" + name);
}

QFont fixedPitchFont()
{
    QFont font("Liberation Mono", basePointSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QColor faded(const QColor &colour)
{
    const QColor ground = QApplication::palette().window().color();
    return QColor((colour.red() + ground.red()) / 2, (colour.green() + ground.green()) / 2,
                  (colour.blue() + ground.blue()) / 2);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void setBold(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}
