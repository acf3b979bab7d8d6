#include "screens/writing/writingwarmup.h"

#include "logic/writing/writinglayout.h"
#include "ui/fonts.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

namespace writing
{

void prepareFirstLoad(
    ui::WarmUp& warmUp, QSize innerSize, double ratio, const QString& face, bool bold, bool italic)
{
    const float u = layoutUnit(innerSize.width(), innerSize.height());
    const QColor buttonText = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const auto mincho = [u](int units, bool strong = false) {
        return ui::makeFont(ui::kMincho, fontSize(u, units), strong);
    };

    // The sentence and the marker over its target, in the quiz face.
    const QFont sentence = ui::withFontChoice(mincho(64), face, bold, italic);
    // As coverage only, from which both colours are made in one quick pass at the first paint.
    ui::addTextSteps(warmUp, sentence, QColor(), ui::sentenceKana(), ratio);

    ui::addTextSteps(warmUp, mincho(30, true), QColor(0x00, 0x00, 0xFF), questionCaption(0), ratio);
    ui::addTextSteps(warmUp, mincho(24), buttonText, QStringLiteral("たしかめつぎ"), ratio);
    ui::addTextSteps(warmUp, mincho(20), buttonText, QStringLiteral("れんしゅうかきじゅん"), ratio);
    ui::addTextSteps(
        warmUp, mincho(12), buttonText, QStringLiteral("せんけしごむふとさいろじゅうじ"), ratio);
    ui::addTextSteps(warmUp, mincho(10), buttonText, QStringLiteral("やりなおす"), ratio);
    ui::addTextSteps(warmUp, QApplication::font(), windowText,
        QStringLiteral("えらぶきのうほぞんしたこたえつかいかた"), ratio);

    // The icon engine of the ○ and × pictures is a plug-in of Qt's, loaded on first use.
    warmUp.add(
        [ratio] { QIcon(QStringLiteral(":/mojipiyo/maru.svg")).pixmap(QSize(32, 32), ratio); });
}

} // namespace writing
