/*
 * Links the practice run in the shared state to the history files. The first functions read the
 * teacher's options and the learner's file path, answerOf turns one slot of the run into an
 * Answer, and Recorder hands such answers to appendAnswers on its own thread.
 */
#include "logic/history/recording.h"

#include "logic/app/sharedstate.h"
#include "logic/history/reviewpicker.h"

#include <QDir>

namespace history
{

bool keepsAnswers(const app::SharedState& state)
{
    return state.use_records && state.options.flag(keys::kKeep, true);
}

SchoolCalendar calendarOf(const app::Options& options)
{
    return SchoolCalendar::fromText(options.text(keys::kHolidays));
}

QStringList taughtOf(const app::Options& options, const States& states)
{
    // The test is for the key, not for its text: a list stored empty means no kanji is taught, and
    // only a missing key falls back to the states.
    if (options.contains(keys::kTaught))
        return kanjiOf(options.text(keys::kTaught));
    // The fallback has no teaching order: the reading kanji come sorted by key, followed by those
    // found only in writing.
    QStringList kanji = states.reading.keys();
    for (const QString& k : states.writing.keys())
        if (!kanji.contains(k))
            kanji << k;
    return kanji;
}

int reviewQuestionsOf(const app::Options& options)
{
    return options.number(keys::kReviewQuestions, kMaxReviewQuestions, 1, kMaxReviewQuestions);
}

QString historyPathOf(const QString& programFolder, const app::SharedState& state)
{
    return QDir(programFolder)
        .filePath(HistoryFile::fileName(state.learner_mode, state.learner_name));
}

Answer answerOf(const app::SharedState& state, int slot, bool right, const QDateTime& when)
{
    Answer a;
    a.when = when;
    if (slot < 0 || slot >= int(state.position.size()))
        return a;
    const auto k = size_t(slot);
    a.mode = state.write_mode ? Mode::Writing : Mode::Reading;
    a.right = right;
    // The retry test comes first, so a retry within a review run is kept as Retry, not as Review.
    a.kind = !state.retry_slots.empty() ? AnswerKind::Retry
        : state.reviewing               ? AnswerKind::Review
                                        : AnswerKind::Run;
    // A review run's problems come from several sets; a set's run names its set after "よむ,"
    // or "かく,".
    a.set = state.slot_set[k].isEmpty() ? state.study_content.mid(3) : state.slot_set[k];
    a.sentence = state.problem_text[k];
    a.position = state.position[k];
    a.length = state.reading_length[k];
    a.answer = state.write_mode ? state.answer[k] : state.answer_kanji[k];
    return a;
}

QString strokeVerdict(const strokes::Comparison& comparison)
{
    // Joined to the kinds that concern one stroke, as in "order:3"; a differing count has no
    // stroke to name.
    const QString stroke = QLatin1Char(':') + QString::number(comparison.stroke);
    switch (comparison.finding) {
    case strokes::Finding::NotChecked:
        return QString();
    case strokes::Finding::Matches:
        return QStringLiteral("matches");
    case strokes::Finding::CountDiffers:
        return QStringLiteral("count");
    case strokes::Finding::OrderDiffers:
        return QStringLiteral("order") + stroke;
    case strokes::Finding::DirectionDiffers:
        return QStringLiteral("direction") + stroke;
    case strokes::Finding::StrokeDiffers:
        return QStringLiteral("stroke") + stroke;
    }
    return QString();
}

Recorder::Recorder()
{
    // One thread: the changes are made in the order they were handed over.
    pool_.setMaxThreadCount(1);
}

Recorder::~Recorder()
{
    // Changes still queued use the pool's thread, so they are finished before the pool goes. Their
    // Done callbacks run during this wait too, and what they refer to must still exist.
    pool_.waitForDone();
}

void Recorder::store(
    const QString& path, const QList<Answer>& answers, const SchoolCalendar& calendar, Done done)
{
    // Path, answers and calendar are captured by value, because the job may run after the caller's
    // own objects are gone.
    pool_.start([path, answers, calendar, done = std::move(done)] {
        const HistoryUpdate update = appendAnswers(path, answers, calendar);
        if (done)
            done(update);
    });
}

void Recorder::waitForDone()
{
    // Must not be called from a Done callback: that runs on the pool's only thread, which would
    // then wait for itself.
    pool_.waitForDone();
}

} // namespace history
