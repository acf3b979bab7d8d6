/*
 * Scripts the answers of the standard dialogs, puts test doubles behind the platform services, and
 * builds a whole program on them in a temporary folder. A test fills the folder with the write
 * functions and queues the dialog results, then calls start(), which runs the real start-up on the
 * same environment that the constructor gave to defineScreens. Screens are deleted partly through
 * posted events, so settle() has to run before a test can rely on their being gone.
 */
#include "fakeplatform.h"

#include "logic/textfile/codepage.h"
#include "program/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace testing
{

std::optional<QString> ScriptedDialogs::openFile(const ui::FileRequest& request)
{
    openRequests << request;
    return openResults.isEmpty() ? std::nullopt : openResults.dequeue();
}

std::optional<QString> ScriptedDialogs::saveFile(const ui::FileRequest& request)
{
    saveRequests << request;
    return saveResults.isEmpty() ? std::nullopt : saveResults.dequeue();
}

std::optional<ui::Rgba> ScriptedDialogs::chooseColor(ui::Rgba)
{
    ++colourRequests;
    if (colourResults.isEmpty())
        return std::nullopt;
    // A queued nullopt is a cancel as well, so a test can script a cancel followed by a choice.
    const std::optional<QColor> colour = colourResults.dequeue();
    return colour ? std::optional<ui::Rgba>(colour->rgba()) : std::nullopt;
}

std::optional<ui::FontChoice> ScriptedDialogs::chooseFont(const ui::FontChoice& preset)
{
    fontPresets << preset;
    return fontResults.isEmpty() ? std::nullopt : fontResults.dequeue();
}

namespace
{

QtMessageHandler previousHandler = nullptr;
// Counts the living fake platforms, which share one message handler.
int failingPlatforms = 0;

// While a fake platform lives, the registry's "unknown screen name" warning fails the running
// test: a screen that loads or shows a name nobody defined is a fault, never silence.
void failOnUnknownScreenName(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The earlier handler runs first, so the warning is still reported as usual before it fails
    // the test.
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtWarningMsg && message.startsWith(QLatin1String("unknown screen name"))
        && QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), context.file ? context.file : __FILE__, context.line);
}

} // namespace

FakePlatform::FakePlatform()
    : speaker(commands, sound, clock, {}, QString())
    , platform_ { screens, messages, dialogs, settings, speaker.effects(), clock, random, display,
        volumes, plugins, speaker, waiting }
{
    // Only the step from 0 to 1 installs the handler. A second install would save this handler as
    // its own predecessor, and it would then call itself without end.
    if (failingPlatforms++ == 0)
        previousHandler = qInstallMessageHandler(failOnUnknownScreenName);
    screens.setEndHandler([this] { ++endCount; });
    volumes.volumes = { ui::Volume { QStringLiteral("/"), QStringLiteral("/") } };
}

FakePlatform::~FakePlatform()
{
    if (--failingPlatforms == 0)
        qInstallMessageHandler(previousHandler);
}

TestProgram::TestProgram()
    : folders(dir.path())
    , env { state, fake.platform(), folders, nullptr, &recorder }
{
    // Done in the body, when every member is built: env already holds the address of recorder,
    // which is declared after it.
    app::defineScreens(env);
}

TestProgram::~TestProgram()
{
    const auto names = fake.screens.loadedNames();
    // Each name is looked up again, so one that no longer has a screen is skipped.
    for (const QString& name : names)
        if (auto* screen = fake.screens.find(name))
            delete screen->widget();
    // Pending deletes run here, while the members the screens may use still exist.
    settle();
}

QString TestProgram::path(const QString& name) const
{
    return QDir(dir.path()).filePath(name);
}

QString TestProgram::writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write test file %s", qPrintable(file));
    out.write(bytes);
    return file;
}

QString TestProgram::writeFile(const QString& name, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const auto bytes = textfile::encode(text);
    if (!bytes)
        qFatal("test text not representable in code page 932");
    return writeBytes(name, *bytes);
}

QByteArray TestProgram::readBytes(const QString& name) const
{
    QFile in(QFileInfo(name).isAbsolute() ? name : path(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

QString TestProgram::writeSet(const QString& name, const QList<Problem>& problems)
{
    Q_ASSERT(problems.size() <= problems::ProblemSet::kSlots);
    problems::ProblemSet set;
    // The index counts from 0: three problems give 2, an empty list gives -1.
    set.last_index = qint16(problems.size() - 1);
    std::copy(problems.begin(), problems.end(), set.problem.begin());
    return writeBytes(name,
        textfile::encode(problems::ProblemSetFile::writer(set).content()).value_or(QByteArray()));
}

void TestProgram::start()
{
    app::startUp(env);
}

void TestProgram::enableSpeech()
{
    fake.speaker.configure({ path(QStringLiteral("bin/open_jtalk")), path(QStringLiteral("dic")),
                               path(QStringLiteral("voice.htsvoice")) },
        speechCache());
}

void TestProgram::settle()
{
    // processEvents() alone may leave deferred deletes waiting, so they are sent by name, and once
    // more for those that the events in between have posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
