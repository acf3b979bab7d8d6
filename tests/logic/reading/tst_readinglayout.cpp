/*
 * Checks the geometry and the question logic of the reading quiz. For a given height,
 * readingLayout yields pixel rectangles, key positions and font sizes; the data functions supply
 * heights and expected values, based on a unit of height / 573, and the matching test functions
 * compare them. Separate tests walk the keys, 5 rows of 18, for captions, colours and enabled
 * state. The last ones cover the overlay offset and how a sentence, a target and a kanji become a
 * displayed problem and its answer. Each test builds its own layout, so none relies on another
 * having run.
 */
#include "logic/reading/readinglayout.h"
#include "logic/reading/readingquestion.h"

#include <QTest>

using reading::Placement;

Q_DECLARE_METATYPE(Placement)

namespace QTest
{
// QTest prints both placements with this when a QCOMPARE fails, and frees the text with delete[],
// hence the copy by qstrdup. The specialisation has to stand before the first comparison of
// placements.
template <> inline char* toString(const Placement& p)
{
    return qstrdup(QByteArrayLiteral("w=%1 h=%2 l=%3 t=%4")
                       .replace("%1", QByteArray::number(p.width))
                       .replace("%2", QByteArray::number(p.height))
                       .replace("%3", QByteArray::number(p.left))
                       .replace("%4", QByteArray::number(p.top))
                       .constData());
}
} // namespace QTest

class TestReadingLayout : public QObject
{
    Q_OBJECT
private slots:
    void placements_data();
    void placements();
    void keysStepByFortyUnits_data();
    void keysStepByFortyUnits();
    void fontSizes_data();
    void fontSizes();
    void marksStackFromTheBottom();
    void keyboardReadsTheKanaTableFromTheRight();
    void keyColoursAndEnabledKeys();
    void overlayOffset_data();
    void overlayOffset();
    void prepareQuestion_data();
    void prepareQuestion();
};

void TestReadingLayout::placements_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Placement>("expected");

    // At 573 pixels a unit is a pixel; at 1146 everything doubles.
    const struct {
        const char* name;
        Placement at573;
    } table[] = {
        { "picboard", { 720, 203, 40, 320 } },
        { "key", { 40, 40, 0, 0 } },
        { "lblmondai", { 560, 80, 170, 40 } },
        { "Label1", { 50, 50, 50, 50 } },
        { "lblhinto", { 100, 80, 100, 200 } },
        { "txtkana", { 400, 80, 200, 170 } },
        { "lblkai", { 150, 30, 30, 10 } },
        { "cmdmodoru", { 100, 50, 50, 260 } },
        { "cmdtasikame", { 250, 50, 150, 260 } },
        { "cmdkesu", { 100, 50, 400, 260 } },
        { "lblmaru", { 250, 250, 300, 60 } },
        { "picten", { 80, 250, 710, 60 } },
        { "mark0", { 80, 25, 0, 225 } },
    };
    for (const auto& row : table) {
        const Placement& p = row.at573;
        QTest::addRow("573 %s", row.name) << 573 << QString::fromLatin1(row.name) << p;
        QTest::addRow("1146 %s", row.name)
            << 1146 << QString::fromLatin1(row.name)
            << Placement { 2 * p.width, 2 * p.height, 2 * p.left, 2 * p.top };
    }
    // 716 pixels: a unit of about 1.24956; every length to the nearest pixel, halves to even.
    QTest::addRow("716 picboard") << 716 << "picboard" << Placement { 900, 254, 50, 400 };
    QTest::addRow("716 key") << 716 << "key" << Placement { 50, 50, 0, 0 };
    // 560 × 1.24956 ≈ 699.8 gives 700, and 170 × 1.24956 ≈ 212.4 gives 212: sizes and offsets are
    // rounded separately.
    QTest::addRow("716 lblmondai") << 716 << "lblmondai" << Placement { 700, 100, 212, 50 };
    // 30 units come to about 37.49 and go down to 37. A scale rounded to 1.25 would make that 37.5
    // and give 38.
    QTest::addRow("716 lblkai") << 716 << "lblkai" << Placement { 187, 37, 37, 12 };
    QTest::addRow("716 picten") << 716 << "picten" << Placement { 100, 312, 887, 75 };
}

// Finds a placement by the name used in the data rows, so that one test function serves them all.
// Of the marks only the first has a name here; marksStackFromTheBottom checks the others.
static Placement pick(const reading::ReadingLayout& l, const QString& name)
{
    if (name == QLatin1String("picboard"))
        return l.picboard;
    if (name == QLatin1String("key"))
        return l.key;
    if (name == QLatin1String("lblmondai"))
        return l.lblmondai;
    if (name == QLatin1String("Label1"))
        return l.Label1;
    if (name == QLatin1String("lblhinto"))
        return l.lblhinto;
    if (name == QLatin1String("txtkana"))
        return l.txtkana;
    if (name == QLatin1String("lblkai"))
        return l.lblkai;
    if (name == QLatin1String("cmdmodoru"))
        return l.cmdmodoru;
    if (name == QLatin1String("cmdtasikame"))
        return l.cmdtasikame;
    if (name == QLatin1String("cmdkesu"))
        return l.cmdkesu;
    if (name == QLatin1String("lblmaru"))
        return l.lblmaru;
    if (name == QLatin1String("picten"))
        return l.picten;
    if (name == QLatin1String("mark0"))
        return l.marks[0];
    // qFatal ends the whole test program, so a control added to the data without a branch above
    // cannot pass unnoticed.
    qFatal("no control %s", qPrintable(name));
}

void TestReadingLayout::placements()
{
    QFETCH(int, height);
    QFETCH(QString, control);
    QFETCH(Placement, expected);
    QCOMPARE(pick(reading::readingLayout(height), control), expected);
}

// Keys are numbered row by row, 18 to a row: key / 18 is the row and key % 18 the column. Key 89
// is row 4, column 17, so at height 573 it lies 4 × 40 = 160 down and 17 × 40 = 680 across.
void TestReadingLayout::keysStepByFortyUnits_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<Placement>("pixels");

    QTest::newRow("573 key 89") << 573 << 89 << 680.0 << 160.0 << Placement { 40, 40, 680, 160 };
    QTest::newRow("573 key 18") << 573 << 18 << 0.0 << 40.0 << Placement { 40, 40, 0, 40 };
    QTest::newRow("1146 key 89") << 1146 << 89 << 1360.0 << 320.0
                                 << Placement { 80, 80, 1360, 320 };
    QTest::newRow("1146 key 37") << 1146 << 37 << 80.0 << 160.0 << Placement { 80, 80, 80, 160 };
    // 17 × (40 × 716 / 573) ≈ 849.7 in single precision, shown at pixel 850.
    QTest::newRow("716 key 17") << 716 << 17 << 849.703 << 0.0 << Placement { 50, 50, 850, 0 };
    // Four rows below key 17: 4 × 49.9825 ≈ 199.930. The unrounded place tells this apart from
    // steps of a rounded 50 pixels, which would give 850 and 200.
    QTest::newRow("716 key 89") << 716 << 89 << 849.703 << 199.930
                                << Placement { 50, 50, 850, 200 };
}

void TestReadingLayout::keysStepByFortyUnits()
{
    QFETCH(int, height);
    QFETCH(int, key);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(Placement, pixels);
    const auto l = reading::readingLayout(height);
    // The tolerance leaves room for single precision, yet is far below the gap between 849.703 and
    // 850.
    QVERIFY2(
        qAbs(l.keyPlace[key].x() - left) < 0.01, qPrintable(QString::number(l.keyPlace[key].x())));
    QVERIFY2(
        qAbs(l.keyPlace[key].y() - top) < 0.01, qPrintable(QString::number(l.keyPlace[key].y())));
    QCOMPARE(l.keys[key], pixels);
}

void TestReadingLayout::fontSizes_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<float>>("sizes");
    // keys, small kana, sentence, answer box, number, ○/×, buttons, marks, hint
    QTest::newRow("573") << 573 << QList<float> { 28, 20, 50, 60, 20, 160, 16, 16, 46 };
    QTest::newRow("1146") << 1146 << QList<float> { 56, 40, 100, 120, 40, 320, 32, 32, 92 };
}

void TestReadingLayout::fontSizes()
{
    QFETCH(int, height);
    QFETCH(QList<float>, sizes);
    const auto l = reading::readingLayout(height);
    // The order must follow the list of fonts in fontSizes_data, since only the position ties a
    // size to its font.
    const QList<float> got { l.keyFont, l.smallKanaFont, l.sentenceFont, l.answerFont, l.numberFont,
        l.judgementFont, l.buttonFont, l.markFont, l.hintFont };
    QCOMPARE(got, sizes);
}

void TestReadingLayout::marksStackFromTheBottom()
{
    const auto l = reading::readingLayout(573);
    for (int i = 0; i < reading::kMarkCount; ++i) {
        // Each mark sits 25 units higher than the one before. Mark 3, for example, has its top at
        // 225 - 75 = 150, the caption 40 and palette 8.
        QCOMPARE(l.marks[i], (Placement { 80, 25, 0, 225 - 25 * i }));
        QCOMPARE(reading::markCaption(i), QString::number(10 * (i + 1)));
        QCOMPARE(reading::markPalette(i), 5 + i);
    }
    // The column is exactly filled: mark 9 at the top, mark 0 ending at the bottom.
    QCOMPARE(l.marks[9].top, 0);
    QCOMPARE(l.marks[0].top + l.marks[0].height, l.picten.height);
}

void TestReadingLayout::keyboardReadsTheKanaTableFromTheRight()
{
    // Column 17 leftwards: the あ, か, さ, た, な, は, ま, や, ら, わ rows of the table, then ん,
    // the voiced columns, the half-voiced one and the small kana.
    const QStringList columns {
        u"あいうえお"_qs,
        u"かきくけこ"_qs,
        u"さしすせそ"_qs,
        u"たちつてと"_qs,
        u"なにぬねの"_qs,
        u"はひふへほ"_qs,
        u"まみむめも"_qs,
        u"や ゆ よ"_qs,
        u"らりるれろ"_qs,
        u"わ   を"_qs,
        u"ん    "_qs,
        u"がぎぐげご"_qs,
        u"ざじずぜぞ"_qs,
        u"だぢづでど"_qs,
        u"ばびぶべぼ"_qs,
        u"ぱぴぷぺぽ"_qs,
        u"っ    "_qs,
        u"ゃ ゅ ょ"_qs,
    };
    // c counts columns from the right while keys count from the left, hence 17 - c. For c = 1 and
    // row 2 the key is 2 × 18 + 16 = 52, which must be く.
    for (int c = 0; c < reading::kKeyColumns; ++c) {
        QString column;
        for (int row = 0; row < 5; ++row) {
            const QString caption = reading::keyCaption(row * 18 + (17 - c));
            // A key without a caption becomes a space, so that the kana below it keep their row,
            // as in や ゆ よ with its gaps in rows 1 and 3.
            column += caption.isEmpty() ? QStringLiteral(" ") : caption;
        }
        QCOMPARE(column, columns[c].leftJustified(5, QLatin1Char(' ')).left(5));
    }
    QCOMPARE(reading::keyCaption(10) + reading::keyCaption(11), u"やま"_qs);
    // Keys 0, 36 and 72 are ゃ, ゅ and ょ, and key 1 is っ; key 17 is the full-size あ.
    for (int key : { 0, 1, 36, 72 })
        QVERIFY(reading::isSmallKana(key));
    QVERIFY(!reading::isSmallKana(17));
}

void TestReadingLayout::keyColoursAndEnabledKeys()
{
    // These are the blank keys except key 25, the one right below ん (row 1, column 7).
    const QList<int> disabled { 18, 19, 26, 28, 37, 43, 44, 54, 55, 61, 62, 64, 73, 79 };
    int blank = 0;
    for (int i = 0; i < reading::kKeyCount; ++i) {
        const int column = i % 18;
        // From the left: two columns of small kana, one half-voiced, four voiced, and from column
        // 7 on the plain kana.
        const int palette = column <= 1 ? 8 : column == 2 ? 11 : column <= 6 ? 10 : 14;
        QCOMPARE(reading::keyPalette(i), palette);
        QCOMPARE(reading::keyEnabled(i), !disabled.contains(i));
        if (reading::keyCaption(i).isEmpty()) {
            ++blank;
            // Every blank key is disabled but one, key 25.
            QCOMPARE(reading::keyEnabled(i), i == 25);
        }
    }
    // The 14 disabled keys and key 25. The count would drop if a disabled key got a caption, which
    // the check inside the branch cannot notice.
    QCOMPARE(blank, 15);
}

void TestReadingLayout::overlayOffset_data()
{
    QTest::addColumn<float>("points");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("offset");
    // The rows follow 1.32 × points × (position - 1): 3 × 66 = 198 at 50 points, 9 × 82.5 = 742.5
    // at 62.5.
    QTest::newRow("first character") << 50.0f << 1 << 0.0f;
    QTest::newRow("fourth at 50 pt") << 50.0f << 4 << 198.0f;
    QTest::newRow("fourth at 100 pt") << 100.0f << 4 << 396.0f;
    QTest::newRow("tenth at 62.5 pt") << 62.5f << 10 << 742.5f;
}

void TestReadingLayout::overlayOffset()
{
    QFETCH(float, points);
    QFETCH(int, position);
    QFETCH(float, offset);
    QCOMPARE(reading::overlayOffset(points, position), offset);
}

void TestReadingLayout::prepareQuestion_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("kanji");
    // Three outcomes are told apart: no answer, an answer that is empty, and an answer with kana.
    // Whether the problem can be shown is a separate matter.
    QTest::addColumn<bool>("hasAnswer");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("display");

    QTest::newRow("target first") << u"やまにのぼる"_qs << 1 << 2 << u"山"_qs << true << u"やま"_qs
                                  << true << u"山にのぼる"_qs;
    QTest::newRow("target last") << u"あかいはな"_qs << 4 << 2 << u"花"_qs << true << u"はな"_qs
                                 << true << u"あかい花"_qs;
    QTest::newRow("target inside") << u"おおきいいぬ"_qs << 1 << 4 << u"大きい"_qs << true
                                   << u"おおきい"_qs << true << u"大きいいぬ"_qs;
    QTest::newRow("two kanji in the middle")
        << u"はやくがっこうへ"_qs << 4 << 4 << u"学校"_qs << true << u"がっこう"_qs << true
        << u"はやく学校へ"_qs;
    // Length 0 covers no kana, so the answer is present but empty, and the kanji goes in before
    // the third kana without replacing any.
    QTest::newRow("no reading inserts before p") << u"あかいはな"_qs << 3 << 0 << u"赤"_qs << true
                                                 << QString() << true << u"あか赤いはな"_qs;
    QTest::newRow("no reading after the end")
        << u"あかい"_qs << 4 << 0 << u"赤"_qs << true << QString() << true << u"あかい赤"_qs;
    QTest::newRow("whole sentence")
        << u"やま"_qs << 1 << 2 << u"山"_qs << true << u"やま"_qs << true << u"山"_qs;
    QTest::newRow("position 0") << u"やまにのぼる"_qs << 0 << 2 << u"山"_qs << false << QString()
                                << false << QString();
    QTest::newRow("negative length")
        << u"やまにのぼる"_qs << 2 << -1 << u"山"_qs << false << QString() << false << QString();
    // The answer is cut at the end of the sentence and still present, but the target does not fit,
    // so there is no problem to show.
    QTest::newRow("target past the end")
        << u"あかいはな"_qs << 4 << 3 << u"花"_qs << true << u"はな"_qs << false << QString();
    QTest::newRow("position past the end")
        << u"あかい"_qs << 5 << 1 << u"赤"_qs << true << QString() << false << QString();
    QTest::newRow("empty sentence")
        << QString() << 1 << 1 << u"山"_qs << true << QString() << false << QString();
}

void TestReadingLayout::prepareQuestion()
{
    QFETCH(QString, sentence);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, kanji);
    QFETCH(bool, hasAnswer);
    QFETCH(QString, answer);
    QFETCH(bool, usable);
    QFETCH(QString, display);

    const auto q = reading::prepareQuestion(sentence, position, length, kanji);
    QCOMPARE(q.answer.has_value(), hasAnswer);
    // An absent answer must not be dereferenced. The empty text in rows without an answer or a
    // usable problem is only a filler and is not compared.
    if (hasAnswer)
        QCOMPARE(*q.answer, answer);
    QCOMPARE(q.usable(), usable);
    if (usable)
        QCOMPARE(*q.display, display);
}

QTEST_APPLESS_MAIN(TestReadingLayout)
#include "tst_readinglayout.moc"
