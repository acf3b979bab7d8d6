#pragma once

// A reading set of ten problems with their readings, and a reading quiz answered through the
// kana keys as a child answers it.

#include "fakeplatform.h"
#include "screens/reading/frmkanjiy1.h"

#include <QPushButton>

namespace testing
{

struct Reading {
    TestProgram::Problem problem;
    QString reading;
};

inline const QList<Reading> kReadingSet = {
    { { u"やまにのぼる"_qs, u"山"_qs, 1, 2 }, u"やま"_qs },
    { { u"あかいはな"_qs, u"花"_qs, 4, 2 }, u"はな"_qs },
    { { u"かわであそぶ"_qs, u"川"_qs, 1, 2 }, u"かわ"_qs },
    { { u"そらがあおい"_qs, u"空"_qs, 1, 2 }, u"そら"_qs },
    { { u"おおきいいぬ"_qs, u"犬"_qs, 5, 2 }, u"いぬ"_qs },
    { { u"ひがのぼる"_qs, u"日"_qs, 1, 1 }, u"ひ"_qs },
    { { u"つきがでる"_qs, u"月"_qs, 1, 2 }, u"つき"_qs },
    { { u"いしをなげる"_qs, u"石"_qs, 1, 2 }, u"いし"_qs },
    { { u"ちいさいむし"_qs, u"虫"_qs, 5, 2 }, u"むし"_qs },
    { { u"あめがふる"_qs, u"雨"_qs, 1, 2 }, u"あめ"_qs },
};

inline QList<TestProgram::Problem> readingProblems()
{
    QList<TestProgram::Problem> problems;
    for (const Reading& r : kReadingSet)
        problems << r.problem;
    return problems;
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
