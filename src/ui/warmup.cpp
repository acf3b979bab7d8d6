#include "ui/warmup.h"

#include "ui/largetext.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace ui
{

WarmUp::WarmUp(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WarmUp::runOne);
}

void WarmUp::add(std::function<void()> step)
{
    steps_.push_back(std::move(step));
    if (started_ && !timer_.isActive())
        timer_.start(0);
}

void WarmUp::start(int delayMs)
{
    started_ = true;
    timer_.start(std::max(0, delayMs));
}

void WarmUp::runOne()
{
    if (steps_.empty()) {
        emit done();
        return;
    }
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    // Back to the event loop before the next step: whatever came in meanwhile goes first.
    timer_.start(0);
}

QString sentenceKana()
{
    QString kana;
    for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c)
        kana += QChar(c);
    return kana + QStringLiteral("ー、。");
}

void addTextSteps(
    WarmUp& warmUp, const QFont& font, const QColor& colour, const QString& text, double ratio)
{
    // FreeType renders a glyph in a time about proportional to its area: twelve glyphs of 64
    // device pixels (about a millisecond on this kind of machine) or one of 220 a step.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    const double pixels = std::max(1.0, size * ratio);
    const qsizetype chunk
        = std::clamp<qsizetype>(qsizetype(12.0 * (64.0 * 64.0) / (pixels * pixels)), 1, 12);
    for (qsizetype i = 0; i < text.size(); i += chunk)
        warmUp.add([&warmUp, font, colour, part = text.mid(i, chunk), ratio] {
            warmUp.keep(prepareText(font, colour, part, ratio));
        });
}

} // namespace ui
