/*
 * Prepares the picture, fonts and glyphs of two screens ahead of their first display. One function
 * hands the picture to the SVG renderer, and the other two add text steps to a WarmUp, each with a
 * font, a colour and the characters to prepare. The faces, sizes and colours must follow those the
 * screens really use, or the work is done for text that is not drawn.
 */
#include "screens/records/recordswarmup.h"

#include "logic/records/tokutenlayout.h"
#include "ui/fonts.h"
#include "ui/svgpicture.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QPalette>

namespace records
{

void prepareScorePicture(QObject* context)
{
    ui::prepareSvgPixmap(kScorePicture, kScorePictureSize, qApp->devicePixelRatio(), context);
}

void prepareScoreScreen(ui::WarmUp& warmUp, QSize innerSize, double ratio)
{
    // The score screen's own layout function, so the point sizes agree as long as innerSize is the
    // size the screen will have.
    const TokutenLayout l = tokutenLayout(innerSize.width(), innerSize.height());
    const QColor buttonText = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.headingFont), QColor(0x0000FF),
        QStringLiteral("あなたのとくてんは"), ratio);
    // All ten digits, since the score is not known yet.
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.scoreFont, true), QColor(0xFF0000),
        QStringLiteral("0123456789"), ratio);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.unitFont), QColor(0x0000FF),
        QStringLiteral("てん"), ratio);
    // Captions run together into one text, as only their characters matter here.
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.buttonFont), buttonText,
        QStringLiteral("もういちどするちがうもんだいをするおわりにする"), ratio);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, 13.5, true), buttonText,
        QStringLiteral("せいせきを見る"), ratio);
}

void prepareRecordsScreen(ui::WarmUp& warmUp, double ratio)
{
    QString text = QStringLiteral("年点月日名前成績表");
    // Each of the four loops includes both its ends.
    for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c)
        text += QChar(c);
    for (char16_t c = u'ァ'; c <= u'ヶ'; ++c)
        text += QChar(c);
    for (char16_t c = u'０'; c <= u'９'; ++c)
        text += QChar(c);
    for (char16_t c = u' '; c <= u'~'; ++c)
        text += QChar(c);
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    for (const QString& face : { ui::kGothic, ui::kPGothic })
        ui::addTextSteps(warmUp, ui::makeFont(face, 9), windowText, text, ratio);
}

} // namespace records
