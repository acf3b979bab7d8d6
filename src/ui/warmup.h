#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

namespace ui
{

// Work done ahead in idle time, while a screen waits for the child: a queue of short steps
// (each a few milliseconds at most), one step per turn of the event loop, so that a click or a
// key press waits for one step at the most. Steps added while it runs are run after the
// others; `done` is signalled once the queue is empty.
class WarmUp : public QObject
{
    Q_OBJECT
public:
    explicit WarmUp(QObject* parent = nullptr);

    void add(std::function<void()> step);
    // Starts running the steps after `delayMs` milliseconds.
    void start(int delayMs = 0);
    // Steps not yet run.
    qsizetype pending() const { return steps_.size(); }
    bool isDone() const { return started_ && steps_.empty(); }
    // Keeps `font` for as long as this lives: Qt keeps a font's engine and glyph cache while
    // a font uses it, and may drop them after a while otherwise (Qt 6.4).
    void keep(const QFont& font) { kept_.push_back(font); }

signals:
    void done();

private:
    void runOne();

    std::deque<std::function<void()>> steps_;
    QList<QFont> kept_;
    QTimer timer_;
    bool started_ = false;
};

// Hiragana, the long-vowel mark and the ideographic full stop and comma: what a sentence of a
// set is written in, besides its kanji.
QString sentenceKana();

// Adds steps that prepare `text` in `font` and `colour` for a window of device pixel ratio
// `ratio` (ui::prepareText), a few characters a step: the larger the glyphs, the fewer.
void addTextSteps(
    WarmUp& warmUp, const QFont& font, const QColor& colour, const QString& text, double ratio);

} // namespace ui
