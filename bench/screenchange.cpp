// A change of main screen on an X server, from the request (the screen handing over to the next
// one, Screens::switchTo, as its buttons and menus do) until the next screen is on the server:
// its first paint done and put there, and a pixel of it read back from the server (the read
// waits for everything sent before it). Every main screen is a page of one kept window, so no
// change makes a new window. Against it, in the same process and alternately, the baseline: a
// page change of a plain QStackedWidget in a kept QMainWindow of the same size, with the
// window's title set; and, once a round, what a screen change cost when each screen was a
// window of its own (a new QMainWindow shown while the one before it is hidden and deleted), and
// what one window shared with the editor would cost on the way back from it (the plain window,
// of the editor's size, grown back to the whole screen as it changes pages).
//
// It starts an Xvfb server of 3840 x 2160 and runs itself there at QT_SCALE_FACTOR=2 (a
// 1920 x 1080 screen in Qt's pixels), then one of 1920 x 1080 at scale 1.
//   bench_screenchange [runs] [display]   (default 25 rounds of every change; Xvfb on display
//                                         number `display`, default 98 or
//                                         MOJIPIYO_BENCH_DISPLAY)
//   bench_screenchange --here [runs]      (on the X server of DISPLAY, at the scale given)

#include "fakeplatform.h"
#include "figures.h"
#include "machine.h"
#include "problemtext.h"
#include "xvfb.h"

#include "program/warmups.h"
#include "services/screennames.h"
#include "ui/application.h"
#include "ui/firstpaint.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using testing::TestProgram;

namespace
{

constexpr double kFrameMs = 1000.0 / 60.0;

// Runs `change`, then waits for the first paint of the window or page called `name` and reads
// back from the X server the pixel at the centre of `widget` (found by name once the change is
// made); the milliseconds from the start of the change to the pixel's arrival, or -1 when
// nothing was painted. `same` tells whether the pixel read is the one the widget drew.
double timeToServer(const QString& name, const std::function<void()>& change,
    const std::function<QWidget*()>& widget, bool* same = nullptr)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double ms = -1;
    QColor read;
    QPoint centre;
    QWidget* shown = nullptr;
    ui::FirstPaintWatcher watcher(name, [&] {
        shown = widget();
        if (shown) {
            centre = shown->mapToGlobal(shown->rect().center());
            read = QGuiApplication::primaryScreen()
                       ->grabWindow(0, centre.x(), centre.y(), 1, 1)
                       .toImage()
                       .pixelColor(0, 0);
            ms = double(timer.nsecsElapsed()) / 1e6;
        }
        loop.quit();
    });
    qApp->installEventFilter(&watcher);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start();
    change();
    if (!watcher.seen() || ms < 0) {
        guard.start(10000);
        loop.exec();
    }
    qApp->removeEventFilter(&watcher);
    if (same && shown) {
        const QPoint local = shown->mapFromGlobal(centre);
        *same = shown->grab(QRect(local, QSize(1, 1))).toImage().pixelColor(0, 0) == read;
    }
    return ms;
}

// Lets what is still queued run (repaints, deferred deletes) for a moment, untimed.
void settle(int ms = 30)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    TestProgram::settle();
}

// The baseline: a kept QMainWindow whose central widget is a QStackedWidget of two pages, each a
// coloured page with a menu bar and a label, as large as the screen's available area.
class PlainStack
{
public:
    explicit PlainStack(const QRect& area)
    {
        window_.setObjectName(QStringLiteral("plainwindow"));
        window_.setCentralWidget(stack_);
        for (int i = 0; i < 2; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("plainpage%1").arg(i));
            page->setAutoFillBackground(true);
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, i == 0 ? QColor(0xFF, 0xFF, 0x80) : Qt::cyan);
            page->setPalette(palette);
            auto* bar = new QMenuBar(page);
            bar->addMenu(QStringLiteral("えらぶ(&F)"));
            auto* label = new QLabel(QStringLiteral("もんだいをえらんでね"), page);
            label->move(40, 60);
            stack_->addWidget(page);
        }
        window_.setGeometry(area);
        window_.show();
    }
    QMainWindow& window() { return window_; }
    // Changes to the other page and sets the window's title; with `grownTo`, the window is
    // also given that geometry.
    double change(const QRect& grownTo = QRect())
    {
        const int next = 1 - stack_->currentIndex();
        const QString name = QStringLiteral("plainpage%1").arg(next);
        return timeToServer(
            name,
            [this, next, grownTo] {
                if (grownTo.isValid())
                    window_.setGeometry(grownTo);
                stack_->setCurrentIndex(next);
                window_.setWindowTitle(QStringLiteral("ページ %1").arg(next));
            },
            [this] { return stack_->currentWidget(); });
    }
    // The page change of one window shared with the editor, from the editor back to a
    // full-screen page: the window, of the editor's size and painted at it, grows back to
    // `area` as it changes pages.
    double growBack(const QSize& editor, const QRect& area)
    {
        window_.setGeometry(QRect(area.topLeft(), editor));
        settle();
        return change(area);
    }

private:
    QMainWindow window_;
    QStackedWidget* stack_ = new QStackedWidget;
};

// How screens changed when each was a window of its own: a new main window of the same size is
// shown while the one before it is hidden and deleted.
double newWindow(const QRect& area, std::unique_ptr<QMainWindow>& last)
{
    auto next = std::make_unique<QMainWindow>();
    next->setObjectName(QStringLiteral("newwindow"));
    next->menuBar()->addMenu(QStringLiteral("えらぶ(&F)"));
    next->setCentralWidget(new QLabel(QStringLiteral("もんだいをえらんでね")));
    QMainWindow* shown = next.get();
    const double ms = timeToServer(
        QStringLiteral("newwindow"),
        [&] {
            shown->setGeometry(area);
            shown->show();
            if (last)
                last->hide();
            last.reset();
        },
        [shown] { return shown; });
    last = std::move(next);
    return ms;
}

struct Change {
    const char* label;
    QString from;
    QString to;
    std::function<void(TestProgram&)> prepare; // before the change, untimed
};

int runHere(char* self, int runs)
{
    int argc = 1;
    char* argv[] = { self, nullptr };
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "screenchange: needs an X server (platform %s)\n",
            qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ui::setUpApplication();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TestProgram p;
    p.fake.display.geometry = area;
    const auto reading = [](bool writing) {
        return [writing](TestProgram& p) {
            problems::putTenCopies(
                p.state, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
            p.state.write_mode = writing;
        };
    };
    const auto score = [](TestProgram& p) {
        p.state.correct_count = 8;
        p.state.use_records = false;
    };
    const auto nothing = [](TestProgram&) {};
    p.writeSet(QStringLiteral("1かず.ka1"),
        { { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 } });
    // The changes a child and a teacher make, in that order, round after round.
    const std::vector<Change> changes {
        { "cover -> reading quiz", ui::screenNames::frmhyosi, ui::screenNames::frmkanjiy1,
            reading(false) },
        { "reading quiz -> score", ui::screenNames::frmkanjiy1, ui::screenNames::frmtokuten,
            score },
        { "score -> cover", ui::screenNames::frmtokuten, ui::screenNames::frmhyosi, nothing },
        { "cover -> writing quiz", ui::screenNames::frmhyosi, ui::screenNames::frmkanjik,
            reading(true) },
        { "writing quiz -> score", ui::screenNames::frmkanjik, ui::screenNames::frmtokuten, score },
        { "score -> cover (2)", ui::screenNames::frmtokuten, ui::screenNames::frmhyosi, nothing },
        { "cover -> editor", ui::screenNames::frmhyosi, ui::screenNames::frmmondai, nothing },
        { "editor -> cover", ui::screenNames::frmmondai, ui::screenNames::frmhyosi, nothing },
    };

    const qreal ratio = app.devicePixelRatio();
    std::printf("screen %d x %d (device pixel ratio %.0f: %d x %d pixels), X server %s\n",
        area.width(), area.height(), double(ratio), int(area.width() * ratio),
        int(area.height() * ratio), qgetenv("DISPLAY").constData());

    PlainStack plain(area);
    std::unique_ptr<QMainWindow> lastNew;
    settle(200);
    // The cover comes up, and what the program prepares while a child looks at it is done.
    p.fake.screens.show(ui::screenNames::frmhyosi);
    settle(200);
    ui::WarmUp warmUp;
    app::prepareQuizzes(p.env, warmUp);
    warmUp.start();
    while (!warmUp.isDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(100);

    std::vector<std::vector<double>> program(changes.size()), base(changes.size());
    std::vector<double> first(changes.size()), windows, grown;
    QSize editorSize;
    int notOnScreen = 0;
    for (int round = 0; round <= runs; ++round) {
        for (size_t i = 0; i < changes.size(); ++i) {
            const Change& c = changes[i];
            // The baseline first, on top while it is measured.
            plain.window().raise();
            settle();
            const double b = plain.change();
            settle();
            c.prepare(p);
            bool same = false;
            const double ms = timeToServer(
                c.to, [&] { p.fake.screens.switchTo(c.to, c.from); },
                [&] {
                    return p.fake.screens.find(c.to) ? p.fake.screens.find(c.to)->widget()
                                                     : nullptr;
                },
                &same);
            if (ms < 0 || b < 0) {
                std::fprintf(stderr, "screenchange: %s was never painted\n", c.label);
                return 1;
            }
            notOnScreen += same ? 0 : 1;
            if (c.to == ui::screenNames::frmmondai)
                editorSize = p.fake.screens.find(c.to)->widget()->window()->size();
            settle();
            if (round == 0) {
                first[i] = ms;
            } else {
                program[i].push_back(ms);
                base[i].push_back(b);
            }
        }
        if (round > 0) {
            windows.push_back(newWindow(area, lastNew));
            settle();
            plain.window().raise();
            grown.push_back(plain.growBack(editorSize, area));
            settle();
        }
        // The program's window back on top for the next round.
        p.fake.screens.show(ui::screenNames::frmhyosi);
        settle();
    }
    lastNew.reset();

    std::vector<double> allBase;
    for (const auto& b : base)
        allBase.insert(allBase.end(), b.begin(), b.end());
    const double baseline = median(allBase);
    std::printf("  %-24s median %6.2f ms (a page change of a plain QStackedWidget, title set)\n",
        "baseline", baseline);
    bool met = true;
    for (size_t i = 0; i < changes.size(); ++i) {
        const double warm = median(program[i]);
        const double slowest = *std::max_element(program[i].begin(), program[i].end());
        met = met && warm <= kFrameMs;
        std::printf("  %-24s %5.2f x baseline, median %6.2f ms %-4s (first %6.2f, slowest %6.2f; "
                    "its baseline %5.2f ms)\n",
            changes[i].label, warm / baseline, warm, warm <= kFrameMs ? "met" : "OVER", first[i],
            slowest, median(base[i]));
    }
    const double window = median(windows);
    std::printf("  %-24s %5.2f x baseline, median %6.2f ms (each screen a new window, as before)\n",
        "a new window", window / baseline, window);
    const double grew = median(grown);
    std::printf("  %-24s %5.2f x baseline, median %6.2f ms (the plain window grown back from the "
                "editor's %d x %d: one window shared with the editor)\n",
        "a window grown back", grew / baseline, grew, editorSize.width(), editorSize.height());
    if (notOnScreen > 0)
        std::printf("  %d changes read back a pixel other than the screen drew\n", notOnScreen);
    std::printf("  target: every change within one frame at 60 Hz (%.1f ms): %s\n", kFrameMs,
        met ? "met" : "NOT met");
    std::fflush(stdout);
    return 0;
}

// Runs this program again on `display` with `scale` as QT_SCALE_FACTOR (none when empty).
bool runOn(
    const char* self, const std::string& display, const std::string& scale, const std::string& runs)
{
    return runSelf({ self, "--here", runs },
        { "DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
            scale.empty() ? "QT_SCALE_FACTOR" : "QT_SCALE_FACTOR=" + scale });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--here") == 0)
        return runHere(argv[0], argc > 2 ? std::max(1, std::atoi(argv[2])) : 25);
    const std::string runs = argc > 1 ? argv[1] : "25";
    const char* pinned = std::getenv("MOJIPIYO_BENCH_DISPLAY");
    const int number = argc > 2 ? std::atoi(argv[2]) : pinned && *pinned ? std::atoi(pinned) : 98;
    printMachine();
    std::printf("a main-screen change, from the request to the next screen on the X server; "
                "medians of %s rounds after a first one\n",
        runs.c_str());
    std::fflush(stdout);
    bool ok = true;
    for (const auto& [size, scale] : std::vector<std::pair<std::string, std::string>> {
             { "3840x2160", "2" }, { "1920x1080", "" } }) {
        Xvfb server(number, size);
        if (server.display().empty()) {
            std::printf(
                "Xvfb %s not measured: it did not start on display :%d\n", size.c_str(), number);
            ok = false;
            continue;
        }
        ok = runOn(argv[0], server.display(), scale, runs) && ok;
    }
    return ok ? 0 : 1;
}
