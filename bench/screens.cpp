// How long each screen takes from the moment it is asked for to the end of its first paint:
// its construction, its load steps (files read and written included) and the painting of the
// whole window. For every screen it prints the FIRST load of the run (the one a child sees:
// the first time the process shows that screen, fonts and glyphs not yet cached for it) and
// the median and slowest of the warm loads after it, beside the 16.7 ms of one frame at 60 Hz
// and as a ratio to the floor (an empty main window of the same size, measured in the same
// run). The score screen with the records on records the run right after its first paint; the
// time that takes is printed beside it, and beside each load the minor page faults of its thread
// (memory it wrote for the first time). The screens run on the tests' fake platform (no sound,
// fixed chance, scripted messages) in a temporary program folder, with the fixtures the folders may
// grow to: 10, 1 000 and 10 000 sets in the save location, a results file at its limit of 100
// records and 1 000 and 10 000 learners.
//
// Each display is measured in a process of its own, so that every first load is a real one:
// 800 x 600, 1280 x 800, 1920 x 1080, and 1920 x 1080 at QT_SCALE_FACTOR=2 (3840 x 2160
// pixels).
//   bench_screens [runs] [only]   (default 25 warm loads of each screen; `only`: the cases
//                                 whose label contains it, e.g. "score")
//   bench_screens --display WxH [runs] [only]   (one display, in this process)

#include "fakeplatform.h"

#include "logic/app/sharedstate.h"
#include "logic/problems/problemset.h"
#include "logic/records/resultsfile.h"
#include "program/warmups.h"
#include "screens/records/recordswarmup.h"
#include "services/screennames.h"
#include "ui/firstpaint.h"
#include "ui/fonts.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "benchapp.h"
#include "figures.h"
#include "machine.h"
#include "xvfb.h"

using testing::TestProgram;

namespace
{

constexpr double kFrameMs = 1000.0 / 60.0;

struct Timing {
    double total = -1; // from the request to the end of the first paint, ms
    double load = 0; // of which the load: construction and load steps
    long faults = 0; // minor page faults of this thread meanwhile: memory it wrote first
};

long minorFaults()
{
    struct rusage usage {
    };
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Times `load` (construction and load steps) and then `show` up to the end of the first paint
// of the window called `name`. A modal screen's `show` runs its own event loop: `close` ends it
// once the paint is done.
Timing timeToFirstPaint(const QString& name, const std::function<void()>& load,
    const std::function<void()>& show, const std::function<void()>& close = {})
{
    QEventLoop loop;
    QElapsedTimer timer;
    Timing timing;
    bool painted = false;
    const long faultsBefore = minorFaults();
    ui::FirstPaintWatcher watcher(name, [&] {
        timing.total = double(timer.nsecsElapsed()) / 1e6;
        timing.faults = minorFaults() - faultsBefore;
        painted = true;
        if (close)
            close();
        loop.quit();
    });
    qApp->installEventFilter(&watcher);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start();
    load();
    timing.load = double(timer.nsecsElapsed()) / 1e6;
    show();
    if (!painted) {
        guard.start(10000);
        loop.exec();
    }
    qApp->removeEventFilter(&watcher);
    if (!painted) {
        std::fprintf(stderr, "screens: %s was never painted\n", qPrintable(name));
        timing.total = -1;
    }
    return timing;
}

// The floor under every figure: an empty main window of the same size, with a menu.
Timing emptyWindow(const QRect& geometry)
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("empty"));
    window.menuBar()->addMenu(QStringLiteral("えらぶ(&F)"));
    return timeToFirstPaint(
        QStringLiteral("empty"), [&] { window.setGeometry(geometry); },
        [&window] { window.show(); });
}

void unloadAll(TestProgram& p)
{
    // An unload may load a screen (the score screen records a run it has not yet recorded).
    for (int round = 0; round < 3 && !p.fake.screens.loadedNames().isEmpty(); ++round)
        for (const QString& name : p.fake.screens.loadedNames())
            p.fake.screens.unload(name);
    TestProgram::settle();
}

QStringList resultsLines(int records)
{
    QStringList lines { QString::number(records) };
    for (int i = 1; i <= records; ++i)
        lines << QStringLiteral("\"はなこ%1\"").arg(i)
              << QStringLiteral("\"26/%1/%2\"")
                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
              << QStringLiteral("\"２年\"") << QStringLiteral("\"よむ,%1かず\"").arg(i % 8 + 1)
              << QStringLiteral("\"%1点\"").arg(i % 11 * 10);
    return lines;
}

QList<TestProgram::Problem> aSet()
{
    return { { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 },
        { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2 },
        { QStringLiteral("あかいはな"), QStringLiteral("赤"), 1, 2 },
        { QStringLiteral("みずをのむ"), QStringLiteral("水"), 1, 2 },
        { QStringLiteral("ひがのぼる"), QStringLiteral("日"), 1, 1 },
        { QStringLiteral("おおきなき"), QStringLiteral("木"), 5, 1 },
        { QStringLiteral("いぬがはしる"), QStringLiteral("犬"), 1, 2 },
        { QStringLiteral("はやしのなか"), QStringLiteral("林"), 1, 3 },
        { QStringLiteral("そらがあおい"), QStringLiteral("空"), 1, 2 },
        { QStringLiteral("いしをなげる"), QStringLiteral("石"), 1, 2 } };
}

// A save location holding `count` sets (named "1かず.ka1", "2かず.ka1", ...); its path.
QString setFolder(TestProgram& p, int count)
{
    const QString folder = p.path(QStringLiteral("sets%1").arg(count));
    QDir().mkpath(folder);
    const QByteArray bytes = p.readBytes(QStringLiteral("1かず.ka1"));
    for (int i = 1; i <= count; ++i) {
        QFile out(QDir(folder).filePath(QStringLiteral("%1かず.ka1").arg(i)));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    return folder;
}

// A learner list of `count` names, in a folder of its own; its path.
QString learnerFolder(TestProgram& p, int count)
{
    const QString folder = QStringLiteral("learners%1").arg(count);
    QStringList lines { QStringLiteral(" %1 ").arg(count) };
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("がくしゅうしゃ%1").arg(i);
    p.writeFile(folder + QStringLiteral("/k1siyou.dat"), lines);
    return p.path(folder);
}

struct Case {
    const char* label;
    QString screen;
    bool modal = false;
    std::function<void(TestProgram&)> prepare; // before each load, not timed
    std::function<QString(TestProgram&)> check; // after the first load: what was built
    double targetMs = kFrameMs; // one frame, unless said otherwise
};

const char* verdict(double ms, double target)
{
    return ms <= target ? "met" : "OVER";
}

// The process's resident memory now (/proc/self/statm), in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / 1e6 : 0;
}

// The child's pause on the cover: the idle-time preparation runs to its end (how long it took
// and its longest step, the longest a click on the cover could wait), and then the program
// idles for two seconds more, as a child looks at the cover for seconds: Qt's font cache
// drops unused font engines a second or so after their last use, which the quiz must survive.
void pauseOnTheCover(ui::WarmUp& warmUp)
{
    const int idleMs = qEnvironmentVariableIntValue("MOJIPIYO_BENCH_IDLE_MS") > 0
        ? qEnvironmentVariableIntValue("MOJIPIYO_BENCH_IDLE_MS")
        : 2000;
    QElapsedTimer timer, stepTimer;
    double longest = 0;
    const qsizetype steps = warmUp.pending();
    const double before = residentMegabytes();
    timer.start();
    warmUp.start();
    while (!warmUp.isDone()) {
        stepTimer.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, double(stepTimer.nsecsElapsed()) / 1e6);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < idleMs)
        QCoreApplication::processEvents(
            QEventLoop::WaitForMoreEvents, int(idleMs - idle.elapsed()));
    std::printf("  (pause on the cover: %lld idle-time steps in %.1f ms, the longest %.2f ms, "
                "resident memory %+.1f MB; then %d ms idle)\n",
        static_cast<long long>(steps), ms, longest, residentMegabytes() - before, idleMs);
}

// Drops the offscreen platform's notes that it cannot raise windows.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int runOneDisplay(char* program, const QRect& geometry, int runs, const QString& only)
{
    qInstallMessageHandler(quietHandler);
    // Qt sees none of this program's arguments: under X11 it would take "--display 1920x1080"
    // for the X display to open.
    BenchApplication application(program);
    QApplication& app = application.app();
    // As the program: the score screen's picture is rendered beside it once the cover is on
    // display.
    ui::FirstPaintWatcher picture(
        ui::screenNames::frmhyosi, [&app] { records::prepareScorePicture(&app); });
    app.installEventFilter(&picture);

    TestProgram p;
    p.fake.display.geometry = geometry;
    // As the program: the quizzes' first loads are prepared in idle time once the cover is on
    // display. The program starts it a moment after the cover's first paint; here it runs
    // after the cover's figures, as the pause a child makes on the cover before starting a
    // quiz, and the quiz waits for it to end (MOJIPIYO_BENCH_NO_PAUSE=1: no pause, nothing
    // prepared).
    ui::WarmUp warmUp;
    ui::FirstPaintWatcher quizzes(
        ui::screenNames::frmhyosi, [&p, &warmUp] { app::prepareQuizzes(p.env, warmUp); });
    app.installEventFilter(&quizzes);
    const bool pause = qEnvironmentVariable("MOJIPIYO_BENCH_NO_PAUSE") != QLatin1String("1");
    p.writeSet(QStringLiteral("1かず.ka1"), aSet());
    const auto loadSet = [](bool writing) {
        return [writing](TestProgram& p) {
            p.state.write_mode = writing;
            p.folders.enterProgram();
            problems::load_set_file(p.state, p.folders, QStringLiteral("1かず.ka1"));
            p.state.study_content = (writing ? QStringLiteral("かく,") : QStringLiteral("よむ,"))
                + p.state.study_content;
        };
    };
    const auto score = [](bool records) {
        return [records](TestProgram& p) {
            p.state.correct_count = 8;
            p.state.use_records = records;
            p.state.study_content = QStringLiteral("よむ,1かず");
            p.writeFile(QStringLiteral("piyokiroku.dat"), resultsLines(99));
        };
    };
    const auto cover = [&p](int sets) {
        const QString folder = setFolder(p, sets);
        return [folder](TestProgram& p) {
            p.state.save_path = folder;
            p.state.use_records = true;
        };
    };
    const auto countOf = [](const char* what) {
        return [what](TestProgram& p) {
            int n = 0;
            for (const QString& name : p.fake.screens.loadedNames())
                if (auto* screen = p.fake.screens.find(name))
                    n += int(
                        screen->widget()->findChildren<QWidget*>(QString::fromLatin1(what)).size());
            return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(what));
        };
    };
    const auto learners = [](const QString& folder) {
        return [folder](TestProgram& p) { p.folders = app::Folders(folder); };
    };
    const QString learners1000 = learnerFolder(p, 1000), learners10000 = learnerFolder(p, 10000);
    const QString programFolder = p.dir.path();
    const auto back = [programFolder](TestProgram& p) { p.folders = app::Folders(programFolder); };

    // In the order a child and a teacher meet them.
    const std::vector<Case> cases {
        { "cover, 10 sets", ui::screenNames::frmhyosi, false, cover(10), {} },
        { "cover, 1 000 sets", ui::screenNames::frmhyosi, false, cover(1000), {} },
        { "cover, 10 000 sets", ui::screenNames::frmhyosi, false, cover(10000), {} },
        { "reading quiz", ui::screenNames::frmkanjiy1, false, loadSet(false), countOf("lbl1") },
        { "writing quiz", ui::screenNames::frmkanjik, false, loadSet(true), {} },
        { "score screen, records off", ui::screenNames::frmtokuten, false, score(false), {} },
        { "score screen, records on", ui::screenNames::frmtokuten, false, score(true),
            [](TestProgram& p) {
                // The run is recorded right after the first paint (it is not in the figure):
                // how long that takes, and that the file then holds it.
                QElapsedTimer timer;
                timer.start();
                for (int turn = 0; turn < 10 && !p.fake.screens.isLoaded(ui::screenNames::frmkekka);
                     ++turn)
                    QCoreApplication::processEvents();
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                const auto read
                    = records::ResultsFile::read(p.path(QStringLiteral("piyokiroku.dat")));
                return p.fake.screens.isLoaded(ui::screenNames::frmkekka)
                        && read.records.size() == 100
                    ? QStringLiteral("then adds the 100th record and saves the file in %1 ms")
                          .arg(ms, 0, 'f', 2)
                    : QStringLiteral("the record was not saved");
            } },
        { "records screen, 100 records", ui::screenNames::frmkekka, false,
            [](TestProgram& p) {
                p.state.from_score = false;
                p.writeFile(QStringLiteral("piyokiroku.dat"), resultsLines(100));
            },
            {} },
        { "editor", ui::screenNames::frmmondai, false, [](TestProgram&) {}, {} },
        { "learners, 1 000", ui::screenNames::frmsiyousya, true, learners(learners1000), {} },
        // The learner dialog with its list grown large: within 100 ms.
        { "learners, 10 000", ui::screenNames::frmsiyousya, true, learners(learners10000), {},
            100 },
    };

    const qreal ratio = app.devicePixelRatio();
    std::printf("display %d x %d (device pixel ratio %.0f: %d x %d pixels), Qt platform %s\n",
        geometry.width(), geometry.height(), double(ratio), int(geometry.width() * ratio),
        int(geometry.height() * ratio), qPrintable(QGuiApplication::platformName()));
    double floor = 0;
    {
        std::vector<double> ms;
        for (int i = 0; i < runs + 1; ++i) {
            const double t = emptyWindow(geometry).total;
            if (i > 0)
                ms.push_back(t);
        }
        floor = median(ms);
        std::printf(
            "  %-28s warm median %6.2f ms (the floor: showing and painting a window this size)\n",
            "empty window with a menu", floor);
    }
    bool ok = true;
    for (const Case& c : cases) {
        if (!QString::fromLatin1(c.label).contains(only))
            continue;
        if (pause && !warmUp.isDone() && c.screen != ui::screenNames::frmhyosi)
            pauseOnTheCover(warmUp);
        std::vector<double> ms, loads, faults;
        double first = 0, firstLoad = 0;
        long firstFaults = 0;
        QString built;
        for (int i = 0; i < runs + 1; ++i) {
            c.prepare(p);
            auto& screens = p.fake.screens;
            const Timing timing = c.modal
                ? timeToFirstPaint(
                    c.screen, [&] { screens.load(c.screen); }, [&] { screens.showModal(c.screen); },
                    [&] { screens.hide(c.screen); })
                : timeToFirstPaint(
                    c.screen, [&] { screens.load(c.screen); }, [&] { screens.show(c.screen); });
            if (timing.total < 0) {
                ok = false;
                break;
            }
            if (i == 0) {
                first = timing.total;
                firstLoad = timing.load;
                firstFaults = timing.faults;
                if (c.check)
                    built = c.check(p);
            } else {
                ms.push_back(timing.total);
                loads.push_back(timing.load);
                faults.push_back(double(timing.faults));
            }
            unloadAll(p);
            back(p);
        }
        if (ms.empty())
            continue;
        const double warm = median(ms);
        std::printf("  %-28s first %6.2f ms (load %5.2f, %4ld faults) %-4s | warm median %6.2f ms "
                    "(load %5.2f, %4.0f faults), slowest %6.2f, "
                    "%4.1f x floor %-4s (target %.1f ms)%s%s\n",
            c.label, first, firstLoad, firstFaults, verdict(first, c.targetMs), warm, median(loads),
            median(faults), *std::max_element(ms.begin(), ms.end()), warm / floor,
            verdict(warm, c.targetMs), c.targetMs, built.isEmpty() ? "" : "; ", qPrintable(built));
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// Runs this program again for one display, with `scale` as QT_SCALE_FACTOR when not empty.
bool runChild(const char* self, const std::string& size, const std::string& scale,
    const std::string& runs, const std::string& only)
{
    std::vector<std::string> args { self, "--display", size, runs };
    if (!only.empty())
        args.push_back(only);
    return runSelf(args, { scale.empty() ? "QT_SCALE_FACTOR" : "QT_SCALE_FACTOR=" + scale });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--display") == 0) {
        int w = 0, h = 0;
        if (std::sscanf(argv[2], "%dx%d", &w, &h) != 2)
            return 2;
        const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 25;
        const QString only = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
        return runOneDisplay(argv[0], QRect(0, 0, w, h), runs, only);
    }
    const std::string runs = argc > 1 ? argv[1] : "25";
    const std::string only = argc > 2 ? argv[2] : "";
    printMachine();
    std::printf("from the request to the end of the first paint; first load of the run, then the "
                "median of %s "
                "warm loads; one frame at 60 Hz is %.1f ms\n",
        runs.c_str(), kFrameMs);
    std::fflush(stdout);
    bool ok = true;
    for (const auto& [size, scale] : std::vector<std::pair<std::string, std::string>> {
             { "800x600", "" }, { "1280x800", "" }, { "1920x1080", "" }, { "1920x1080", "2" } })
        ok = runChild(argv[0], size, scale, runs, only) && ok;
    return ok ? 0 : 1;
}
