// The ready-made problem sets that the program ships in data/shipped: every one loads in
// both kinds of practice, together they ask every kanji of the first school year exactly
// once, and every file is exactly what the program's own editor would save.

#include "coretestmain.h"
#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/reading/readingquestion.h"
#include "logic/textfile/reader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

using problems::AnswerSlot;

namespace
{

const QString kShipped = QStringLiteral(MOJIPIYO_DATA_DIR "/shipped");

// folderHoldsTheEightSets compares this list with a listing sorted by name, so its order matters
// and a new set needs an entry here. The other tests take their files from it too.
const QStringList kSetFiles = {
    QStringLiteral("1かず.ka1"),
    QStringLiteral("2ようび.ka1"),
    QStringLiteral("3しぜん.ka1"),
    QStringLiteral("4からだ.ka1"),
    QStringLiteral("5ひとといきもの.ka1"),
    QStringLiteral("6がっこう.ka1"),
    QStringLiteral("7いろとばしょ.ka1"),
    QStringLiteral("8まちとかいもの.ka1"),
};

// Each kanji of the first school year with the reading its problem asks for, as the sentence
// uses it (二つ ふたつ: ふた; 学校 がっこう: こう; お金 おかね: かね).
const QHash<QString, QString>& expectedReadings()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const QHash<QString, QString> readings = [] {
        // The space that ends each piece but the last keeps, for example, 十とお and 日にち apart. The
        // last has none, since splitting there would add an empty entry.
        const QString table = QStringLiteral(
            "一いち 二ふた 三さん 四よっ 五ご 六ろく 七なな 八はち 九く 十とお "
            "日にち 月げつ 火か 水すい 木もく 土ど 年ねん 早はや 夕ゆう 休やす "
            "天てん 空そら 雨あめ 山やま 川かわ 石いし 田た 林はやし 森もり 草くさ "
            "目め 耳みみ 口くち 手て 足あし 力ちから 見み 立た 出で 入はい "
            "人ひと 子こ 女おんな 男おとこ 王おう 名な 生い 犬いぬ 虫むし 貝かい "
            "学がく 校こう 先せん 字じ 文ぶん 正ただ 音おん 玉たま 竹たけ 気き "
            "白しろ 青あお 赤あか 大おお 小ちい 上うえ 下した 中なか 右みぎ 左ひだり "
            "町まち 村むら 車くるま 円えん 百ひゃく 千せん 金かね 花はな 本ほん 糸いと");
        // The first character is the key and the rest the reading: 四よっ gives 四 and よっ. A kanji
        // listed twice would overwrite its first entry and show up as a size below 80 in
        // everyKanjiOfTheYearExactlyOnce.
        QHash<QString, QString> map;
        for (const QString& entry : table.split(QLatin1Char(' ')))
            map.insert(entry.left(1), entry.mid(1));
        return map;
    }();
    return readings;
}

// Accepts ぁ (0x3041) to ん (0x3093) only, so a space, a full stop, a katakana letter or the long
// vowel mark ー fails the sentence.
bool whollyHiragana(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x3041 || c.unicode() > 0x3093)
            return false;
    }
    // The loop finds nothing to object to in an empty text, so that case is refused here.
    return !text.isEmpty();
}

QString shippedFile(const QString& name)
{
    return QDir(kShipped).filePath(name);
}

} // namespace

class TestShippedSets : public QObject
{
    Q_OBJECT
private slots:
    void folderHoldsTheEightSets();
    void loadsInBothModes_data();
    void loadsInBothModes();
    void everyKanjiOfTheYearExactlyOnce();
    void editorSavesTheSameBytes_data();
    void editorSavesTheSameBytes();
};

void TestShippedSets::folderHoldsTheEightSets()
{
    // The cover screen lists the sets by name: their numbers keep them in teaching order.
    const QStringList found
        = QDir(kShipped).entryList({ QStringLiteral("*.ka1") }, QDir::Files, QDir::Name);
    QCOMPARE(found, kSetFiles);
}

void TestShippedSets::loadsInBothModes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("writing");
    for (const QString& file : kSetFiles) {
        QTest::newRow(qPrintable(file + QStringLiteral(" reading"))) << file << false;
        QTest::newRow(qPrintable(file + QStringLiteral(" writing"))) << file << true;
    }
}

void TestShippedSets::loadsInBothModes()
{
    QFETCH(QString, file);
    QFETCH(bool, writing);
    const auto content = textfile::readFile(shippedFile(file));
    QVERIFY2(content.has_value(), qPrintable(file));
    app::SharedState state;
    // The slot decides where readSet puts the answers. The loop below looks in answer for writing
    // and in answer_kanji for reading, so both choices must stay in step.
    QVERIFY(
        problems::readSet(*content, state, writing ? AnswerSlot::Answer : AnswerSlot::AnswerKanji));
    // The index counts from 0, so 9 stands for ten problems.
    QCOMPARE(state.last_index, qint16(9));
    for (int i = 0; i <= 9; ++i) {
        const QString& sentence = state.problem_text[i];
        const QString& kanji = writing ? state.answer[i] : state.answer_kanji[i];
        const QString where
            = QStringLiteral("%1 problem %2: %3").arg(file).arg(i + 1).arg(sentence);
        QVERIFY2(whollyHiragana(sentence), qPrintable(where));
        QVERIFY2(sentence.size() <= 10, qPrintable(where));
        QVERIFY2(
            expectedReadings().contains(kanji), qPrintable(where + QStringLiteral(" ") + kanji));
        // Positions count from 1. In a sentence of five kana, position 4 with length 2 ends at 4 +
        // 2 - 1 = 5 and fits; length 3 would end at 6.
        const int position = state.position[i];
        const int length = state.reading_length[i];
        QVERIFY2(position >= 1 && length >= 1 && position + length - 1 <= sentence.size(),
            qPrintable(where));
        // The reading quiz can show the problem and expects the kanji's reading.
        const auto question = reading::prepareQuestion(sentence, position, length, kanji);
        QVERIFY2(question.usable(), qPrintable(where));
        // A missing answer becomes an empty string, which matches no reading in the table, so it
        // fails here without an empty optional being dereferenced.
        QCOMPARE(question.answer.value_or(QString()), expectedReadings().value(kanji));
    }
}

void TestShippedSets::everyKanjiOfTheYearExactlyOnce()
{
    QStringList asked;
    for (const QString& file : kSetFiles) {
        const auto content = textfile::readFile(shippedFile(file));
        QVERIFY2(content.has_value(), qPrintable(file));
        app::SharedState state;
        QVERIFY(problems::readSet(*content, state, AnswerSlot::Answer));
        for (int i = 0; i <= state.last_index; ++i)
            asked << state.answer[i];
    }
    QStringList year = expectedReadings().keys();
    // A hash gives its keys in no fixed order, so both lists are sorted first. A kanji asked twice
    // or left out then makes them differ.
    asked.sort();
    year.sort();
    QCOMPARE(year.size(), 80);
    QCOMPARE(asked, year);
}

void TestShippedSets::editorSavesTheSameBytes_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : kSetFiles)
        QTest::newRow(qPrintable(file)) << file;
}

void TestShippedSets::editorSavesTheSameBytes()
{
    QFETCH(QString, file);
    QFile shipped(shippedFile(file));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray original = shipped.readAll();

    // The copy goes into a temporary folder, so the shipped file is only read, and the folder is
    // removed when the test returns.
    const auto set = problems::editor_load_set(shippedFile(file));
    QVERIFY(set);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("copy.ka1"));
    QVERIFY(problems::save_set_file(*set, copy).ok());
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), original);
}

MOJIPIYO_TEST_MAIN(TestShippedSets)
#include "tst_shippedsets.moc"
