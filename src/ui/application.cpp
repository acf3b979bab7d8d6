#include "ui/application.h"

#include "ui/fonts.h"
#include "ui/programstyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QTranslator>

namespace ui
{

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
    // Qt's pixmap cache holds what is drawn once and shown again: the cover's picture (about
    // 6 MB on a 4K screen) and Fusion's button faces. Its default (Qt 6.4) of 10 MB would drop the
    // picture on a 4K screen, and every cover would draw it again.
    QPixmapCache::setCacheLimit(64 * 1024);
    // Menus, dialogs and every control without a face of its own show the gothic the screens
    // use too, never a fallback chosen by fontconfig.
    QFont font = QApplication::font();
    font.setFamily(installedFamily(kGothic));
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

} // namespace ui
