#include "filesizelimit.h"
#include "logic/worksheet/setsheet.h"
#include "logic/worksheet/worksheetlayout.h"
#include "pdftext.h"
#include "testmain.h"
#include "ui/worksheet/worksheet.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using testing::pdfPages;
using worksheet::Worksheet;

namespace
{

// The shipped set 3しぜん as the worksheet is made from it.
Worksheet shippedSet()
{
    const auto sheet
        = worksheet::sheetFromSetFile(QStringLiteral(MOJIPIYO_DATA_DIR "/shipped/3しぜん.ka1"),
            QStringLiteral("3しぜん"), QString(), QDate(2026, 12, 20));
    return sheet ? *sheet : Worksheet {};
}

// 先生 to write: せんせいがくる, first of the sheet's problems.
Worksheet teacherSheet()
{
    Worksheet sheet = shippedSet();
    sheet.problems[0] = worksheet::SheetProblem { u"せんせいがくる"_qs, u"先生"_qs, 1, 4 };
    return sheet;
}

// Page `page` (1-based) of a PDF as pdftoppm draws it in grey at 254 dots an inch: ten pixels
// a millimetre.
QImage pageImage(const QString& pdf, int page)
{
    const QString stem = pdf + QStringLiteral(".page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("254"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), QStringLiteral("-singlefile"), pdf, stem });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".pgm"));
}

// The heights in pixels of the separate marks of dark ink (darker than the grey of the
// shapes and guides) within `area` of `image`, from left to right by their left edge.
QList<int> inkMarkHeights(const QImage& image, const QRect& area)
{
    const QImage crop = image.copy(area).convertToFormat(QImage::Format_Grayscale8);
    const int w = crop.width();
    const int h = crop.height();
    QList<int> seen(w * h, 0);
    QList<std::pair<int, int>> marks; // (left, height)
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || qGray(crop.pixel(x0, y0)) >= 0xA0)
                continue;
            int top = y0, bottom = y0, left = x0;
            QList<QPoint> stack { QPoint(x0, y0) };
            seen[y0 * w + x0] = 1;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
                left = std::min(left, p.x());
                for (const QPoint d :
                    { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h
                        || seen[q.y() * w + q.x()] || qGray(crop.pixel(q)) >= 0xA0)
                        continue;
                    seen[q.y() * w + q.x()] = 1;
                    stack << q;
                }
            }
            marks << std::pair { left, bottom - top + 1 };
        }
    }
    std::sort(marks.begin(), marks.end());
    QList<int> heights;
    for (const auto& [left, height] : marks)
        heights << height;
    return heights;
}

} // namespace

class TestWorksheetPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shippedSetMakesTwoPages();
    void learnerAndDateAtTheTop();
    void withoutTheOptionalFaces();
    void unwritableFileFails();
    void traceCopiesTheWholeAnswer();
    void strokeNumbersStandThreeMillimetres_data();
    void strokeNumbersStandThreeMillimetres();
    void answerPageOnlyWhenAsked_data();
    void answerPageOnlyWhenAsked();
    void fullDiskKeepsTheEarlierFile_data();
    void fullDiskKeepsTheEarlierFile();
    void drawnInTheTextbookFace();
};

void TestWorksheetPdf::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is missing: run scripts/setup.sh");
}

void TestWorksheetPdf::shippedSetMakesTwoPages()
{
    const Worksheet sheet = shippedSet();
    QCOMPARE(sheet.problems.size(), 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("しぜん.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet).ok());

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    // The writing page holds the ten kana sentences, the reading page the ten sentences with
    // their kanji set in (the set's sentences, written out here).
    const QStringList kana = {
        u"てんきがいい"_qs,
        u"とりがそらをとぶ"_qs,
        u"あめがふる"_qs,
        u"たかいやまにのぼる"_qs,
        u"かわでさかなをつる"_qs,
        u"いしをひろう"_qs,
        u"たんぼのかえる"_qs,
        u"はやしをさんぽする"_qs,
        u"もりのくまさん"_qs,
        u"くさがのびた"_qs,
    };
    const QStringList read = {
        u"天きがいい"_qs,
        u"とりが空をとぶ"_qs,
        u"雨がふる"_qs,
        u"たかい山にのぼる"_qs,
        u"川でさかなをつる"_qs,
        u"石をひろう"_qs,
        u"田んぼのかえる"_qs,
        u"林をさんぽする"_qs,
        u"森のくまさん"_qs,
        u"草がのびた"_qs,
    };
    QVERIFY2(pages[0].contains(u"かんじをかこう3しぜん"_qs), qPrintable(pages[0]));
    QVERIFY2(pages[1].contains(u"かんじをよもう3しぜん"_qs), qPrintable(pages[1]));
    for (const QString& sentence : kana)
        QVERIFY2(pages[0].contains(sentence), qPrintable(sentence + u" / "_qs + pages[0]));
    for (const QString& sentence : read)
        QVERIFY2(pages[1].contains(sentence), qPrintable(sentence + u" / "_qs + pages[1]));
}

void TestWorksheetPdf::learnerAndDateAtTheTop()
{
    Worksheet sheet = shippedSet();
    sheet.learner = QStringLiteral("たろう");
    sheet.date = QDate(2026, 12, 20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("たろう.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet).ok());
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    for (const QString& page : pages) {
        QVERIFY2(page.contains(u"なまえたろう"_qs), qPrintable(page));
        QVERIFY2(page.contains(u"2026ねん12がつ20にち"_qs), qPrintable(page));
    }
}

void TestWorksheetPdf::withoutTheOptionalFaces()
{
    // Neither Klee One nor the stroke data: the program's mincho, and no stroke order.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.pdf"));
    {
        QPdfWriter writer(path);
        QVERIFY(worksheet::paintWorksheet(
            writer, shippedSet(), worksheet::SheetFaces { QStringLiteral("IPAMincho"), {} }));
    }
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[0].contains(u"たかいやまにのぼる"_qs), qPrintable(pages[0]));
    QVERIFY2(pages[1].contains(u"たかい山にのぼる"_qs), qPrintable(pages[1]));
    // The writing page names 天 three times to trace it (the sentence is in kana); the stroke
    // order, where the stroke data is installed, adds its square.
    QCOMPARE(pages[0].count(u'天'), 3);
    const QString full = dir.filePath(QStringLiteral("full.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(full, shippedSet()).ok());
    if (worksheet::installedFaces().strokes)
        QCOMPARE(pdfPages(full)[0].count(u'天'), 4);
}

void TestWorksheetPdf::unwritableFileFails()
{
    QTemporaryDir dir;
    const auto result = worksheet::writeWorksheetPdf(
        dir.filePath(QStringLiteral("no/such/folder/a.pdf")), shippedSet());
    QCOMPARE(result.status, textfile::SaveStatus::WriteFailed);
    QVERIFY(!textfile::saveProblem(result).isEmpty());
}

void TestWorksheetPdf::fullDiskKeepsTheEarlierFile_data()
{
    QTest::addColumn<QByteArray>("earlier"); // null: a new name
    QTest::addColumn<int>("room"); // bytes a file may grow to
    QTest::newRow("over an earlier file, cut off mid-way")
        << QByteArray("%PDF-1.4 earlier\n") << 20480;
    QTest::newRow("over an earlier file, no room at all") << QByteArray("%PDF-1.4 earlier\n") << 0;
    QTest::newRow("a new name, cut off mid-way") << QByteArray() << 20480;
    QTest::newRow("a new name, one byte short") << QByteArray() << -1;
}

// The disk fills up while the PDF is written: the earlier file stays byte for byte, no
// temporary file is left, and the failure is reported; with room again the same call writes
// a whole PDF.
void TestWorksheetPdf::fullDiskKeepsTheEarlierFile()
{
    QFETCH(QByteArray, earlier);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("しぜん.pdf"));
    if (!earlier.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    const Worksheet sheet = shippedSet();
    const auto whole = worksheet::worksheetPdf(sheet);
    QVERIFY(whole);
    QVERIFY2(whole->size() > 20480, "the PDF is bigger than the room the test leaves");
    textfile::SaveResult result;
    {
        testing::FileSizeLimit full(room < 0 ? rlim_t(whole->size() - 1) : rlim_t(room));
        QVERIFY(full.active());
        result = worksheet::writeWorksheetPdf(path, sheet);
    }
    QCOMPARE(result.status, textfile::SaveStatus::WriteFailed);
    const QString told = textfile::saveProblem(result);
    QVERIFY2(told.contains(u"前からあったファイルはそのまま"_qs), qPrintable(told));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (earlier.isNull()) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left, QStringList { QStringLiteral("しぜん.pdf") });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }

    QVERIFY(worksheet::writeWorksheetPdf(path, sheet).ok());
    QCOMPARE(pdfPages(path).size(), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("しぜん.pdf") });
}

void TestWorksheetPdf::traceCopiesTheWholeAnswer()
{
    // 先生 is traced as the word three times over, not each kanji three times.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sensei.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(path, teacherSheet()).ok());
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[0].contains(u"先生先生先生"_qs), qPrintable(pages[0]));
    QVERIFY2(!pages[0].contains(u"先先"_qs), qPrintable(pages[0]));
}

void TestWorksheetPdf::strokeNumbersStandThreeMillimetres_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("the sheet's face") << worksheet::installedFaces().text;
    QTest::newRow("the program's mincho") << u"IPAMincho"_qs;
}

void TestWorksheetPdf::strokeNumbersStandThreeMillimetres()
{
    QFETCH(QString, face);
    const auto strokes = worksheet::installedFaces().strokes;
    QVERIFY2(strokes, "the stroke data (python3-kanjidraw) is missing: run scripts/setup.sh");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.pdf"));
    {
        QPdfWriter writer(path);
        QVERIFY(worksheet::paintWorksheet(
            writer, teacherSheet(), worksheet::SheetFaces { face, strokes }));
    }
    const QImage page = pageImage(path, 1);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 2100);
    // In the stroke-order squares of 先 and 生, one mark of ink per stroke: its number, each at
    // least 3 mm high on the paper.
    const worksheet::WritingRow row = worksheet::writingRow(0, 7, 2);
    for (int k = 0; k < 2; ++k) {
        const QString kanji = u"先生"_qs.mid(k, 1);
        const QRectF mm = row.strokeOrder[k].adjusted(0.5, 0.5, -0.5, -0.5);
        const QRect area(qRound(mm.left() * 10), qRound(mm.top() * 10), qRound(mm.width() * 10),
            qRound(mm.height() * 10));
        const QList<int> heights = inkMarkHeights(page, area);
        QCOMPARE(heights.size(), strokes->strokesOf(kanji)->size());
        for (const int height : heights)
            QVERIFY2(height >= 30, qPrintable(kanji + u" "_qs + QString::number(height)));
    }
}

void TestWorksheetPdf::answerPageOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("for the children") << false;
    QTest::newRow("for the teacher") << true;
}

void TestWorksheetPdf::answerPageOnlyWhenAsked()
{
    QFETCH(bool, answers);
    Worksheet sheet = shippedSet();
    sheet.answers = answers;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet).ok());
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), answers ? 3 : 2);
    // The readings are on no page the children get.
    QVERIFY(!pages[1].contains(u"よみ"_qs));
    if (!answers)
        return;
    const QString key = pages[2];
    QVERIFY2(key.startsWith(u"こたえ3しぜん"_qs), qPrintable(key));
    // Each problem with its number and its sentence as read, and the reading of its kanji with
    // the kanji (pdftotext may take the larger kanji of one row with the line of the next).
    const QList<QStringList> rows = {
        { u"1天きがいい"_qs, u"てん天"_qs },
        { u"4たかい山にのぼる"_qs, u"やま山"_qs },
        { u"10草がのびた"_qs, u"くさ草"_qs },
    };
    for (const QStringList& row : rows) {
        for (const QString& part : row)
            QVERIFY2(key.contains(part), qPrintable(part + u" / "_qs + key));
    }
}

void TestWorksheetPdf::drawnInTheTextbookFace()
{
    // Every glyph of every page, the stroke numbers and the answers included, in Klee One,
    // under the locale the test runs in (the suite runs under C.UTF-8 and ja_JP.UTF-8): the
    // faces the PDF embeds, as pdffonts lists them.
    Worksheet sheet = teacherSheet();
    sheet.answers = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faces.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet).ok());
    QProcess process;
    process.start(QStringLiteral("pdffonts"), { path });
    QVERIFY(process.waitForFinished(60000));
    QStringList faces;
    for (const QString& line :
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n').mid(2))
        if (!line.trimmed().isEmpty())
            faces << line.section(u' ', 0, 0);
    QCOMPARE(faces, QStringList({ u"KleeOne-Regular"_qs }));
}

MOJIPIYO_TEST_MAIN(TestWorksheetPdf)
#include "tst_worksheetpdf.moc"
