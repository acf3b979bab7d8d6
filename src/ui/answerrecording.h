#pragma once

#include "logic/strokes/strokecheck.h"

#include <QImage>
#include <QString>

namespace app
{
struct Environment;
}

namespace ui
{

// The child's drawing as the history keeps it: a small grey PNG image (at most 96 pixels
// wide) of at most history::Answer::kMaxDrawingBytes; empty for an empty image.
QByteArray drawingPng(const QImage& pad);

// What a quiz knows of one answered question beyond the problem itself.
struct AnsweredQuestion {
    int slot = 0; // the problem's slot in the shared state
    bool right = false;
    bool moves = true; // false: an answer that never moves the kanji (after tracing the model)
    QString given; // reading: the kana entered
    strokes::Comparison strokes; // writing: what the stroke-order hint found
    QImage drawing; // writing: the pad as it was checked
};

// Hands the answer to the recorder of `env` for the current learner's history, while answers
// are kept (history::keepsAnswers); returns at once. A history file that cannot be stored or
// that was found damaged (and kept aside) is reported in a message box once the recorder is
// done with it.
void recordAnswer(const app::Environment& env, const AnsweredQuestion& question);

} // namespace ui
