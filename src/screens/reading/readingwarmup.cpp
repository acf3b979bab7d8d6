#include "screens/reading/readingwarmup.h"

#include "logic/reading/readinglayout.h"
#include "ui/fonts.h"
#include "ui/largetext.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace reading
{

void prepareFirstLoad(
    ui::WarmUp& warmUp, int innerHeight, double ratio, const QString& face, bool bold, bool italic)
{
    const ReadingLayout l = readingLayout(innerHeight);
    const QColor buttonText = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    // The keys' captions in their colour.

    QString keys, smallKeys;
    for (int i = 0; i < kKeyCount; ++i)
        (isSmallKana(i) ? smallKeys : keys) += keyCaption(i);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kPGothic, l.keyFont), buttonText, keys, ratio);
    ui::addTextSteps(
        warmUp, ui::makeFont(ui::kPGothic, l.smallKanaFont), buttonText, smallKeys, ratio);

    // The sentence's glyphs as coverage only (any colour is made from it on the first paint
    // in one quick pass): in colour, every kana at that size would take several megabytes.
    const auto quizFont = [&](double points) {
        return ui::withFontChoice(ui::makeFont(ui::kGothic, points), face, bold, italic);
    };
    ui::addTextSteps(warmUp, quizFont(l.sentenceFont), QColor(), ui::sentenceKana(), ratio);
    ui::addTextSteps(warmUp, quizFont(l.answerFont), QColor(), QStringLiteral("あ"), ratio);

    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.numberFont), QColor(0x0000FF),
        QStringLiteral("だい１もん"), ratio);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.hintFont, true), QColor(0xFF00FF),
        QStringLiteral("？"), ratio);
    ui::addTextSteps(warmUp, ui::makeFont(ui::kGothic, l.buttonFont, true), buttonText,
        QStringLiteral("もどるたしかめるけす"), ratio);
    ui::addTextSteps(
        warmUp, QApplication::font(), windowText, QStringLiteral("えらぶもどるおわり"), ratio);
    // The judgement after the first answer.
    ui::addTextSteps(
        warmUp, ui::makeFont(ui::kGothic, l.judgementFont), QColor(), QStringLiteral("○×"), ratio);
}

} // namespace reading
