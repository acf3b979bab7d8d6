#pragma once

// A reading quiz answered through the kana keys as a child answers it.

#include "fakeplatform.h"
#include "problemtext.h"
#include "screens/reading/frmkanjiy1.h"

#include <QPushButton>
#include <algorithm>

namespace testing
{

// Types `text` on the kana keys of the reading quiz `quiz`, a click on the key of each kana in
// turn; a kana without a key ends the test.
inline void pressKana(QWidget* quiz, const QString& text)
{
    const QList<QPushButton*> keys
        = control<QWidget>(quiz, "picboard")->findChildren<QPushButton*>(QStringLiteral("lbl1"));
    for (const QChar c : text) {
        const auto key = std::find_if(keys.begin(), keys.end(),
            [c](const QPushButton* k) { return k->accessibleName() == QString(c); });
        if (key == keys.end())
            stopTestFunction(QStringLiteral("no kana key %1").arg(c), __FILE__, __LINE__);
        QTest::mouseClick(*key, Qt::LeftButton);
    }
}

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
        pressKana(quiz, typed);
        QTest::mouseClick(control<QPushButton>(quiz, "cmdtasikame"), Qt::LeftButton);
        program.fake.clock.advance();
    }
    return asked;
}

} // namespace testing
