#include "coretestmain.h"
#include "logic/strokes/schoolstrokes.h"
#include "logic/strokes/strokedata.h"

#include <QLineF>
#include <QTest>
#include <cmath>

namespace
{

// The official stroke counts of the first-year kanji.
const char kCounts[]
    = "一1 二2 三3 四5 五4 六4 七2 八2 九2 十2 日4 月4 火4 水4 木4 土3 年6 早6 夕3 休6 "
      "天4 空8 雨8 山3 川3 石5 田5 林8 森12 草9 目5 耳6 口3 手4 足7 力2 見7 立5 出5 入2 "
      "人2 子3 女3 男7 王4 名6 生5 犬4 虫6 貝7 学8 校10 先6 字6 文4 正5 音9 玉5 竹6 気6 "
      "白5 青8 赤7 大3 小3 上3 下3 中4 右5 左5 町7 村7 車7 円4 百6 千3 金8 花7 本5 糸6";
// The stroke order of the school stroke-order guide, stroke by stroke where the guide's rules
// decide it: the sweep or the across stroke first (右, 左), the down stroke before the across
// one it crosses (田, 王), the middle first (小, 水), the stroke through the middle last (中,
// 車, 女, 子), the sweep before the other sweep (人, 文). Each stroke as the way it goes from
// its start to its end: 一 across, 丨 down, ノ down to the left, ↘ down to the right (a sweep
// or a turn), 丶 a short stroke.
const char* const kOrder[] = {
    "右 1ノ 2一",
    "左 1一 2ノ",
    "田 1丨 3丨 4一 5一",
    "町 3丨 4一 7丨",
    "男 3丨 4一 5一 7ノ",
    "王 1一 2丨 3一 4一",
    "玉 2丨 3一 5丶",
    "生 1ノ 2一 3丨 4一 5一",
    "青 1一 2丨 3一 4一",
    "九 1ノ",
    "力 1↘ 2ノ",
    "火 1丶 3ノ 4↘",
    "上 1丨 3一",
    "耳 1一 2丨 5一 6丨",
    "出 1丨",
    "女 1↘ 2ノ 3一",
    "子 2丨 3一",
    "車 1一 6一 7丨",
    "中 1丨 4丨",
    "手 2一 3一 4丨",
    "年 1ノ 5一 6丨",
    "小 1丨",
    "水 1丨",
    "山 1丨 3丨",
    "人 1ノ 2↘",
    "入 1ノ 2↘",
    "大 1一 2ノ 3↘",
    "犬 1一 2ノ 3↘ 4丶",
    "文 1丶 2一 3ノ 4↘",
    "金 1ノ 2↘ 8一",
    "本 1一 2丨 3ノ 4↘ 5一",
    "千 1ノ 2一 3丨",
    "十 1一 2丨",
    "木 1一 2丨 3ノ 4↘",
    "天 1一 2一 3ノ 4↘",
    "石 1一 2ノ",
    "竹 1ノ 3丨 4ノ 6丨",
    "糸 4丨",
    "正 1一 2丨 4丨 5一",
    "足 4丨",
    "見 1丨 6ノ",
    "貝 1丨 6ノ",
    "先 3丨 4一 5ノ",
    "雨 1一 2丨 4丨",
    "七 1一 2↘",
    "八 1ノ 2↘",
    "川 2丨 3丨",
    "六 1丶 2一 3ノ",
    "四 1丨 5一",
    "日 1丨 3一 4一",
    "口 1丨 3一",
    "目 1丨 3一 5一",
    "学 8一",
    "字 6一",
    "校 1一 2丨 3ノ",
    "林 2丨 6丨",
    "森 2丨 6丨 10丨",
    "白 1ノ 2丨",
    "百 1一",
    "赤 2丨 3一",
    "草 1一 8一 9丨",
    "休 1ノ 2丨",
    "花 1一 5丨",
    "名 1ノ",
    "夕 1ノ",
    "虫 1丨 4丨",
    "円 1丨 3丨 4一",
    "村 1一 2丨 6丨",
    "早 5一 6丨",
    "音 5一 6丨",
    "土 1一 2丨 3一",
    "二 1一 2一",
    "三 1一 2一 3一",
    "一 1一",
    "立 2一 5一",
    "月 3一 4一",
    "空 8一",
    "五 1一 4一",
};

QString wayOf(const strokes::ModelStroke& stroke)
{
    const QPointF along = stroke.end - stroke.start;
    const double angle = std::atan2(along.y(), along.x()) * 180.0 / M_PI;
    if (std::hypot(along.x(), along.y()) < 60)
        return QStringLiteral("丶");
    if (angle >= -30 && angle <= 25)
        return QStringLiteral("一");
    if (angle >= 75 && angle <= 100)
        return QStringLiteral("丨");
    if (angle > 100)
        return QStringLiteral("ノ");
    if (angle > 25 && angle < 75)
        return QStringLiteral("↘");
    return QStringLiteral("?");
}

} // namespace

class TestSchoolStrokes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void officialCounts_data();
    void officialCounts();
    void orderAsTheGuideTeaches_data();
    void orderAsTheGuideTeaches();
    void anotherCountIsLeftOut();

private:
    std::optional<strokes::StrokeData> data_;
};

void TestSchoolStrokes::initTestCase()
{
    data_ = strokes::StrokeData::load(strokes::kKanjidrawData);
    QVERIFY2(data_, "the stroke data (python3-kanjidraw) is not installed");
    QCOMPARE(strokes::firstYearKanji().size(), 80);
}

void TestSchoolStrokes::officialCounts_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<int>("count");
    const QStringList entries
        = QString::fromUtf8(kCounts).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(entries.size(), 80);
    for (const QString& entry : entries)
        QTest::newRow(qPrintable(entry)) << entry.left(1) << entry.mid(1).toInt();
}

void TestSchoolStrokes::officialCounts()
{
    QFETCH(QString, kanji);
    QFETCH(int, count);
    QVERIFY(strokes::firstYearKanji().contains(kanji));
    QCOMPARE(strokes::schoolStrokeCount(kanji), count);
    // The installed data has every first-year kanji, with its official count.
    const auto model = strokes::schoolStrokesOf(*data_, kanji);
    QVERIFY(model);
    QCOMPARE(model->size(), count);
}

void TestSchoolStrokes::orderAsTheGuideTeaches_data()
{
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<int>("stroke");
    QTest::addColumn<QString>("way");
    for (const char* line : kOrder) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '));
        for (const QString& fact : fields.mid(1))
            QTest::newRow(qPrintable(fields[0] + QLatin1Char(' ') + fact))
                << fields[0] << fact.chopped(1).toInt() << fact.right(1);
    }
}

void TestSchoolStrokes::orderAsTheGuideTeaches()
{
    QFETCH(QString, kanji);
    QFETCH(int, stroke);
    QFETCH(QString, way);
    const auto model = strokes::schoolStrokesOf(*data_, kanji);
    QVERIFY(model && stroke <= model->size());
    QCOMPARE(wayOf((*model)[stroke - 1]), way);
}

void TestSchoolStrokes::anotherCountIsLeftOut()
{
    // 田 with four strokes and 十 with its two; a character beyond the first year keeps any count.
    const QByteArray json
        = R"({"4": {"\u7530": [[1, 2, 3, 4], [5, 6, 7, 8], [1, 2, 3, 4], [5, 6, 7, 8]]},
        "2": {"\u5341": [[27, 119, 224, 107], [122, 27, 126, 232]]},
        "1": {"\u4e59": [[1, 2, 3, 4]]}})";
    const auto data = strokes::StrokeData::parse(json);
    QVERIFY(data && data->strokesOf(QStringLiteral("田")));
    QVERIFY(!strokes::schoolStrokesOf(*data, QStringLiteral("田")));
    QCOMPARE(strokes::schoolStrokesOf(*data, QStringLiteral("十"))->size(), 2);
    QCOMPARE(strokes::schoolStrokesOf(*data, QStringLiteral("乙"))->size(), 1);
    QVERIFY(!strokes::schoolStrokesOf(*data, QStringLiteral("二")));
    QCOMPARE(strokes::schoolStrokeCount(QStringLiteral("乙")), 0);
}

MOJIPIYO_TEST_MAIN(TestSchoolStrokes)
#include "tst_schoolstrokes.moc"
