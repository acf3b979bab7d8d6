// How long each screen of a practice run takes from the moment it is asked for to the end of
// its first paint: its construction, its load steps (files read and written included) and the
// painting of the whole window. Prints the median and the slowest of several loads beside the
// 16.7 ms of one frame at 60 Hz. The screens run on the tests' fake platform (no sound, fixed
// chance, scripted messages) in a temporary program folder, sized to a full-HD display.
//   bench_screens [runs] [only]   (default 25 loads of each screen; `only`: the cases whose
//                                 label contains it, e.g. "score")

#include "fakeplatform.h"

#include "app/sharedstate.h"
#include "problems/problemset.h"
#include "reading/frmkanjiy1.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include "machine.h"
#include "ui/firstpaint.h"
#include "ui/screennames.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

using testing::TestProgram;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

struct Timing {
    double total = -1; // from `show` to the end of the first paint, ms
    double load = 0;   // of which `show` itself: construction, load steps, show
};

// How long from `show` to the end of the first paint of the window called `name`.
Timing timeToFirstPaint(const QString& name, const std::function<void()>& show)
{
    QEventLoop loop;
    ui::FirstPaintWatcher watcher(name, [&loop] { loop.quit(); });
    qApp->installEventFilter(&watcher);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    show();
    Timing timing;
    timing.load = double(timer.nsecsElapsed()) / 1e6;
    if (!watcher.seen()) {
        guard.start(10000);
        loop.exec();
    }
    timing.total = double(timer.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watcher);
    if (!watcher.seen()) {
        std::fprintf(stderr, "screens: %s was never painted\n", qPrintable(name));
        timing.total = -1;
    }
    return timing;
}

Timing showAndPaint(TestProgram& p, const QString& name)
{
    return timeToFirstPaint(name, [&p, name] { p.fake.screens.show(name); });
}

// The floor under every figure: an empty main window of the same size, with a menu.
Timing emptyWindow()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("empty"));
    window.menuBar()->addMenu(QStringLiteral("えらぶ(&F)"));
    window.setGeometry(0, 0, 1920, 1080);
    return timeToFirstPaint(QStringLiteral("empty"), [&window] { window.show(); });
}

void unloadAll(TestProgram& p)
{
    for (const QString& name : p.fake.screens.loadedNames())
        p.fake.screens.unload(name);
    TestProgram::settle();
}

QStringList resultsLines(int records)
{
    QStringList lines{QString::number(records)};
    for (int i = 1; i <= records; ++i)
        lines << QStringLiteral("\"はなこ%1\"").arg(i) << QStringLiteral("\"26/%1/%2\"").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
              << QStringLiteral("\"２年\"") << QStringLiteral("\"よむ,%1かず\"").arg(i % 8 + 1)
              << QStringLiteral("\"%1点\"").arg(i % 11 * 10);
    return lines;
}

QList<TestProgram::Problem> aSet()
{
    return {{QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2},
            {QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1, 2},
            {QStringLiteral("あかいはな"), QStringLiteral("赤"), 1, 2},
            {QStringLiteral("みずをのむ"), QStringLiteral("水"), 1, 2},
            {QStringLiteral("ひがのぼる"), QStringLiteral("日"), 1, 1},
            {QStringLiteral("おおきなき"), QStringLiteral("木"), 5, 1},
            {QStringLiteral("いぬがはしる"), QStringLiteral("犬"), 1, 2},
            {QStringLiteral("はやしのなか"), QStringLiteral("林"), 1, 3},
            {QStringLiteral("そらがあおい"), QStringLiteral("空"), 1, 2},
            {QStringLiteral("いしをなげる"), QStringLiteral("石"), 1, 2}};
}

struct Case {
    const char* label;
    QString screen;
    std::function<void(TestProgram&)> prepare; // before each load, not timed
    std::function<QString(TestProgram&)> check; // after the first load: what was built
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::installFontSubstitutions();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 25;

    TestProgram p;
    p.fake.display.geometry = QRect(0, 0, 1920, 1080);
    p.writeSet(QStringLiteral("1かず.ka1"), aSet());
    const auto loadSet = [](bool writing) {
        return [writing](TestProgram& p) {
            p.state.write_mode = writing;
            p.folders.enterProgram();
            problems::load_set_file(p.state, p.folders, QStringLiteral("1かず.ka1"));
            p.state.study_content = (writing ? QStringLiteral("かく,") : QStringLiteral("よむ,")) + p.state.study_content;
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
    const std::vector<Case> cases{
        {"reading quiz", ui::screenNames::frmkanjiy1, loadSet(false),
         [](TestProgram& p) {
             auto* quiz = p.screen<reading::frmkanjiy1>(ui::screenNames::frmkanjiy1);
             return quiz ? QStringLiteral("%1 kana keys").arg(testing::controls<QPushButton>(quiz, "lbl1").size()) : QStringLiteral("not loaded");
         }},
        {"writing quiz", ui::screenNames::frmkanjik, loadSet(true), {}},
        {"score screen, records off", ui::screenNames::frmtokuten, score(false), {}},
        {"score screen, records on", ui::screenNames::frmtokuten, score(true),
         [](TestProgram& p) {
             return p.fake.screens.isLoaded(ui::screenNames::frmkekka)
                        ? QStringLiteral("adds the 100th record and saves the file")
                        : QStringLiteral("records screen not loaded");
         }},
        {"records screen, 100 records", ui::screenNames::frmkekka,
         [](TestProgram& p) {
             p.state.from_score = false;
             p.writeFile(QStringLiteral("piyokiroku.dat"), resultsLines(100));
         },
         {}},
    };

    std::printf("machine: %u CPUs, %s; Qt platform %s, display 1920 x 1080\n",
                std::thread::hardware_concurrency(), cpuModel().c_str(), qPrintable(QGuiApplication::platformName()));
    std::printf("load and first paint, %d loads each; one frame at 60 Hz is %.1f ms\n", runs, kFrameMs);
    {
        std::vector<double> ms;
        for (int i = 0; i < runs + 1; ++i) {
            const double t = emptyWindow().total;
            if (i > 0)
                ms.push_back(t);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-28s median %6.2f ms, slowest %6.2f ms (the floor: showing and painting a window this size)\n",
                    "empty window with a menu", ms[ms.size() / 2], ms.back());
    }
    bool ok = true;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Case& c : cases) {
        if (!QString::fromLatin1(c.label).contains(only))
            continue;
        std::vector<double> ms, loads;
        double first = 0;
        QString built;
        for (int i = 0; i < runs + 1; ++i) {
            c.prepare(p);
            const Timing timing = showAndPaint(p, c.screen);
            const double t = timing.total;
            if (t < 0) {
                ok = false;
                break;
            }
            if (i == 0) {
                first = t;
                if (c.check)
                    built = c.check(p);
            }
            if (i > 0) { // the first load also warms the font and glyph caches
                ms.push_back(t);
                loads.push_back(timing.load);
            }
            unloadAll(p);
        }
        if (ms.empty())
            continue;
        std::sort(ms.begin(), ms.end());
        std::sort(loads.begin(), loads.end());
        const double median = ms[ms.size() / 2];
        std::printf("%-28s median %6.2f ms (load %5.2f + paint), slowest %6.2f ms, first load %6.2f ms: "
                    "%s one frame%s%s\n",
                    c.label, median, loads[loads.size() / 2], ms.back(), first,
                    median <= kFrameMs ? "within" : "OVER", built.isEmpty() ? "" : "; ", qPrintable(built));
    }
    return ok ? 0 : 1;
}
