/*
 * Checks how a quiz sentence becomes something a speech engine can say and how the engine's output
 * is judged. A kana sentence with its target put into kanji forms an utterance of text and
 * reading, and that pair yields the candidate texts for the engine and the name of a cached sound.
 * The engine's trace is parsed into words whose readings are compared with the wanted one, and WAV
 * bytes are judged by length and loudness. The tests share no state, so each can run alone.
 */
#include "coretestmain.h"
#include "problemtext.h"
#include "servicedoubles.h"

#include "logic/app/sharedstate.h"
#include "logic/problems/target.h"
#include "logic/speech/speechtext.h"
#include "logic/speech/wave.h"

using testing::engineTrace;
using testing::TraceWord;

// Qt Test runs a slot named x_data first and then calls x once for each row it made. The two names
// must match, and so must the names given to addColumn and QFETCH.
class TestSpeechText : public QObject
{
    Q_OBJECT
private slots:
    void sentenceUtterance_data();
    void sentenceUtterance();
    void runUtterances_data();
    void runUtterances();
    void engineTexts_data();
    void engineTexts();
    void analysedWords();
    void saysReading_data();
    void saysReading();
    void cacheNames();
    void waves_data();
    void waves();
};

void TestSpeechText::sentenceUtterance_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QString>("text");
    // Positions count from 1: here characters 1 and 2, やま, give way to 山.
    QTest::newRow("at the start") << "やまにのぼる" << 1 << 2 << "山"
                                  << "山にのぼる";
    QTest::newRow("at the end") << "あかいはな" << 4 << 2 << "花"
                                << "あかい花";
    QTest::newRow("inside") << "しんねんおめでとう" << 3 << 2 << "年"
                            << "しん年おめでとう";
    // From here on the target does not fit the sentence or there is no kanji to put in, and the
    // sentence must come back as it was.
    QTest::newRow("no target") << "あめがふる" << 0 << 0 << "雨"
                               << "あめがふる";
    QTest::newRow("empty target") << "あめ" << 2 << 0 << "雨"
                                  << "あめ";
    QTest::newRow("before the start") << "あめ" << 0 << 2 << "雨"
                                      << "あめ";
    QTest::newRow("past the end") << "あめ" << 2 << 2 << "雨"
                                  << "あめ";
    QTest::newRow("no kanji") << "あめ" << 1 << 2 << ""
                              << "あめ";
}

void TestSpeechText::sentenceUtterance()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, kanji);
    QFETCH(QString, text);
    const ui::Utterance u = speech::sentenceUtterance(sentence, position, length, kanji);
    QCOMPARE(u.text, text);
    QCOMPARE(u.reading, sentence);
}

void TestSpeechText::runUtterances_data()
{
    QTest::addColumn<bool>("writing");
    QTest::newRow("writing: the answer") << true;
    QTest::newRow("reading: the answer's kanji") << false;
}

// A run's problems are read with the kanji of the quiz on hand, only the places it asks.
void TestSpeechText::runUtterances()
{
    QFETCH(bool, writing);
    const QList<problems::Problem>& set = problems::kTenWritingProblems;
    app::SharedState s;
    problems::putSet(s, set);
    s.write_mode = writing;
    // With 字 in every slot, the text expected in reading mode does not depend on which slot a
    // problem uses.
    for (size_t k = 0; k < s.answer_kanji.size(); ++k)
        s.answer_kanji[k] = QStringLiteral("字");
    // The order differs from that of the set, so a run that ignored it would fail: the first place
    // asks problem 7, then 2, then 5.
    const problems::QuestionOrder order { 7, 2, 5, 0, 1, 3, 4, 6, 8, 9 };
    const QList<ui::Utterance> run = speech::runUtterances(s, order, 3);
    QCOMPARE(run.size(), 3);
    for (int place = 0; place < 3; ++place) {
        const problems::Problem& p = set.at(order[size_t(place)]);
        const QString kanji = writing ? p.answer : QStringLiteral("字");
        QCOMPARE(run[place],
            (ui::Utterance {
                *problems::withTargetReplaced(p.sentence, p.position, p.reading_length, kanji),
                p.sentence }));
        // A single problem is looked up by its index in the set, not by its place in the run:
        // place 0 is compared with problem 7.
        QCOMPARE(speech::problemUtterance(s, order[size_t(place)]), run[place]);
    }
    QCOMPARE(speech::runUtterances(s, order, 10).size(), 10);
    QCOMPARE(speech::problemUtterance(s, 10), ui::Utterance {});
    QCOMPARE(speech::problemUtterance(s, -1), ui::Utterance {});
}

void TestSpeechText::engineTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("kanji first") << "雨がふる"
                                 << "あめがふる"
                                 << QStringList { "雨がふる", "あめがふる", "アメガフル" };
    // Both the ASCII space and the wide one are dropped, from the text and the reading alike.
    QTest::newRow("spaces go") << "目 と　はな"
                               << "め と　はな"
                               << QStringList { "目とはな", "めとはな", "メトハナ" };
    QTest::newRow("kana only, no repeats") << "あめ"
                                           << "あめ" << QStringList { "あめ", "アメ" };
    // A katakana reading is turned the other way, into hiragana, and the long vowel sign stays as
    // it is.
    QTest::newRow("katakana reading") << "ケーキ"
                                      << "ケーキ" << QStringList { "ケーキ", "けーき" };
    QTest::newRow("nothing") << " "
                             << "" << QStringList {};
}

void TestSpeechText::engineTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, reading);
    QFETCH(QStringList, texts);
    QCOMPARE(speech::engineTexts({ text, reading }), texts);
}

void TestSpeechText::analysedWords()
{
    // As the engine writes it: the analysis, then the labels and parameters.
    const QByteArray trace = QString("[Text analysis result]\n"
                                     "雨,名詞,一般,*,*,*,*,雨,アメ,アメ,1/2,C3,-1\n"
                                     "が,助詞,格助詞,一般,*,*,*,が,ガ,ガ,0/1,名詞%F1,1\n"
                                     "\n[Output label]\n0 3950000 xx^xx-sil+a=m\n")
                                 .toUtf8();
    const auto words = speech::analysedWords(trace);
    // Only the lines of the analysis count: the label line after the blank one must not become a
    // third word.
    QCOMPARE(words.size(), 2);
    QCOMPARE(words[0].surface, QStringLiteral("雨"));
    QCOMPARE(words[1].partOfSpeech, QStringLiteral("助詞"));
    QCOMPARE(words[0].reading, QStringLiteral("アメ"));
    QCOMPARE(speech::readingOf(words), QStringLiteral("あめが"));
    QVERIFY(speech::analysedWords("no analysis here").isEmpty());
}

void TestSpeechText::saysReading_data()
{
    QTest::addColumn<QList<TraceWord>>("words");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("says");
    const QString noun = QStringLiteral("名詞");
    const QString particle = QStringLiteral("助詞");
    QTest::newRow("right") << QList<TraceWord> { { "雨", noun, "アメ", "アメ" },
        { "が", particle, "ガ", "ガ" }, { "ふる", "動詞", "フル", "フル" } }
                           << "あめがふる" << true;
    QTest::newRow("a kanji misread (先 as さき)")
        << QList<TraceWord> { { "先", noun, "サキ", "サキ" }, { "せい", noun, "セイ", "セイ" } }
        << "せんせい" << false;
    // The full stop is analysed with the reading 、 and still the answer is yes, so marks are left
    // out on both sides.
    QTest::newRow("punctuation does not count")
        << QList<TraceWord> { { "ね", particle, "ネ", "ネ" }, { "。", "記号", "、", "、" } }
        << "ね。" << true;
    QTest::newRow("long vowel sign kept")
        << QList<TraceWord> { { "ケーキ", noun, "ケーキ", "ケーキ" } } << "けーき" << true;
    // The readings join to はこの, just what is wanted, yet the answer is no: the first word is a
    // particle pronounced ワ, so the voice would say わこの.
    QTest::newRow("a sentence cannot begin with the particle は")
        << QList<TraceWord> { { "は", particle, "ハ", "ワ" }, { "この", "連体詞", "コノ", "コノ" } }
        << "はこの" << false;
    QTest::newRow("a particle read as written may begin")
        << QList<TraceWord> { { "が", particle, "ガ", "ガ" } } << "が" << true;
    // Without words the answer is no, although both readings are empty and so equal.
    QTest::newRow("no words") << QList<TraceWord> {} << "" << false;
}

void TestSpeechText::saysReading()
{
    QFETCH(QList<TraceWord>, words);
    QFETCH(QString, reading);
    QFETCH(bool, says);
    QCOMPARE(speech::saysReading(speech::analysedWords(engineTrace(words)), reading), says);
}

void TestSpeechText::cacheNames()
{
    const ui::Utterance rain { QStringLiteral("雨がふる"), QStringLiteral("あめがふる") };
    const QString name = speech::cacheName(QStringLiteral("voice A"), rain);
    QVERIFY(name.endsWith(QLatin1String(".wav")));
    QCOMPARE(name.size(), 44);
    QCOMPARE(speech::cacheName(QStringLiteral("voice A"), rain), name);
    // Voice, reading and text are changed one at a time. Each must change the name, or a sound
    // made for one utterance would be found for another.
    QVERIFY(speech::cacheName(QStringLiteral("voice B"), rain) != name);
    QVERIFY(speech::cacheName(QStringLiteral("voice A"), { rain.text, QStringLiteral("あめ") })
        != name);
    QVERIFY(
        speech::cacheName(QStringLiteral("voice A"), { QStringLiteral("飴がふる"), rain.reading })
        != name);
}

void TestSpeechText::waves_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<bool>("audible");
    const QByteArray tone = testing::toneWave(500);
    QTest::newRow("tone") << tone << true << 500 << true;
    // The second argument sets the loudness: 0 is silence, and 500 in the next row is still too
    // quiet to be audible.
    QTest::newRow("silence") << testing::toneWave(500, 0) << true << 500 << false;
    QTest::newRow("too quiet") << testing::toneWave(500, 500) << true << 500 << false;
    QTest::newRow("too short") << testing::toneWave(50) << true << 50 << false;
    // The length follows from the header, so it stays 500 ms with half the bytes gone, but such a
    // wave does not pass as audible.
    QTest::newRow("cut off") << tone.left(tone.size() / 2) << true << 500 << false;
    QTest::newRow("header only") << tone.left(44) << true << 500 << false;
    QTest::newRow("not a WAV") << QByteArray("RIFX0000WAVE") << false << 0 << false;
    QTest::newRow("empty") << QByteArray() << false << 0 << false;
    QByteArray notPcm = tone;
    // In the plain WAV header the format tag starts at byte 20, low byte first, and is 1 for PCM.
    notPcm[20] = 3; // IEEE float
    QTest::newRow("not PCM") << notPcm << false << 0 << false;
}

void TestSpeechText::waves()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, durationMs);
    QFETCH(bool, audible);
    const auto info = speech::waveInfo(bytes);
    QCOMPARE(info.has_value(), valid);
    // Rows that are not valid have no info to ask, so their 0 ms is not compared.
    if (info)
        QCOMPARE(info->durationMs(), durationMs);
    // This gets the raw bytes, so it must itself answer no to those that waveInfo refuses.
    QCOMPARE(speech::audibleWave(bytes), audible);
}

MOJIPIYO_TEST_MAIN(TestSpeechText)
#include "tst_speechtext.moc"
