/*
 * Checks the comparison of a hand-drawn kanji with its model strokes, the hint made from the
 * outcome, and the reader of the JSON stroke data. The installed data is loaded once, before the
 * tests, into data_; the comparison and the first-year check use it and skip when it is absent,
 * while the parser tests bring their own JSON. A drawing is a list of strokes, each a list of
 * points, whereas a model stroke has just a start and an end. An outcome is a finding with a
 * stroke number counted from 1, or 0 where no stroke is named.
 */
#include "coretestmain.h"
#include "logic/strokes/strokecheck.h"
#include "logic/strokes/strokedata.h"

#include <QFile>
#include <QTest>

using strokes::Comparison;
using strokes::Drawing;
using strokes::Finding;

namespace
{

// The 80 kanji of the first school year, as the shipped sets ask them.
const QString kFirstYear = QStringLiteral(
    "一二三四五六七八九十日月火水木土年早夕休天空雨山川石田林森草目耳口手足力見立出入"
    "人子女男王名生犬虫貝学校先字文正音玉竹気白青赤大小上下中右左町村車円百千金花本糸");

// Hand-drawn strokes on a pad of about 400 pixels, y downwards, each with the bends a child's
// pen makes; none is a copy of the model.
const QList<QPointF> kMigiHarai { { 200, 60 }, { 170, 140 }, { 90, 250 } };
const QList<QPointF> kMigiYoko { { 50, 130 }, { 200, 128 }, { 340, 120 } };
const QList<QPointF> kKuchiLeft { { 150, 210 }, { 152, 270 }, { 155, 330 } };
// Goes right along the top and then down in one stroke. From start to end it therefore runs down
// to the right, by 125 and 105, although neither part does.
const QList<QPointF> kKuchiTurn { { 155, 215 }, { 290, 205 }, { 280, 320 } };
const QList<QPointF> kKuchiBottom { { 160, 315 }, { 220, 314 }, { 280, 312 } };

const QList<QPointF> kHidariYoko { { 60, 140 }, { 200, 132 }, { 330, 125 } };
const QList<QPointF> kHidariHarai { { 210, 50 }, { 170, 190 }, { 60, 330 } };
const QList<QPointF> kKouTop { { 170, 230 }, { 240, 228 }, { 310, 225 } };
const QList<QPointF> kKouDown { { 235, 232 }, { 236, 280 }, { 238, 320 } };
const QList<QPointF> kKouBottom { { 120, 325 }, { 240, 322 }, { 350, 320 } };

const QList<QPointF> kTaLeft { { 80, 80 }, { 85, 200 }, { 90, 330 } };
const QList<QPointF> kTaTurn { { 85, 85 }, { 320, 80 }, { 315, 325 } };
const QList<QPointF> kTaMiddleDown { { 200, 90 }, { 201, 200 }, { 202, 310 } };
const QList<QPointF> kTaMiddleAcross { { 95, 200 }, { 200, 198 }, { 310, 195 } };
const QList<QPointF> kTaBottom { { 95, 320 }, { 200, 319 }, { 310, 318 } };

const QList<QPointF> kKyuuHarai { { 180, 60 }, { 150, 200 }, { 70, 330 } };
const QList<QPointF> kKyuuHook { { 60, 170 }, { 250, 160 }, { 245, 300 }, { 340, 310 } };

const QList<QPointF> kChikaraTurn { { 70, 130 }, { 300, 125 }, { 280, 320 }, { 220, 330 } };
const QList<QPointF> kChikaraHarai { { 190, 50 }, { 160, 200 }, { 60, 335 } };

// A tap leaves a single point, so start and end are the same and the stroke has no length or
// direction to judge.
const QList<QPointF> kRokuDot { { 195, 62 } };
const QList<QPointF> kRokuYoko { { 60, 140 }, { 200, 136 }, { 345, 132 } };
const QList<QPointF> kRokuLeft { { 150, 200 }, { 120, 260 }, { 70, 320 } };
const QList<QPointF> kRokuRight { { 250, 205 }, { 290, 260 }, { 330, 315 } };

} // namespace

class TestStrokeCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void comparison_data();
    void comparison();
    void hints_data();
    void hints();
    void firstYearKanjiHaveData();
    void readsTheFileFormat();
    void readsAnyJsonAsJson_data();
    void readsAnyJsonAsJson();
    void readsTheInstalledFile();
    void unreadableFilesGiveNothing_data();
    void unreadableFilesGiveNothing();

private:
    std::optional<strokes::StrokeData> data_;
};

void TestStrokeCheck::initTestCase()
{
    // The result is not verified here: a failure in initTestCase would stop the whole class,
    // including the parser tests that need no installed file.
    data_ = strokes::StrokeData::load(strokes::kKanjidrawData);
}

void TestStrokeCheck::comparison_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<int>("finding");
    QTest::addColumn<int>("stroke");
    auto row = [](const char* name, const char* kanji, const Drawing& drawing, Finding finding,
                   int stroke) {
        QTest::newRow(name) << QString::fromUtf8(kanji) << drawing << int(finding) << stroke;
    };
    row("右 in order", "右", { kMigiHarai, kMigiYoko, kKuchiLeft, kKuchiTurn, kKuchiBottom },
        Finding::Matches, 0);
    // The first two strokes are swapped, so places 1 and 2 are both wrong, and the first of them
    // is reported.
    row("右 with the across stroke first", "右",
        { kMigiYoko, kMigiHarai, kKuchiLeft, kKuchiTurn, kKuchiBottom }, Finding::OrderDiffers, 1);
    row("左 in order", "左", { kHidariYoko, kHidariHarai, kKouTop, kKouDown, kKouBottom },
        Finding::Matches, 0);
    row("左 with the sweep first", "左",
        { kHidariHarai, kHidariYoko, kKouTop, kKouDown, kKouBottom }, Finding::OrderDiffers, 1);
    row("田 in order", "田", { kTaLeft, kTaTurn, kTaMiddleDown, kTaMiddleAcross, kTaBottom },
        Finding::Matches, 0);
    // The bottom, which belongs fifth, is drawn third and pushes the two inner strokes to places 4
    // and 5. The report names place 3, where the order first departs.
    row("田 with the box closed first", "田",
        { kTaLeft, kTaTurn, kTaBottom, kTaMiddleDown, kTaMiddleAcross }, Finding::OrderDiffers, 3);
    row("田 across before down", "田",
        { kTaLeft, kTaTurn, kTaMiddleAcross, kTaMiddleDown, kTaBottom }, Finding::OrderDiffers, 3);
    row("九 in order", "九", { kKyuuHarai, kKyuuHook }, Finding::Matches, 0);
    row("九 with the hook first", "九", { kKyuuHook, kKyuuHarai }, Finding::OrderDiffers, 1);
    row("力 in order", "力", { kChikaraTurn, kChikaraHarai }, Finding::Matches, 0);
    row("力 with the sweep first", "力", { kChikaraHarai, kChikaraTurn }, Finding::OrderDiffers, 1);
    // The four strokes drawn are right as far as they go, but with four against five the count is
    // the finding and no stroke is named.
    row("田 with a stroke missing", "田", { kTaLeft, kTaTurn, kTaMiddleDown, kTaMiddleAcross },
        Finding::CountDiffers, 0);
    row("九 with a stroke too many", "九", { kKyuuHarai, kKyuuHook, kTaBottom },
        Finding::CountDiffers, 0);
    // The reversed iterators give the same points from last to first, so the sweep starts at (90,
    // 250) and ends at (200, 60). Its place and shape still fit and just the direction is wrong.
    row("右 with the first stroke drawn upwards", "右",
        { { kMigiHarai.rbegin(), kMigiHarai.rend() }, kMigiYoko, kKuchiLeft, kKuchiTurn,
            kKuchiBottom },
        Finding::DirectionDiffers, 1);
    // There are five strokes, so the count passes. The last runs down the right side where the row
    // in order has the bottom going across, and no reordering would mend that, so the stroke
    // itself is what differs.
    row("右 with the bottom drawn as a stroke down the right", "右",
        { kMigiHarai, kMigiYoko, kKuchiLeft, kKuchiTurn,
            { { 280, 215 }, { 282, 260 }, { 284, 312 } } },
        Finding::StrokeDiffers, 5);
    row("六 with a tapped dot", "六", { kRokuDot, kRokuYoko, kRokuLeft, kRokuRight },
        Finding::Matches, 0);
    // No strokes against the five of 右 is not reported as a wrong count: an empty drawing has its
    // own finding.
    row("nothing drawn", "右", {}, Finding::NotChecked, 0);
}

void TestStrokeCheck::comparison()
{
    if (!data_)
        QSKIP("python3-kanjidraw is not installed");
    QFETCH(QString, kanji);
    QFETCH(Drawing, drawing);
    QFETCH(int, finding);
    QFETCH(int, stroke);
    const auto model = data_->strokesOf(kanji);
    QVERIFY(model);
    const Comparison got = strokes::compareStrokes(drawing, *model);
    QCOMPARE(int(got.finding), finding);
    QCOMPARE(got.stroke, stroke);
    // Size and place on the pad do not matter.
    Drawing moved = drawing;
    // Halves and shifts the drawing, so (200, 60) becomes (400, 47). Both axes are scaled alike,
    // which keeps the angles, and the finding and stroke number must come out the same.
    for (auto& points : moved)
        for (QPointF& p : points)
            p = p * 0.5 + QPointF(300, 17);
    QCOMPARE(strokes::compareStrokes(moved, *model), got);
}

void TestStrokeCheck::hints_data()
{
    QTest::addColumn<int>("finding");
    QTest::addColumn<int>("stroke");
    QTest::addColumn<QString>("hint");
    QTest::newRow("count") << int(Finding::CountDiffers) << 0
                           << QStringLiteral("かくすうが ちがうよ");
    QTest::newRow("order") << int(Finding::OrderDiffers) << 3
                           << QStringLiteral("３ばんめの せんの じゅんばんを みてみよう");
    QTest::newRow("order from the 12th")
        << int(Finding::OrderDiffers) << 12
        << QStringLiteral("１２ばんめの せんの じゅんばんを みてみよう");
    QTest::newRow("direction") << int(Finding::DirectionDiffers) << 1
                               << QStringLiteral("１ばんめの せんの むきを みてみよう");
    QTest::newRow("stroke") << int(Finding::StrokeDiffers) << 2
                            << QStringLiteral("２ばんめの せんを よく みてみよう");
    QTest::newRow("matches") << int(Finding::Matches) << 0
                             << QStringLiteral("かきじゅん ばっちり！");
    // A drawing that was not judged gets no hint. A null and an empty QString compare as equal, so
    // either would pass.
    QTest::newRow("not checked") << int(Finding::NotChecked) << 0 << QString();
}

void TestStrokeCheck::hints()
{
    QFETCH(int, finding);
    QFETCH(int, stroke);
    QFETCH(QString, hint);
    QCOMPARE(strokes::hintText({ Finding(finding), stroke }), hint);
}

void TestStrokeCheck::firstYearKanjiHaveData()
{
    if (!data_)
        QSKIP("python3-kanjidraw is not installed");
    // Each of these kanji is one UTF-16 unit, so size() counts characters and a QChar in the loop
    // below holds a whole kanji.
    QCOMPARE(kFirstYear.size(), 80);
    for (const QChar kanji : kFirstYear)
        QVERIFY2(data_->strokesOf(QString(kanji)), qPrintable(QString(kanji)));
    // Stroke counts as taught.
    const QList<std::pair<QString, int>> counts { { QStringLiteral("一"), 1 },
        { QStringLiteral("九"), 2 }, { QStringLiteral("力"), 2 }, { QStringLiteral("六"), 4 },
        { QStringLiteral("右"), 5 }, { QStringLiteral("左"), 5 }, { QStringLiteral("田"), 5 },
        { QStringLiteral("森"), 12 }, { QStringLiteral("学"), 8 }, { QStringLiteral("字"), 6 } };
    for (const auto& [kanji, count] : counts)
        QCOMPARE(data_->strokesOf(kanji)->size(), count);
}

void TestStrokeCheck::readsTheFileFormat()
{
    // Groups are keyed by stroke count, with the characters under them, and a stroke is four
    // numbers: start x and y, then end x and y. So [25, 126, 226, 116] runs from (25, 126) to
    // (226, 116).
    const QByteArray json = R"({"1": {"\u4e00": [[25, 126, 226, 116]]},
        "2": {"\u5341": [[10, 20, 30, 40], [50, 60, 70, 80]],
              "\u4eba": [[1, 2, 3, 4]],
              "\u5165": [[1, 2, 3], [4, 5, 6, 7]],
              "\u529b": [[1, 2, 3, 4], [5, 6, 7, 300]]},
        "x": {"\u4e8c": [[1, 2, 3, 4]]}})";
    const auto data = strokes::StrokeData::parse(json);
    QVERIFY(data);
    // Six characters are given and two are kept: a faulty one is left out without failing the
    // file.
    QCOMPARE(data->size(), 2);
    QCOMPARE(*data->strokesOf(QStringLiteral("一")),
        strokes::Model({ { QPointF(25, 126), QPointF(226, 116) } }));
    QCOMPARE(*data->strokesOf(QStringLiteral("十")),
        strokes::Model(
            { { QPointF(10, 20), QPointF(30, 40) }, { QPointF(50, 60), QPointF(70, 80) } }));
    // Wrong count, three numbers, off the grid, an unknown group: left out.
    for (const char* left : { "人", "入", "力", "二", "右" })
        QVERIFY2(!data->strokesOf(QString::fromUtf8(left)), left);
}

void TestStrokeCheck::readsAnyJsonAsJson_data()
{
    // What is read of files not of the usual shape: a character kept (the strokes of 一, and
    // where its first stroke starts) or not, and how many characters in all.
    QTest::addColumn<QByteArray>("json");
    // No data at all, -1, is kept apart from a readable object in which no character qualified, 0.
    QTest::addColumn<int>("characters"); // -1: nothing read
    QTest::addColumn<int>("strokesOfIchi"); // 0: 一 not kept
    QTest::addColumn<QPointF>("ichiStarts");
    const QPointF none;
    // Here 三 stands under "0" with an empty list, so its count fits the group, and yet it is left
    // out.
    QTest::newRow("the usual shape") << QByteArray(R"({"1": {"\u4e00": [[25, 126, 226, 116]]},
        "2": {"\u5341": [[10, 20, 30, 40], [50, 60, 70, 80]], "\u4eba": [[1, 2, 3, 4]],
              "\u5165": [[1, 2, 3], [4, 5, 6, 7]], "\u529b": [[1, 2, 3, 4], [5, 6, 7, 300]]},
        "x": {"\u4e8c": [[1, 2, 3, 4]]}, "0": {"\u4e09": []}})")
                                     << 2 << 1 << QPointF(25, 126);
    QTest::newRow("empty object") << QByteArray("{ }") << 0 << 0 << none;
    // The pair encodes one character beyond the 16-bit range and counts as one. The lone half in
    // the next row is kept as a character too.
    QTest::newRow("a pair of surrogates")
        << QByteArray(R"({"1": {"\ud840\udc0b": [[1, 2, 3, 4]]}})") << 1 << 0 << none;
    QTest::newRow("a lone surrogate")
        << QByteArray(R"({"1": {"\ud840": [[1, 2, 3, 4]]}})") << 1 << 0 << none;
    // These three bytes are 一 in UTF-8, so the raw key and the escaped one name the same
    // character.
    QTest::newRow("raw UTF-8 key")
        << QByteArray("{\"1\": {\"\xe4\xb8\x80\": [[1, 2, 3, 4]]}}") << 1 << 1 << QPointF(1, 2);
    // The last byte of the character is missing, and that rejects the whole file, not just this
    // key.
    QTest::newRow("broken UTF-8 key")
        << QByteArray("{\"1\": {\"\xe4\xb8\": [[1, 2, 3, 4]]}}") << -1 << 0 << none;
    QTest::newRow("decimals") << QByteArray(R"({"1": {"\u4e00": [[1.5, 2, 3, 4e1]]}})") << 1 << 1
                              << QPointF(1.5, 2);
    // This is well-formed JSON with a value off the grid, which costs just the character. The 01
    // in the next row is not JSON and costs the whole file.
    QTest::newRow("negative") << QByteArray(R"({"1": {"\u4e00": [[-1, 2, 3, 4]]}})") << 0 << 0
                              << none;
    QTest::newRow("leading zero") << QByteArray(R"({"1": {"\u4e00": [[01, 2, 3, 4]]}})") << -1 << 0
                                  << none;
    QTest::newRow("a string number")
        << QByteArray(R"({"1": {"\u4e00": [["1", 2, 3, 4]]}})") << 0 << 0 << none;
    QTest::newRow("a key twice: the last")
        << QByteArray(R"({"1": {"\u4e00": [[1, 2, 3, 4]], "\u4e00": [[5, 6, 7, 8]]}})") << 1 << 1
        << QPointF(5, 6);
    // Both entries start at (1, 2), so the stroke count tells them apart: 2 comes from the later
    // group.
    QTest::newRow("one character in two groups: the last") << QByteArray(
        R"({"1": {"\u4e00": [[1, 2, 3, 4]]}, "2": {"\u4e00": [[1, 2, 3, 4], [5, 6, 7, 8]]}})")
                                                           << 1 << 2 << QPointF(1, 2);
    QTest::newRow("garbage after") << QByteArray(R"({"1": {}} x)") << -1 << 0 << none;
    QTest::newRow("a list of groups") << QByteArray(R"([{"1": {}}])") << -1 << 0 << none;
    QTest::newRow("a group that is a list") << QByteArray(R"({"1": [1, 2]})") << 0 << 0 << none;
    // The JSON escape becomes a real newline at the end of the key, and the group is still read as
    // 1.
    QTest::newRow("a count with a newline")
        << QByteArray(R"({"1\n": {"\u4e00": [[1, 2, 3, 4]]}})") << 1 << 1 << QPointF(1, 2);
}

void TestStrokeCheck::readsAnyJsonAsJson()
{
    QFETCH(QByteArray, json);
    QFETCH(int, characters);
    QFETCH(int, strokesOfIchi);
    QFETCH(QPointF, ichiStarts);
    const auto data = strokes::StrokeData::parse(json);
    QCOMPARE(data ? int(data->size()) : -1, characters);
    if (!data)
        return;
    const auto ichi = data->strokesOf(QStringLiteral("一"));
    QCOMPARE(ichi ? int(ichi->size()) : 0, strokesOfIchi);
    if (ichi)
        QCOMPARE(ichi->first().start, ichiStarts);
}

void TestStrokeCheck::readsTheInstalledFile()
{
    QFile file(strokes::kKanjidrawData);
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("the stroke data is not installed");
    // Once the file opens, parsing has to succeed. Without this test, a file that could not be
    // read as stroke data would leave data_ empty and the tests using it would merely skip.
    const auto data = strokes::StrokeData::parse(file.readAll());
    QVERIFY(data);
    // This is a lower bound and not the exact number, so data with more characters still passes.
    QVERIFY(data->size() > 6000);
    QCOMPARE(data->strokesOf(QStringLiteral("一"))->size(), 1);
    QCOMPARE(data->strokesOf(QStringLiteral("森"))->size(), 12);
}

void TestStrokeCheck::unreadableFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut off") << QByteArray(R"({"1": {"\u4e00": [[25, 126)");
    QTest::newRow("a list") << QByteArray("[1, 2]");
}

void TestStrokeCheck::unreadableFilesGiveNothing()
{
    QFETCH(QByteArray, json);
    // Failure must be an empty optional. An empty data set would look the same as the one read
    // from "{ }", which is a success with 0 characters.
    QVERIFY(!strokes::StrokeData::parse(json));
    QVERIFY(!strokes::StrokeData::load(QStringLiteral("/nonexistent/data.json")));
}

MOJIPIYO_TEST_MAIN(TestStrokeCheck)
#include "tst_strokecheck.moc"
