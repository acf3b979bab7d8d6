#pragma once

// A reading quiz answered through the kana keys as a child answers it.

#include "fakeplatform.h"
#include "problemtext.h"
#include "screens/reading/frmkanjiy1.h"

#include <QPushButton>

namespace testing
{

// Answers the reading quiz on display on the kana keys, each question right (the reading the
// quiz expects) where `right` says ("ん" otherwise), letting each one-second pause pass;
// returns the slots in the order they were asked.
inline QList<int> answerReading(TestProgram& program, const QList<bool>& right)
{
    QList<int> asked;
    auto* quiz = program.screen<reading::frmkanjiy1>(ui::screenNames::frmkanjiy1);
    for (int place = 0; place < right.size(); ++place) {
        const int k = quiz->questionOrder()[size_t(place)];
        asked << k;
        const QString typed = right[place] ? program.state.answer[size_t(k)] : QStringLiteral("ん");
        for (QChar c : typed)
            for (QPushButton* key : controls<QPushButton>(quiz, "lbl1"))
                if (key->accessibleName() == QString(c))
                    QTest::mouseClick(key, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(quiz, "cmdtasikame"), Qt::LeftButton);
        program.fake.clock.advance();
    }
    return asked;
}

} // namespace testing
