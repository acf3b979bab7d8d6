/*
 * Gathers the kanji states of a class and lays them out as a table, and picks out the answers
 * behind one kanji. ClassStates pairs learners and reads by index; readAgain replaces entries in
 * place to keep that pairing, and kanjiClassView relies on it. The view needs only states, while
 * answersOf needs a full History.
 */
#include "logic/history/classkanji.h"

#include "logic/strokes/schoolstrokes.h"

namespace history
{

ClassStates ClassStates::read(const QString& programFolder, const QStringList& learners)
{
    ClassStates states;
    states.learners = learners;
    states.reads.reserve(learners.size());
    for (const QString& learner : learners)
        states.reads << readStates(HistoryFile::pathOf(programFolder, learner));
    return states;
}

void ClassStates::readAgain(const QString& programFolder, const QString& learner)
{
    for (qsizetype i = 0; i < learners.size(); ++i)
        if (learners[i] == learner)
            reads[i] = readStates(HistoryFile::pathOf(programFolder, learner));
}

KanjiClassView kanjiClassView(const ClassStates& states, Mode mode)
{
    KanjiClassView view;
    for (const char32_t c : strokes::firstYearKanji().toUcs4())
        view.kanji << QString::fromUcs4(&c, 1);
    view.learners = states.learners;
    QList<QList<KanjiCell>> columns;
    for (qsizetype l = 0; l < states.learners.size(); ++l) {
        const StatesRead& read = states.reads[l];
        // A damaged file yields no states, so its column looks as blank as a missing one; this
        // list tells them apart.
        if (read.state == HistoryState::Damaged)
            view.damaged << states.learners[l];
        const auto& of = read.states.of(mode);
        QList<KanjiCell> column;
        column.reserve(view.kanji.size());
        for (const QString& kanji : view.kanji) {
            const auto it = of.constFind(kanji);
            column.append(it == of.cend() ? KanjiCell() : KanjiCell { true, *it });
        }
        columns << column;
    }
    // Turns the table round: columns[learner][kanji] becomes cells[kanji][learner].
    for (int k = 0; k < view.kanji.size(); ++k) {
        QList<KanjiCell> row;
        row.reserve(columns.size());
        for (const QList<KanjiCell>& column : columns)
            row << column[k];
        view.cells << row;
    }
    return view;
}

// An answer with two kanji is found under either. Answers already folded into the base are absent,
// so a met kanji can give an empty list.
QList<Answer> answersOf(const History& history, const QString& kanji, Mode mode)
{
    QList<Answer> answers;
    for (const Answer& a : history.answers)
        if (a.mode == mode && kanjiOf(a.answer).contains(kanji))
            answers << a;
    return answers;
}

} // namespace history
