#pragma once

#include "logic/history/schoolcalendar.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace history
{

// Reading and writing practice are scheduled apart.
enum class Mode { Reading, Writing };

// Where a kanji stands in the schedule of one kind of practice. A kanji that was never missed
// is in no box. A miss puts it into box 1, to be asked again on the next school day; a right
// answer while it is due moves it one box on: box 2 is asked again three school days later,
// box 3 ten school days (about two weeks) later, and from box 3 it is done, to be checked
// once in each later term. A miss at any time puts it back into box 1.
struct KanjiState {
    static constexpr int kNoBox = 0;
    static constexpr int kDoneBox = 4;
    // At most this many of the latest results are kept ("o" right, "x" wrong, newest last).
    static constexpr int kRecentResults = 8;

    int box = kNoBox;
    QDate last; // the day of the answer that put the kanji where it is
    int misses = 0; // scored misses, all told
    int answers = 0; // scored answers, all told
    QString recent; // the latest results, oldest first

    // The first day on which the kanji is asked again; an invalid date in no box.
    QDate due(const SchoolCalendar& calendar) const;
    bool isDue(const QDate& today, const SchoolCalendar& calendar) const;
    // A scored answer on `day`.
    void answer(bool right, const QDate& day, const SchoolCalendar& calendar);

    bool operator==(const KanjiState&) const = default;
};

// The states of every kanji met, per kind of practice, keyed by the kanji (one character).
struct States {
    QMap<QString, KanjiState> reading;
    QMap<QString, KanjiState> writing;

    QMap<QString, KanjiState>& of(Mode mode) { return mode == Mode::Reading ? reading : writing; }
    const QMap<QString, KanjiState>& of(Mode mode) const
    {
        return mode == Mode::Reading ? reading : writing;
    }
    bool operator==(const States&) const = default;
};

// The kanji of an answer that are scheduled: each ideograph of it, once, in order (an answer
// of two kanji schedules both; kana in an answer are not scheduled).
QStringList kanjiOf(const QString& answer);

} // namespace history
