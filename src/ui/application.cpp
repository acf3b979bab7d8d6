#include "ui/application.h"

#include "ui/fonts.h"
#include "ui/largetext.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace ui
{

namespace
{

// The Fusion style, except that the menu bar's overflow button gets a chevron drawn here
// (Fusion would read its picture from an image file, which makes Qt open every image-format
// plug-in at the first menu bar; this program's menu bars never overflow), and that captions
// in glyphs too large for Qt's glyph cache are drawn from FreeType's glyph pictures instead
// of being filled as outlines on every paint.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton
            || icon == SP_ToolBarVerticalExtensionButton)
            return chevron(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
        bool enabled, const QString& text, QPalette::ColorRole textRole) const override
    {
        // Fusion's own: the role's colour whether enabled or not, then QPainter::drawText.
        if (!text.isEmpty()) {
            const QPen saved = painter->pen();
            if (textRole != QPalette::NoRole)
                painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
            const bool drawn = large_text_.draw(painter, rect, flags, text);
            painter->setPen(saved);
            if (drawn)
                return;
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    static QIcon chevron(bool downwards)
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
        if (downwards)
            painter.rotate(90), painter.translate(0, -16);
        for (const int x : { 4, 9 })
            painter.drawPolyline(QPolygonF({ QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12) }));
        painter.end();
        return QIcon(picture);
    }

    mutable LargeText large_text_;
};

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("mojipiyo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.mojipiyo.mojipiyo"));
    QApplication::setStyle(new ProgramStyle);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
    installFontSubstitutions();
    // Menus, dialogs and every control without a face of its own show the gothic the screens
    // use too, never a fallback chosen by fontconfig.
    QFont font = QApplication::font();
    font.setFamily(installedFamily(kGothic));
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

} // namespace ui
