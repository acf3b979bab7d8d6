/*
 * Tests the choice of the face a kanji is shown in as a model, and the search for the installed
 * writing aids. The first test feeds writing::modelFace made-up aids row by row, so its results do
 * not depend on the installed fonts. The second asks the real system and needs both faces
 * installed, while the stroke data file may be absent.
 */
#include "drawnfont.h"
#include "screens/writing/writingaids.h"
#include "testmain.h"
#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

class TestWritingAids : public QObject
{
    Q_OBJECT
private slots:
    void modelFace_data();
    void modelFace();
    void installedAidsAreFound();
};

void TestWritingAids::modelFace_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("textbook");
    QTest::addColumn<QString>("model");
    const QString klee = QStringLiteral("Klee One");
    QTest::newRow("the settings' default") << QStringLiteral("ＭＳ ゴシック") << klee << klee;
    QTest::newRow("the program's proportional gothic")
        << QStringLiteral("ＭＳ Ｐゴシック") << klee << klee;
    QTest::newRow("the program's mincho") << QStringLiteral("ＭＳ 明朝") << klee << klee;
    QTest::newRow("the face the gothic stands for") << QStringLiteral("IPAGothic") << klee << klee;
    QTest::newRow("that face by its Japanese name")
        << QStringLiteral("IPAゴシック") << klee << klee;
    QTest::newRow("the program's gothic by its Japanese name")
        << QStringLiteral("BIZ UDゴシック") << klee << klee;
    // An empty choice counts like a default one, so the textbook face is used.
    QTest::newRow("no face yet") << QString() << klee << klee;
    // A face outside the program's own ones wins even though a textbook face is available.
    QTest::newRow("the teacher's own choice")
        << QStringLiteral("DejaVu Serif") << klee << QStringLiteral("DejaVu Serif");
    // With nothing to put in its place, the chosen name comes back unchanged.
    QTest::newRow("no textbook face installed")
        << QStringLiteral("ＭＳ ゴシック") << QString() << QStringLiteral("ＭＳ ゴシック");
}

void TestWritingAids::modelFace()
{
    QFETCH(QString, chosen);
    QFETCH(QString, textbook);
    QFETCH(QString, model);
    writing::WritingAids aids;
    aids.textbookFace = textbook;
    QCOMPARE(writing::modelFace(chosen, aids), model);
}

void TestWritingAids::installedAidsAreFound()
{
    const writing::WritingAids aids = writing::installedWritingAids();
    // Both sides are booleans: the path must be empty exactly when the data file does not exist,
    // so the test holds with or without it.
    QCOMPARE(aids.strokeDataFile.isEmpty(),
        !QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/kanjidraw/data.json")));
    // The set-up installs both faces; they are found under any locale, by the name the locale
    // lists them by (a Japanese one lists Klee One as クレー One).
    QVERIFY2(!aids.textbookFace.isEmpty(), "Klee One (fonts-klee) is not found");
    QVERIFY2(!aids.strokeOrderFace.isEmpty(), "KanjiStrokeOrders is not found");
    QVERIFY(QFontDatabase::families().contains(aids.textbookFace));
    QVERIFY(QFontDatabase::families().contains(aids.strokeOrderFace));
    // Both faces have every kanji of the first school year, drawn from their own files.
    const QString firstYear = QStringLiteral(
        "一二三四五六七八九十日月火水木土年早夕休天空雨山川石田林森草目耳口手足力見立出入"
        "人子女男王名生犬虫貝学校先字文正音玉竹気白青赤大小上下中右左町村車円百千金花本糸");
    const std::pair<QString, QString> faces[] = { { aids.textbookFace, QStringLiteral("Klee One") },
        { aids.strokeOrderFace, QStringLiteral("KanjiStrokeOrders") } };
    for (const auto& [face, file] : faces) {
        const QRawFont font = QRawFont::fromFont(QFont(face));
        QCOMPARE(testing::fileFamily(font), file);
        // The list must hold this one family; a second name would mean that some kanji came from
        // another font.
        QCOMPARE(testing::drawnFamilies(QFont(face), firstYear), QStringList { file });
        for (const QChar kanji : firstYear)
            QVERIFY2(font.supportsCharacter(kanji), qPrintable(face + QLatin1Char(' ') + kanji));
        // The check above would prove nothing if the font claimed every character. This one lies
        // beyond 16 bits, so it is passed as char32_t, not as a QChar.
        QVERIFY(!font.supportsCharacter(char32_t(0x1F600))); // and not everything
    }
}

MOJIPIYO_TEST_MAIN(TestWritingAids)
#include "tst_writingaids.moc"
