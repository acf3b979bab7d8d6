// The tests' control look-up (testing::control): a missing control fails the test function
// that looked for it and ends that function, and the test program goes on with the next one.
// The functions that look are run in a child process of this program, whose report is read.
#include "fakeplatform.h"
#include "testrun.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace
{

const char* const kInner = "MOJIPIYO_CONTROL_LOOKUP_INNER";

} // namespace

// Run in the child process.
class Inner : public QObject
{
    Q_OBJECT
private slots:
    void missingControlEndsTheFunction()
    {
        QWidget screen;
        testing::control<QPushButton>(&screen, "nothere")->click();
        qFatal("the function went on after the missing control");
    }
    void functionsAfterItStillRun() { QVERIFY(true); }
    void missingScreen()
    {
        testing::control(nullptr, "lbl1")->show();
        qFatal("the function went on without a screen");
    }
    void foundControlIsReturned()
    {
        QWidget screen;
        auto* ok = new QPushButton(&screen);
        ok->setObjectName(QStringLiteral("cmdok"));
        QCOMPARE(testing::control<QPushButton>(&screen, "cmdok"), ok);
    }
};

class TestControlLookup : public QObject
{
    Q_OBJECT
private slots:
    void missingControlEndsOnlyItsFunction();
};

void TestControlLookup::missingControlEndsOnlyItsFunction()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInner), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString report = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() != 0, qPrintable(report));
    for (const char* line :
        { "FAIL!  : Inner::missingControlEndsTheFunction() no control named nothere",
            "PASS   : Inner::functionsAfterItStillRun()",
            "FAIL!  : Inner::missingScreen() no screen to find the control lbl1 in",
            "PASS   : Inner::foundControlIsReturned()" })
        QVERIFY2(report.contains(QString::fromLatin1(line)), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("went on")), qPrintable(report));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kInner)) {
        Inner inner;
        return testing::runTests(inner, argc, argv);
    }
    TestControlLookup test;
    return testing::runTests(test, argc, argv);
}

#include "tst_controllookup.moc"
