#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace worksheet
{

// One problem as the worksheet shows it.
struct SheetProblem {
    QString sentence; // the kana sentence
    QString answer; // the kanji (one or two)
    int position = 0; // 1-based place of the target in the sentence
    int length = 0; // number of kana of the target
};

// What a worksheet is made from: the set's name and problems, and, when a learner is chosen,
// the child's name and the date printed at the top.
struct Worksheet {
    QString setName;
    QList<SheetProblem> problems;
    QString learner; // empty: a line to write the name on
    QDate date; // invalid: the date left to be written
    // A last page with the answers (the readings and the kanji), for the teacher; left out of
    // the sheets handed to the children.
    bool answers = false;
};

} // namespace worksheet
