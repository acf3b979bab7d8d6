/*
 * Turns an answered question into a history record and hands it to the recorder, whose result
 * comes back through a callback. Only a problem with the history file leads to a message, shown
 * later from the application's event loop.
 */
#include "ui/answerrecording.h"

#include "logic/app/environment.h"
#include "logic/app/folders.h"
#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"
#include "services/clock.h"
#include "services/messageboxes.h"
#include "services/platform.h"

#include <QBuffer>
#include <QCoreApplication>

namespace ui
{

QByteArray drawingPng(const QImage& pad)
{
    if (pad.isNull())
        return {};
    // Tries smaller widths until the PNG fits the limit, never enlarging the pad: one 50 pixels
    // wide is tried at 50, 50 and 40. If even the last is too big, the result is empty and the
    // answer is stored without a drawing.
    for (const int width : { 96, 64, 40 }) {
        const QImage small
            = pad.scaledToWidth(std::min(width, pad.width()), Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_Grayscale8);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        if (png.size() <= history::Answer::kMaxDrawingBytes)
            return png;
    }
    return {};
}

void recordAnswer(const app::Environment& env, const AnsweredQuestion& question)
{
    if (!env.recorder || !history::keepsAnswers(env.state))
        return;
    history::Answer answer
        = history::answerOf(env.state, question.slot, question.right, env.ui.clock.now());
    // Replaces whatever kind answerOf() chose, whether the answer was right or wrong.
    if (!question.moves)
        answer.kind = history::AnswerKind::Retry;
    answer.given = question.given;
    answer.hint = history::strokeVerdict(question.strokes);
    answer.drawing = drawingPng(question.drawing);
    // The callback can run after this function has returned, so it captures this pointer by value
    // and not `env` or `question`.
    MessageBoxes* messages = &env.ui.messages;
    // The application outlives the recorder, which waits for its work when it goes.
    QCoreApplication* application = QCoreApplication::instance();
    env.recorder->store(history::historyPathOf(env.folders.program(), env.state), { answer },
        history::calendarOf(env.state.options),
        [messages, application](const history::HistoryUpdate& update) {
            const QString problem = history::historyUpdateProblem(update);
            if (problem.isEmpty() || !application)
                return;
            // Queued, so the box opens in the application's thread and does not hold up the
            // recorder's callback.
            QMetaObject::invokeMethod(
                application,
                [messages, problem] {
                    messages->ok(problem, QStringLiteral("まちがえたもんだいのきろく"));
                },
                Qt::QueuedConnection);
        });
}

} // namespace ui
