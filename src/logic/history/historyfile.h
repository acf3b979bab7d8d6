#pragma once

#include "logic/history/schedule.h"
#include "logic/textfile/reader.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace history
{

// How a question was asked.
enum class AnswerKind {
    Run, // in a practice run of a set
    Review, // in a run of missed kanji that the schedule brought back
    Retry, // in the retry of a run's missed questions right after it: never moves a kanji
};

// One answered question.
struct Answer {
    static constexpr int kMaxText = 40; // set name, sentence
    static constexpr int kMaxAnswer = 10; // the kanji answer
    static constexpr int kMaxShort = 20; // the child's reading, the hint's verdict
    static constexpr int kMaxDrawingBytes = 4096; // the drawing as a small PNG image

    QDateTime when; // local time, to the second
    Mode mode = Mode::Reading;
    bool right = false; // ○ or ×
    AnswerKind kind = AnswerKind::Run;
    QString set; // the set's file name without its extension
    QString sentence; // in kana
    qint16 position = 0;
    qint16 length = 0;
    QString answer; // the kanji
    QString given; // reading: the kana the child entered
    QString hint; // writing: the stroke-order hint's verdict (see strokeVerdict in the docs)
    bool changed = false; // the teacher changed the child's ○ or × (from the drawing)
    QByteArray drawing; // writing: the child's drawing, a PNG image; empty when not kept

    // The answer as the file can hold it: texts cut to their bounds, a line break or tab
    // kept as an escape, a drawing over kMaxDrawingBytes dropped, the time to the second.
    Answer bounded() const;
    bool operator==(const Answer&) const = default;
};

// A learner's history: the states the dropped (oldest) answers left, then the answers kept,
// oldest first.
struct History {
    // At most this many answers are kept; older ones are folded into `base`.
    static constexpr int kMaxAnswers = 2500;
    // At most this many drawings are kept for one kanji answer, and this many in all: the
    // newest; an older answer keeps its ○ or × without its drawing.
    static constexpr int kMaxDrawingsPerAnswer = 5;
    static constexpr int kMaxDrawings = 200;
    // At most this many states are kept per kind of practice: past it, the states of kanji
    // in no box are dropped first.
    static constexpr int kMaxStates = 2000;

    States base;
    QList<Answer> answers;

    // `base` with every answer applied in order (a retry moves nothing).
    States states(const SchoolCalendar& calendar) const;
    // Keeps the bounds above: folds the oldest answers into `base` and drops old drawings.
    void bound(const SchoolCalendar& calendar);

    bool operator==(const History&) const = default;
};

// The history file, UTF-8 text with LF line ends (docs/history-file.md):
//   mojipiyo-rireki<TAB>1
//   s<TAB>mode<TAB>kanji<TAB>box<TAB>day<TAB>misses<TAB>answers<TAB>recent   (each state now)
//   b<TAB>...same fields...                                   (the base: dropped answers)
//   a<TAB>time<TAB>mode<TAB>result<TAB>kind<TAB>set<TAB>sentence<TAB>position<TAB>length
//    <TAB>answer<TAB>given<TAB>hint<TAB>changed<TAB>drawing                (the answers)
class HistoryFile
{
public:
    // No history file is bigger than this: the bounds of History and Answer keep even a file
    // of the longest texts under it. A bigger file is damaged.
    static constexpr qint64 kMaxBytes = textfile::kMaxFileBytes;

    // "k1" + name + ".rireki" for a learner, "piyokiroku.rireki" for everyone together.
    static QString fileName(bool learnerMode, const QString& learnerName);
    // The file of `learner` (an empty name: everyone together) in `programFolder`.
    static QString pathOf(const QString& programFolder, const QString& learner);

    // The whole file; nothing when it is damaged (not this format, a line that does not read,
    // more than the bounds allow). An empty text is an empty history.
    static std::optional<History> parse(const QByteArray& bytes);
    // The states at the head of the file alone, which is all the schedule needs: read without
    // reading the answers. Nothing when the head is damaged.
    static std::optional<States> parseStates(const QByteArray& head);
    // The whole file for `history` (already bounded), with its states worked out again.
    static QByteArray bytes(const History& history, const SchoolCalendar& calendar);
    // The file `bytes` with `answers` (each bounded) added and the bounds kept: the same as
    // bytes() of the parsed history with the answers added and bound(), but the lines of the
    // answers already there are only checked and copied, not decoded and written again.
    // Nothing when `bytes` is damaged (exactly when parse() finds it so).
    static std::optional<QByteArray> appended(
        const QByteArray& bytes, const QList<Answer>& answers, const SchoolCalendar& calendar);
};

// What reading a history file found.
enum class HistoryState { Read, Missing, Damaged };

struct HistoryRead {
    HistoryState state = HistoryState::Missing;
    History history;
};

// Reads a whole history file.
HistoryRead readHistory(const QString& path);

struct StatesRead {
    HistoryState state = HistoryState::Missing;
    States states;
};

// Reads only the head of a history file: the states.
StatesRead readStates(const QString& path);

} // namespace history
