// The history of answers as CSV, read back by an independent reader (Python's csv module):
// a row per answer with ISO times, and a field that a spreadsheet would run as a formula kept
// a text.
#include "logic/history/historycsv.h"

#include "coretestmain.h"
#include "pythoncsv.h"

#include <QTest>

using namespace history;

class TestHistoryCsv : public QObject
{
    Q_OBJECT
private slots:
    void readByPython();
};

void TestHistoryCsv::readByPython()
{
    History yuki;
    Answer a;
    a.when = QDateTime(QDate(2027, 1, 12), QTime(9, 5, 7));
    a.mode = Mode::Writing;
    a.right = false;
    a.kind = AnswerKind::Review;
    a.set = QStringLiteral("=HYPERLINK(\"x\")");
    a.sentence = QStringLiteral("やまに, \"のぼる\"");
    a.answer = QStringLiteral("山");
    a.hint = QStringLiteral("order:2");
    a.changed = true;
    yuki.answers << a;
    Answer b = a;
    b.mode = Mode::Reading;
    b.right = true;
    b.kind = AnswerKind::Retry;
    b.set = QStringLiteral("1かず");
    b.given = QStringLiteral("やま");
    b.changed = false;
    b.hint.clear();
    yuki.answers << b;
    QList<QStringList> rows;
    QVERIFY(testing::readWithPython(
        historyCsv({ { QStringLiteral("ゆき"), yuki }, { QStringLiteral("みんな"), History() } }),
        rows));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].size(), 11);
    QCOMPARE(rows[1],
        QStringList({ "ゆき", "2027-01-12T09:05:07", "かく", "'=HYPERLINK(\"x\")",
            "やまに, \"のぼる\"", "山", "", "×", "ふくしゅう", "order:2", "はい" }));
    QCOMPARE(rows[2],
        QStringList({ "ゆき", "2027-01-12T09:05:07", "よむ", "1かず", "やまに, \"のぼる\"", "山",
            "やま", "○", "もういちど", "", "" }));
}

MOJIPIYO_TEST_MAIN(TestHistoryCsv)
#include "tst_historycsv.moc"
