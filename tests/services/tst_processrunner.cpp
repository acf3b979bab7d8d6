// The real command runner, over QProcess, with small system programs.
#include "coretestmain.h"

#include "services/commandrunner.h"

#include <QElapsedTimer>
#include <QStandardPaths>

namespace
{

// Runs `command` and waits (with the event loop going) until it has ended.
std::optional<ui::CommandResult> run(const ui::Command& command, QObject* context)
{
    ui::ProcessRunner runner;
    std::optional<ui::CommandResult> got;
    runner.start(command, context, [&got](const ui::CommandResult& result) { got = result; });
    QElapsedTimer timer;
    timer.start();
    // The result arrives through the event loop, so events must be handled while waiting. The
    // limit of 10 seconds lies above the longest time limit in the rows, 5 seconds, so a command's
    // own limit runs out first. If nothing arrives, the returned optional is empty.
    while (!got && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return got;
}

QString program(const char* name)
{
    // Gives an empty string when the program is not installed; runs() checks for that before
    // starting anything.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

class TestProcessRunner : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void nothingIsReportedToAContextThatWent();
};

void TestProcessRunner::runs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("ok");

    // What a shell would expand reaches the program as it is.
    const QByteArray odd = QString("雨がふる $(echo no) `echo no` ; * \"'\n").toUtf8();
    // cat ends only when its input is closed, so this row also shows that the runner closes it
    // after writing.
    QTest::newRow("input is data")
        << program("cat") << QStringList {} << odd << 5000 << true << false << 0 << odd << true;
    // echo joins its arguments with single spaces: three arguments become "a b $HOME *" and a
    // newline, with nothing expanded.
    QTest::newRow("arguments are not split or expanded")
        << program("echo") << QStringList { "a b", "$HOME", "*" } << QByteArray() << 5000 << true
        << false << 0 << QByteArray("a b $HOME *\n") << true;
    QTest::newRow("exit status") << program("false") << QStringList {} << QByteArray() << 5000
                                 << true << false << 1 << QByteArray() << false;
    // The path is written out, since program() would return an empty string for a missing program
    // and the row would stop at the first check.
    QTest::newRow("missing program")
        << QStringLiteral("/nonexistent/open_jtalk") << QStringList {} << QByteArray() << 5000
        << false << false << -1 << QByteArray() << false;
    // The limit of 200 ms ends a sleep of 5 seconds. The -1 is only a filler, as runs() does not
    // compare the exit code after a timeout.
    QTest::newRow("too long") << program("sleep") << QStringList { "5" } << QByteArray() << 200
                              << true << true << -1 << QByteArray() << false;
}

void TestProcessRunner::runs()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, timeoutMs);
    QFETCH(bool, started);
    QFETCH(bool, timedOut);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(bool, ok);
    QVERIFY(!program.isEmpty());
    QObject context;
    QElapsedTimer timer;
    timer.start();
    const auto result = run({ program, arguments, input, timeoutMs }, &context);
    QVERIFY(result);
    QCOMPARE(result->started, started);
    QCOMPARE(result->timedOut, timedOut);
    // After a timeout the elapsed time is checked instead: under 4 seconds means that the result
    // came before the sleep of 5 seconds could end by itself.
    if (!timedOut)
        QCOMPARE(result->exitCode, exitCode);
    else
        QVERIFY(timer.elapsed() < 4000);
    QCOMPARE(result->output, output);
    QCOMPARE(result->ok(), ok);
    // A result has a problem text exactly when it is not ok.
    QCOMPARE(result->problem().isEmpty(), ok);
}

void TestProcessRunner::nothingIsReportedToAContextThatWent()
{
    ui::ProcessRunner runner;
    bool reported = false;
    {
        // The context dies at the end of this block, before any event is handled, so the command's
        // end can only be noticed after it has gone.
        QObject context;
        runner.start({ program("true"), {}, {}, 5000 }, &context,
            [&reported](const ui::CommandResult&) { reported = true; });
    }
    QElapsedTimer timer;
    timer.start();
    // Waits the full half second, as there is no event to wait for; a late report would set the
    // flag in this time.
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QVERIFY(!reported);
}

MOJIPIYO_TEST_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
