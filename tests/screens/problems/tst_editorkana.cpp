// The editor tells the teacher when the reading of a problem holds kana that the reading
// quiz's on-screen keyboard cannot type, names them, and asks whether to keep them.
#include "fakeplatform.h"
#include "testmain.h"
#include "widgettesting.h"

#include "screens/problems/frmmondai.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

using problems::frmmondai;
using testing::TestProgram;

namespace
{

// The program with the editor shown. The folder "sets" is made before the save path points to it,
// and both come before the show, so the editor starts with a save folder that exists.
struct Editor {
    TestProgram p;
    frmmondai* f = nullptr;
    Editor()
    {
        QDir(p.dir.path()).mkdir(QStringLiteral("sets"));
        p.state.save_path = p.path(QStringLiteral("sets"));
        p.fake.screens.show(QStringLiteral("frmmondai"));
        f = p.screen<frmmondai>(QStringLiteral("frmmondai"));
    }
    // Fills the four fields without pressing anything. Names and texts are paired by index, so
    // both arrays must keep the order sentence, answer, position, length.
    void problem(const QString& sentence, const QString& answer, const QString& position,
        const QString& length)
    {
        const char* names[] = { "Text1", "Text2", "Text3", "Text4" };
        const QString texts[] = { sentence, answer, position, length };
        for (int i = 0; i < 4; ++i)
            testing::typeInto(testing::control<QWidget>(f, names[i]), texts[i]);
    }
    void next() { QTest::mouseClick(testing::control<QPushButton>(f, "cmdtugi"), Qt::LeftButton); }
    QString caption() { return testing::control<QLabel>(f, "Label1")->text(); }
};

} // namespace

class TestEditorKana : public QObject
{
    Q_OBJECT
private slots:
    void untypableReadingIsNamed_data();
    void untypableReadingIsNamed();
    void typableReadingAsksNothing();
    void tenthProblemIsCheckedOnSave();
};

// Each reading begins at character 1, and the last column names only the characters that cannot be
// typed, in the order they stand. For らーめん, characters 1 to 4, that is 「ー」 alone; for the six
// characters of ヴぁいおりん it is 「ヴ」 and then 「ぁ」.
void TestEditorKana::untypableReadingIsNamed_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("named");
    QTest::newRow("long vowel mark") << QStringLiteral("らーめんをたべる") << QStringLiteral("1")
                                     << QStringLiteral("4") << QStringLiteral("「ー」");
    QTest::newRow("katakana") << QStringLiteral("パンをたべる") << QStringLiteral("1")
                              << QStringLiteral("2") << QStringLiteral("「パ」「ン」");
    QTest::newRow("small vowel and vu") << QStringLiteral("ヴぁいおりん") << QStringLiteral("1")
                                        << QStringLiteral("6") << QStringLiteral("「ヴ」「ぁ」");
    QTest::newRow("wi") << QStringLiteral("ゐどのみず") << QStringLiteral("1")
                        << QStringLiteral("2") << QStringLiteral("「ゐ」");
}

// Presses Next twice on one problem, first answered No and then Yes. The fields are not typed
// again in between, so the second press also shows that No left them as they were.
void TestEditorKana::untypableReadingIsNamed()
{
    QFETCH(QString, sentence);
    QFETCH(QString, position);
    QFETCH(QString, length);
    QFETCH(QString, named);
    Editor e;
    e.problem(sentence, QStringLiteral("字"), position, length);
    const QString prompt = QStringLiteral("よみの") + named
        + QStringLiteral("は、がめんのキーボードにない文字です。\rキーボードでは入力できませんが、"
                         "このまま使いますか。");

    // No: the problem stays on screen to be changed.
    e.next();
    QCOMPARE(e.p.fake.messages.prompts(), QStringList { prompt });
    QCOMPARE(e.p.fake.messages.titles(), QStringList { QStringLiteral("問題の確認") });
    QCOMPARE(e.p.fake.messages.shown.first().buttons, ui::Buttons::YesNo);
    // The first caption has a full-width digit and no spaces, unlike the 第 2 問 that follows, so
    // this text means that the editor has not moved at all.
    QCOMPARE(e.caption(), QStringLiteral("第１問"));
    QVERIFY(e.p.state.problem_text[0].isEmpty());

    // Yes: kept as it is, and the editor goes on.
    e.p.fake.messages.answerNext(ui::Answer::Yes);
    e.next();
    // The list of prompts keeps growing, so two equal entries mean that the question was asked
    // again on the second press; the earlier No was not remembered.
    QCOMPARE(e.p.fake.messages.prompts(), QStringList({ prompt, prompt }));
    QCOMPARE(e.caption(), QStringLiteral("第 2 問"));
    QCOMPARE(e.p.state.problem_text[0], sentence);
}

// Position 4 and length 2 make the reading やま. The katakana パン are characters 1 and 2 of the
// sentence, so this test fails if the check looks at the whole sentence instead of the reading.
void TestEditorKana::typableReadingAsksNothing()
{
    Editor e;
    // The katakana lies outside the reading (characters 3 and 4 are the kanji's).
    e.problem(QStringLiteral("パンとやまいも"), QStringLiteral("山"), QStringLiteral("4"),
        QStringLiteral("2"));
    e.next();
    QVERIFY(e.p.fake.messages.shown.isEmpty());
    QCOMPARE(e.caption(), QStringLiteral("第 2 問"));
}

void TestEditorKana::tenthProblemIsCheckedOnSave()
{
    Editor e;
    // Nine sound problems bring the editor to the tenth without a question, so the one prompt
    // counted below can only come from the tenth.
    for (int i = 0; i < 9; ++i) {
        e.problem(QStringLiteral("やまにのぼる"), QStringLiteral("山"), QStringLiteral("1"),
            QStringLiteral("2"));
        e.next();
    }
    QCOMPARE(e.caption(), QStringLiteral("第 10 問"));
    QVERIFY(e.p.fake.messages.shown.isEmpty());
    // The reading is けーき, characters 1 to 3, with ー in its middle. Next is not pressed here, so it
    // is the save button that has to check the problem still in the fields.
    e.problem(QStringLiteral("けーきをたべる"), QStringLiteral("菓"), QStringLiteral("1"),
        QStringLiteral("3"));
    QTest::mouseClick(testing::control<QPushButton>(e.f, "cmdhozon"), Qt::LeftButton);
    QCOMPARE(e.p.fake.messages.prompts().size(), 1);
    QVERIFY(e.p.fake.messages.prompts().first().startsWith(QStringLiteral("よみの「ー」は")));
    QVERIFY(e.p.fake.dialogs.saveRequests.isEmpty()); // answered No: nothing offered
}

MOJIPIYO_TEST_MAIN(TestEditorKana)
#include "tst_editorkana.moc"
