// The learner dialog on a learner list that another computer changes, that cannot be read
// whole, or on a full disk: it applies only its own change (add this learner, remove this
// one) to the list as it is, never writes over a list it could not read whole, and writes the
// list before it removes a results file.
#include "fakeplatform.h"
#include "testfiles.h"
#include "testmain.h"

#include "logic/learners/learnerupdates.h"
#include "logic/textfile/codepage.h"
#include "screens/learners/frmsiyousya.h"

#include "filesizelimit.h"
#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

using learners::frmsiyousya;
using testing::cp932;
using testing::TestProgram;

namespace
{

// The fixture writes the list under this name and the dialog finds it there; the same name is
// spelled out inside the two messages below.
const QString kList = QStringLiteral("k1siyou.dat");
// Expected both for bytes that cannot be decoded and for a count that is out of range. The \r
// inside a prompt is its line break, so the comparison has to include it.
const QString kUnreadable = QStringLiteral(
    "学習者のリスト（k1siyou.dat）が読めないので、\r学習者をふやしたり消したりできません。");
// Expected when the text itself can be read but the list holds more names than its count says.
const QString kUnaccounted
    = QStringLiteral("学習者のリスト（k1siyou."
                     "dat）の名前の数が合わないので、\r学習者をふやしたり消したりできません。");

QString resultsOf(const QString& name)
{
    return QStringLiteral("k1") + name + QStringLiteral(".dat");
}

// Results in the bytes the program keeps on disk: code page 932 with CRLF line ends. The tests
// compare them whole, so a rewrite that changed even a line end would show.
const QByteArray kRecord = cp932(
    QStringLiteral("1\r\n\"x\"\r\n\"26/12/01\"\r\n\"１年\"\r\n\"よむ,abc\"\r\n\"50点\"\r\n"));

// Kana have no key of their own for QTest to press, so the text arrives as one input method
// commit. sendEvent delivers it directly, and the box has handled it when this returns.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

using testing::FileSizeLimit;

class Fixture
{
public:
    frmsiyousya* dialog() { return p.screen<frmsiyousya>(QStringLiteral("frmsiyousya")); }
    // The act is queued before showModal, so it runs from the event loop once the dialog is up.
    // Files and queued answers must be in place before this call. A check that fails inside the
    // act returns from the act alone: the dialog is still hidden afterwards, and the test goes on
    // with the lines after whileShown.
    void whileShown(const std::function<void(frmsiyousya*)>& act)
    {
        QTimer::singleShot(0, [this, act] {
            frmsiyousya* d = dialog();
            if (d && d->isVisible())
                act(d);
            else
                QFAIL("the learner dialog is not on display");
            // The dialog is looked up again because the act may have closed it. One that is still
            // open must be hidden here, or the modal display would not end.
            if (frmsiyousya* still = dialog(); still && still->isVisible())
                still->hide();
        });
        p.fake.screens.showModal(QStringLiteral("frmsiyousya"));
        TestProgram::settle();
    }
    TestProgram p;
};

// Reads the names from the view's model and not from the file, so a test can check the display and
// the disk apart.
QStringList shownNames(frmsiyousya* d)
{
    auto* list = testing::control<QAbstractItemView>(d, "List1");
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// Gives no result of its own: an add can be refused, so callers judge it by the prompts, the files
// and whether the dialog is still open.
void addNew(frmsiyousya* d, const QString& name)
{
    QTest::mouseClick(testing::control<QPushButton>(d, "Option3"), Qt::LeftButton);
    type(testing::control<QLineEdit>(d, "Text1"), name);
    QTest::mouseClick(testing::control<QPushButton>(d, "Command2"), Qt::LeftButton);
}

// visualRect is in viewport coordinates, which is why the click goes to the viewport and not to
// the list. The row must be scrolled into view; the tests here use row 0.
void selectRow(frmsiyousya* d, int row)
{
    auto* list = testing::control<QAbstractItemView>(d, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(list->model()->index(row, 0)).center());
}

} // namespace

class TestSiyousyaShared : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must change together.
    void unreadableListIsKept_data();
    void unreadableListIsKept();
    void addingKeepsALearnerAddedElsewhere();
    void sameNameAddedElsewhereIsRefused();
    void deletingOnAFullDiskKeepsListAndRecords();
    void deletingKeepsALearnerAddedElsewhere();
};

void TestSiyousyaShared::unreadableListIsKept_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("message");
    // The count of 2 agrees with the two names, so the stray byte is the only thing wrong with
    // this list.
    QTest::newRow("a byte that is not code page 932")
        << cp932(QStringLiteral(" 2 \r\nたろう\r\nはな")) + "\xff\r\n"
        << kUnreadable;
    QTest::newRow("count 99999") << cp932(QStringLiteral("99999\r\nたろう\r\n")) << kUnreadable;
    QTest::newRow("count -2") << cp932(QStringLiteral("-2\r\nたろう\r\n")) << kUnreadable;
    // One counted, two present: writing this list back by its count would lose はなこ.
    QTest::newRow("count lower than its names")
        << cp932(QStringLiteral(" 1 \r\nたろう\r\nはなこ\r\n")) << kUnaccounted;
}

void TestSiyousyaShared::unreadableListIsKept()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, message);
    Fixture f;
    f.p.writeBytes(kList, list);
    f.p.writeBytes(resultsOf(QStringLiteral("たろう")), kRecord);
    f.whileShown([&](frmsiyousya* d) {
        // The message is already there before anything is pressed, so it comes from opening the
        // dialog.
        QCOMPARE(f.p.fake.messages.prompts(), QStringList { message });
        addNew(d, QStringLiteral("じろう"));
        QVERIFY(d->isVisible());
    });
    // The second, equal prompt is the answer to the attempt to add じろう.
    QCOMPARE(f.p.fake.messages.prompts(), QStringList({ message, message }));
    QCOMPARE(f.p.readBytes(kList), list);
    QVERIFY(!QFile::exists(f.p.path(resultsOf(QStringLiteral("じろう")))));
    QCOMPARE(f.p.readBytes(resultsOf(QStringLiteral("たろう"))), kRecord);
    QVERIFY(f.p.state.learner_name.isEmpty());
}

// The dialog opens on たろう alone, and はなこ reaches the disk behind its back. Writing back the list
// as first loaded would give a count of 2 without はなこ; the expected 3 needs the file to be read
// again at the moment of adding.
void TestSiyousyaShared::addingKeepsALearnerAddedElsewhere()
{
    Fixture f;
    f.p.writeFile(kList, { QStringLiteral(" 1 "), QStringLiteral("たろう") });
    f.whileShown([&](frmsiyousya* d) {
        QVERIFY(learners::addLearner(f.p.dir.path(), QStringLiteral("はなこ")).ok()); // elsewhere
        addNew(d, QStringLiteral("じろう"));
    });
    QCOMPARE(f.p.readBytes(kList), cp932(QStringLiteral(" 3 \r\nたろう\r\nはなこ\r\nじろう\r\n")));
    // A successful add also makes the new learner the current one.
    QCOMPARE(f.p.state.learner_name, QStringLiteral("じろう"));
    QVERIFY(f.p.state.learner_mode);
}

// じろう is not among the names the dialog loaded, so only a look at the list on disk can find the
// duplicate. The dialog stays open with an empty box, ready for another name.
void TestSiyousyaShared::sameNameAddedElsewhereIsRefused()
{
    Fixture f;
    f.p.writeFile(kList, { QStringLiteral(" 1 "), QStringLiteral("たろう") });
    f.whileShown([&](frmsiyousya* d) {
        QVERIFY(learners::addLearner(f.p.dir.path(), QStringLiteral("じろう")).ok()); // elsewhere
        addNew(d, QStringLiteral("じろう"));
        QVERIFY(d->isVisible());
        QVERIFY(testing::control<QLineEdit>(d, "Text1")->text().isEmpty());
    });
    QCOMPARE(f.p.fake.messages.prompts(), QStringList { QStringLiteral("同じ名前はだめです。") });
    QCOMPARE(f.p.fake.messages.titles(), QStringList { QStringLiteral("名前を変える。") });
    // The name stands once and the count is 2, so the refused add wrote nothing to the list.
    QCOMPARE(f.p.readBytes(kList), cp932(QStringLiteral(" 2 \r\nたろう\r\nじろう\r\n")));
    QCOMPARE(f.p.readBytes(resultsOf(QStringLiteral("じろう"))), QByteArray(" 0 \r\n"));
    QVERIFY(f.p.state.learner_name.isEmpty());
}

void TestSiyousyaShared::deletingOnAFullDiskKeepsListAndRecords()
{
    Fixture f;
    // The count of 11 is たろう plus the ten long names made below. Each long name takes 20 bytes of
    // kana, a digit and CRLF, 23 in all, so the list without たろう needs 6 + 230 = 236 bytes, more
    // than the limit of 150 used below.
    QStringList lines { QStringLiteral(" 11 "), QStringLiteral("たろう") };
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("ながいなまえのこども%1").arg(i);
    f.p.writeFile(kList, lines);
    f.p.writeBytes(resultsOf(QStringLiteral("たろう")), kRecord);
    const QByteArray list = f.p.readBytes(kList);
    // Deleting asks first, so the answer has to be queued before the button is pressed.
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([&](frmsiyousya* d) {
        selectRow(d, 0);
        FileSizeLimit full(150); // room for the lock, not for the new list
        // Without a working limit the delete would go through, and the checks after it would fail
        // for the wrong reason.
        QVERIFY(full.active());
        QTest::mouseClick(testing::control<QPushButton>(d, "cmddel"), Qt::LeftButton);
        QCOMPARE(shownNames(d).first(), QStringLiteral("たろう"));
    });
    // The first prompt is the question before deleting, the second the report that saving failed.
    QCOMPARE(f.p.fake.messages.prompts().size(), 2);
    QCOMPARE(f.p.fake.messages.prompts()[1],
        QStringLiteral("学習者のリストを保存できませんでした。\rファイルを書けませんでした（ディス"
                       "クがいっぱいかもしれません）。"));
    QCOMPARE(f.p.readBytes(kList), list);
    // The results survive because the list is written first: its failure stops the delete before
    // any results file is removed.
    QCOMPARE(f.p.readBytes(resultsOf(QStringLiteral("たろう"))), kRecord);
}

// The dialog shows two names while the disk holds three. Removing たろう must leave 3 - 1 = 2, with
// じろう kept; a list written from the names first loaded would hold はなこ alone. The display takes up
// じろう as well.
void TestSiyousyaShared::deletingKeepsALearnerAddedElsewhere()
{
    Fixture f;
    f.p.writeFile(
        kList, { QStringLiteral(" 2 "), QStringLiteral("たろう"), QStringLiteral("はなこ") });
    f.p.writeBytes(resultsOf(QStringLiteral("たろう")), kRecord);
    f.p.fake.messages.answerNext(ui::Answer::Yes);
    f.whileShown([&](frmsiyousya* d) {
        QVERIFY(learners::addLearner(f.p.dir.path(), QStringLiteral("じろう")).ok()); // elsewhere
        selectRow(d, 0);
        QTest::mouseClick(testing::control<QPushButton>(d, "cmddel"), Qt::LeftButton);
        QCOMPARE(
            shownNames(d), QStringList({ QStringLiteral("はなこ"), QStringLiteral("じろう") }));
    });
    QCOMPARE(f.p.readBytes(kList), cp932(QStringLiteral(" 2 \r\nはなこ\r\nじろう\r\n")));
    // Here the list was saved, so the results file goes too.
    QVERIFY(!QFile::exists(f.p.path(resultsOf(QStringLiteral("たろう")))));
}

MOJIPIYO_TEST_MAIN(TestSiyousyaShared)
#include "tst_siyousyashared.moc"
