#include "ui/application.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace ui
{

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("mojipiyo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.mojipiyo.mojipiyo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
    installFontSubstitutions();
}

} // namespace ui
