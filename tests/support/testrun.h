#pragma once

// Running a test object's functions so that a test function that cannot go on (a control it
// looks for is missing) ends with its failure reported and the functions after it still run,
// instead of crashing the test program.
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <vector>

namespace testing
{

// Thrown, once the failure is reported, to end the running test function; runTests() goes on
// with the next one.
struct TestFunctionStopped {
    QByteArray function;
};

// Reports `message` as a failure of the running test function and ends that function. Inside
// an event loop (a modal dialog driven by a timer) the function cannot be ended by unwinding
// Qt's loop, so the test program stops there with the message instead.
[[noreturn]] inline void stopTestFunction(const QString& message, const char* file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
    if (QThread::currentThread()->loopLevel() > 0)
        qFatal("%s (inside an event loop: the test program stops here)", qPrintable(message));
    throw TestFunctionStopped { QByteArray(QTest::currentTestFunction()) };
}

// The test functions of `test` in their order (neither the set-up and clean-up functions nor
// the data functions).
inline QStringList testFunctions(const QObject& test)
{
    static const QStringList special { QStringLiteral("initTestCase"),
        QStringLiteral("cleanupTestCase"), QStringLiteral("init"), QStringLiteral("cleanup") };
    QStringList functions;
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
            && method.parameterCount() == 0 && !special.contains(name)
            && !name.endsWith(QLatin1String("_data")))
            functions << name;
    }
    return functions;
}

// QTest::qExec over `test`, going on after a function that was stopped with the functions
// after it; nonzero when any function failed (as qExec gives it). Options on the command line
// pass to every run; named functions run instead of all of them.
inline int runTests(QObject& test, int argc, char** argv)
{
    QStringList options;
    QStringList functions;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        (arg.startsWith(QLatin1Char('-')) ? options : functions) << arg;
        // An option's value (-o file,format; -maxwarnings n) stays with it.
        static const QStringList withValue { QStringLiteral("-o"), QStringLiteral("-maxwarnings"),
            QStringLiteral("-eventdelay"), QStringLiteral("-keydelay"),
            QStringLiteral("-mousedelay"), QStringLiteral("-platform") };
        if (withValue.contains(arg) && i + 1 < argc)
            options << QString::fromLocal8Bit(argv[++i]);
    }
    if (functions.isEmpty())
        functions = testFunctions(test);
    int failed = 0;
    while (true) {
        QStringList arguments { QString::fromLocal8Bit(argv[0]) };
        arguments << options << functions;
        try {
            return failed + QTest::qExec(&test, arguments);
        } catch (const TestFunctionStopped& stopped) {
            ++failed;
            // The functions after the stopped one (a function named with a data tag too).
            qsizetype next = 0;
            while (next < functions.size()
                && functions[next].section(QLatin1Char(':'), 0, 0)
                    != QString::fromLatin1(stopped.function))
                ++next;
            functions = functions.mid(next + 1);
            if (functions.isEmpty())
                return failed;
        }
    }
}

} // namespace testing
