// Files of the program's folder that are symbolic links: a save writes through a link only
// when it leads to a file inside the program's folder; a link that leads out of it, or to
// nothing, is never written through (nor a file created through it), and the user is told.
#include "fakeplatform.h"
#include "testfiles.h"
#include "testmain.h"
#include "widgettesting.h"

#include "logic/records/resultsfile.h"
#include "screens/learners/frmsiyousya.h"
#include "screens/records/frmkekka.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using testing::TestProgram;

namespace
{

// The results file that a run writes in a fresh TestProgram, where no learner is set; the tests
// for saving results put their link at this name.
const QString kShared = QStringLiteral("piyokiroku.dat");
const QString kList = QStringLiteral("k1siyou.dat");
const QString kLinkOut
    = QStringLiteral("ファイルがもじぴよのフォルダの外を指しているので、書きませんでした。");

// Loading the results screen is what saves the run, so no click is needed here. The comma in the
// content must come back as part of one field, which linkInsideTheFolderIsWrittenThrough checks.
void finishRun(TestProgram& p)
{
    p.state.correct_count = 7;
    p.state.study_content = QStringLiteral("よむ,abc");
    // Set only around the load, so that this one load counts as coming from the score and nothing
    // opened later in the test does.
    p.state.from_score = true;
    p.fake.screens.load(QStringLiteral("frmkekka"));
    p.state.from_score = false;
}

// The dialog is modal, so its clicks are handed over as a second function that runs while it is
// shown; code after showModal would run too late. The option is chosen before the name is typed,
// and Command2 confirms.
void addLearner(TestProgram& p, const QString& name)
{
    testing::whileShown<learners::frmsiyousya>(
        p, QStringLiteral("frmsiyousya"),
        [&p] { p.fake.screens.showModal(QStringLiteral("frmsiyousya")); },
        [&name](learners::frmsiyousya* d) {
            QTest::mouseClick(testing::control<QPushButton>(d, "Option3"), Qt::LeftButton);
            testing::typeInto(testing::control<QLineEdit>(d, "Text1"), name);
            QTest::mouseClick(testing::control<QPushButton>(d, "Command2"), Qt::LeftButton);
        });
}

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT
private slots:
    void resultsLinkOutOfTheFolderIsRefused();
    void danglingListLinkCreatesNothing();
    void linkInsideTheFolderIsWrittenThrough();
};

// The outside file holds the same single line "0" that takes a new record in
// linkInsideTheFolderIsWrittenThrough, so its content cannot be the reason for the refusal, only
// the place it lies in.
void TestLinks::resultsLinkOutOfTheFolderIsRefused()
{
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("important.txt"));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0\r\n");
    file.close();
    TestProgram p;
    QVERIFY(QFile::link(outside, p.path(kShared)));
    finishRun(p);
    QCOMPARE(p.fake.messages.prompts(),
        QStringList { QStringLiteral("成績を保存できませんでした。\r") + kLinkOut });
    QCOMPARE(testing::fileBytes(outside), QByteArray("0\r\n"));
    // Unchanged bytes outside are not enough: a save that replaced the link with a regular file
    // would leave them alone too.
    QVERIFY(QFileInfo(p.path(kShared)).isSymLink());
}

void TestLinks::danglingListLinkCreatesNothing()
{
    QTemporaryDir elsewhere;
    // The folder exists and is writable but the file does not, so a plain open for writing through
    // the link would create it there.
    const QString nowhere = QDir(elsewhere.path()).filePath(QStringLiteral("list.dat"));
    TestProgram p;
    QVERIFY(QFile::link(nowhere, p.path(kList)));
    addLearner(p, QStringLiteral("たろう"));
    QCOMPARE(p.fake.messages.prompts(),
        QStringList { QStringLiteral("学習者のリストを保存できませんでした。\r") + kLinkOut });
    QVERIFY(!QFileInfo::exists(nowhere));
    // Hidden files are listed too, so that a temporary file left beside the target would also
    // show.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The learner's new results file went again with the list that could not be written.
    QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("k1たろう.dat"))));
    // After the failed save the new learner must not stay chosen either.
    QVERIFY(p.state.learner_name.isEmpty());
}

void TestLinks::linkInsideTheFolderIsWrittenThrough()
{
    TestProgram p;
    QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("records")));
    p.writeFile(QStringLiteral("records/shared.dat"), { QStringLiteral("0") });
    // The target is relative, and the system resolves it against the folder that holds the link,
    // not against the working directory.
    QVERIFY(QFile::link(QStringLiteral("records/shared.dat"), p.path(kShared)));
    finishRun(p);
    QVERIFY(p.fake.messages.shown.isEmpty());
    QVERIFY(QFileInfo(p.path(kShared)).isSymLink());
    // Read by its real path rather than through the link, so the record is proven to have landed
    // in the target, whose count went from 0 to 1.
    const auto read = records::ResultsFile::read(p.path(QStringLiteral("records/shared.dat")));
    QCOMPARE(read.records.size(), 1);
    QCOMPARE(read.records[0].content, QStringLiteral("よむ,abc"));
}

MOJIPIYO_TEST_MAIN(TestLinks)
#include "tst_links.moc"
