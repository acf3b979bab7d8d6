#pragma once

#include "logic/history/historyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace history
{

// The 80 kanji of the first school year, in the order of their readings.
inline const QString kFirstYearKanji = QStringLiteral(
    "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生青"
    "夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六");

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

// Reads the head of the history of each of `learners` (an empty name: everyone together) in
// `programFolder`; a missing history leaves the learner's column empty.
KanjiClassView kanjiClassView(const QString& programFolder, const QStringList& learners, Mode mode);

// The answers of `kanji` in one learner's history, in one kind of practice, oldest first.
QList<Answer> answersOf(const History& history, const QString& kanji, Mode mode);

} // namespace history
