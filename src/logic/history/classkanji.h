#pragma once

#include "logic/history/historyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace history
{

// One kanji of one learner in the class's view.
struct KanjiCell {
    bool met = false; // the learner has answered it in this practice
    KanjiState state;
};

// The first-year kanji by the learners of a class, in one kind of practice: what each
// learner's history says of each kanji.
struct KanjiClassView {
    QStringList kanji; // rows
    QStringList learners; // columns: the names, an empty one for everyone together
    QList<QList<KanjiCell>> cells; // [kanji][learner]
    QStringList damaged; // the learners whose history could not be read
};

// The states of the learners of a class in both kinds of practice, from the head of each
// learner's history.
struct ClassStates {
    QStringList learners; // the names, an empty one for everyone together
    QList<StatesRead> reads; // [learner]

    // Reads the history of each of `learners` in `programFolder`.
    static ClassStates read(const QString& programFolder, const QStringList& learners);
    // Reads again the history of `learner` alone (after a change to it); nothing for a name
    // that is not among `learners`.
    void readAgain(const QString& programFolder, const QString& learner);
};

// What the states say of each first-year kanji in `mode`; a missing history leaves the
// learner's column empty.
KanjiClassView kanjiClassView(const ClassStates& states, Mode mode);

// The answers of `kanji` in one learner's history, in one kind of practice, oldest first.
QList<Answer> answersOf(const History& history, const QString& kanji, Mode mode);

} // namespace history
