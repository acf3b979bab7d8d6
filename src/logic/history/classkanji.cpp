#include "logic/history/classkanji.h"

#include "logic/strokes/schoolstrokes.h"

namespace history
{

KanjiClassView kanjiClassView(const QString& programFolder, const QStringList& learners, Mode mode)
{
    KanjiClassView view;
    for (const char32_t c : strokes::firstYearKanji().toUcs4())
        view.kanji << QString::fromUcs4(&c, 1);
    view.learners = learners;
    QList<QList<KanjiCell>> columns;
    for (const QString& learner : learners) {
        const StatesRead read = readStates(HistoryFile::pathOf(programFolder, learner));
        if (read.state == HistoryState::Damaged)
            view.damaged << learner;
        const auto& of = read.states.of(mode);
        QList<KanjiCell> column;
        column.reserve(view.kanji.size());
        for (const QString& kanji : view.kanji) {
            const auto it = of.constFind(kanji);
            column.append(it == of.cend() ? KanjiCell() : KanjiCell { true, *it });
        }
        columns << column;
    }
    for (int k = 0; k < view.kanji.size(); ++k) {
        QList<KanjiCell> row;
        row.reserve(columns.size());
        for (const QList<KanjiCell>& column : columns)
            row << column[k];
        view.cells << row;
    }
    return view;
}

QList<Answer> answersOf(const History& history, const QString& kanji, Mode mode)
{
    QList<Answer> answers;
    for (const Answer& a : history.answers)
        if (a.mode == mode && kanjiOf(a.answer).contains(kanji))
            answers << a;
    return answers;
}

} // namespace history
