#include "logic/worksheet/setsheet.h"
#include "testmain.h"
#include "ui/worksheet/worksheet.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// The text of each page of a PDF, as pdftotext reads it, with every blank taken out. The text
// is NFKC-normalised: where a face draws a kanji and a Kangxi radical with one glyph (雨 and
// ⾬), the PDF's text map may name the radical.
QStringList pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QString text = QString::fromUtf8(process.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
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
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet));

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
    QVERIFY(worksheet::writeWorksheetPdf(path, sheet));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    for (const QString& page : pages) {
        QVERIFY2(page.contains(u"なまえたろう"_qs), qPrintable(page));
        QVERIFY2(page.contains(u"2026ねん12がつ20にち"_qs), qPrintable(page));
    }
}

void TestWorksheetPdf::withoutTheOptionalFaces()
{
    // Neither Klee One nor the stroke-order face: the program's mincho, and no stroke order.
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
    // The writing page names 天 three times to trace it (the sentence is in kana); the
    // stroke-order face, where installed, adds its square.
    QCOMPARE(pages[0].count(u'天'), 3);
    const QString full = dir.filePath(QStringLiteral("full.pdf"));
    QVERIFY(worksheet::writeWorksheetPdf(full, shippedSet()));
    if (!worksheet::installedFaces().strokeOrder.isEmpty())
        QCOMPARE(pdfPages(full)[0].count(u'天'), 4);
}

void TestWorksheetPdf::unwritableFileFails()
{
    QTemporaryDir dir;
    QVERIFY(!worksheet::writeWorksheetPdf(
        dir.filePath(QStringLiteral("no/such/folder/a.pdf")), shippedSet()));
}

MOJIPIYO_TEST_MAIN(TestWorksheetPdf)
#include "tst_worksheetpdf.moc"
