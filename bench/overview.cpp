// How long the class overview takes to open, from the request to the end of its first paint
// (reading every results file of the class and the set names of the save location, making the
// table and painting the window), for a class of 40 learners, each with a full table of 100
// runs, and everyone's shared table of 100, with 10, 1 000 and 10 000 sets in the save
// location. Beside each, measured in the same run on the same files:
//   - the floor: an empty dialog of the same size shown and painted;
//   - the table as it was drawn before: a QTableWidget given one item per cell, and every
//     column sized to its contents (resizeColumnsToContents over every cell).
// It prints the first opening and the median of the warm ones, in ms, and the ratios to both.
//   bench_overview [runs]   (default 9 warm openings of each)

#include "fakeplatform.h"

#include "logic/app/folders.h"
#include "logic/records/classtables.h"
#include "logic/records/csvexport.h"
#include "logic/records/recordstats.h"
#include "screens/records/overviewview.h"
#include "services/screennames.h"
#include "ui/application.h"
#include "ui/firstpaint.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "benchapp.h"
#include "figures.h"
#include "machine.h"

using testing::TestProgram;

namespace
{

constexpr int kLearners = 40;
constexpr int kRuns = 100;

// Milliseconds from `open` to the end of the first paint of the window named `name`; `close`
// runs once it is painted (a modal window's own loop ends there).
double timeToFirstPaint(
    const QString& name, const std::function<void()>& open, const std::function<void()>& close)
{
    QElapsedTimer timer;
    double ms = -1;
    ui::FirstPaintWatcher watcher(name, [&] {
        ms = double(timer.nsecsElapsed()) / 1e6;
        close();
    });
    qApp->installEventFilter(&watcher);
    timer.start();
    open();
    qApp->removeEventFilter(&watcher);
    if (ms < 0)
        std::fprintf(stderr, "overview: %s was never painted\n", qPrintable(name));
    return ms;
}

// A results table of 100 runs of a learner over the sets, reading and writing.
QStringList resultsLines(const QString& name, int learner, int sets)
{
    QStringList lines { QString::number(kRuns) };
    for (int i = 0; i < kRuns; ++i) {
        const int set = (learner * 37 + i * 11) % sets;
        lines << QStringLiteral("\"%1\"").arg(name) << QStringLiteral("\"26/12/20\"")
              << QStringLiteral("\"１年\"")
              << QStringLiteral("\"%1,%2もんだい\"")
                     .arg(i % 3 == 0 ? QStringLiteral("かく") : QStringLiteral("よむ"))
                     .arg(set + 1, 5, 10, QLatin1Char('0'))
              << QStringLiteral("\"%1点\"").arg((i * 7 + learner) % 11 * 10);
    }
    return lines;
}

// The class's files and `sets` set files (empty: only their names are read) in the program's
// folder, which is the save location.
void makeClass(TestProgram& p, int sets)
{
    QStringList learners { QString::number(kLearners) };
    for (int l = 0; l < kLearners; ++l)
        learners << QStringLiteral("せいと%1").arg(l + 1);
    p.writeFile(QStringLiteral("k1siyou.dat"), learners);
    for (int l = 0; l < kLearners; ++l)
        p.writeFile(QStringLiteral("k1%1.dat").arg(learners[l + 1]),
            resultsLines(learners[l + 1], l, sets));
    p.writeFile(QStringLiteral("piyokiroku.dat"), resultsLines(QString(), kLearners, sets));
    for (int s = 0; s < sets; ++s) {
        QFile file(p.path(QStringLiteral("%1もんだい.ka1").arg(s + 1, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly))
            std::exit(2);
    }
    p.state.save_path = app::kAppPath;
}

// The overview as it was drawn before, on the same files: every cell an item, every column
// sized to its contents.
void formerOverview(TestProgram& p, QDialog& dialog)
{
    const QList<records::LearnerResults> tables = records::readClassTables(p.folders.program());
    const QStringList sets = records::setNamesIn(p.folders.saveFolder(p.state.save_path));
    const records::ClassOverview overview
        = records::classOverview(tables, sets, records::PracticeKind::Reading);
    auto* grid = new QTableWidget(&dialog);
    grid->setFont(ui::makeFont(ui::kGothic, 9));
    grid->setWordWrap(true);
    grid->horizontalHeader()->setDefaultSectionSize(86);
    grid->verticalHeader()->setDefaultSectionSize(58);
    grid->setGeometry(20, 56, 760, 440);
    grid->setRowCount(int(overview.learners.size()));
    grid->setColumnCount(int(overview.sets.size()));
    grid->setHorizontalHeaderLabels(overview.sets);
    QStringList rows;
    for (const QString& learner : overview.learners)
        rows << (learner.isEmpty() ? records::kEveryoneName : learner);
    grid->setVerticalHeaderLabels(rows);
    for (int r = 0; r < overview.cells.size(); ++r) {
        for (int c = 0; c < overview.cells[r].size(); ++c) {
            const records::OverviewCell& cell = overview.cells[r][c];
            const QString text = cell.runs == 0 ? QStringLiteral("－")
                                                : QStringLiteral("%1点\n最高%2点\n%3回")
                                                      .arg(cell.last)
                                                      .arg(cell.best)
                                                      .arg(cell.runs);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(records::bandColour(records::scoreBand(cell.last)));
            grid->setItem(r, c, item);
        }
    }
    grid->resizeColumnsToContents();
}

struct Figures {
    double first = -1;
    double warm = -1;
};

Figures measure(int runs, const std::function<double()>& once)
{
    Figures figures;
    figures.first = once();
    std::vector<double> warm;
    for (int r = 0; r < runs; ++r)
        warm.push_back(once());
    figures.warm = median(warm);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    BenchApplication application(argv[0]);
    printMachine();
    std::printf("the class overview of %d learners and everyone, %d runs each, from the request "
                "to the end of its first paint: first opening, then the median of %d warm ones\n",
        kLearners, kRuns, runs);

    const auto floor = [] {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("floor"));
        dialog.resize(800, 560);
        return timeToFirstPaint(
            QStringLiteral("floor"), [&dialog] { dialog.exec(); }, [&dialog] { dialog.accept(); });
    };
    const Figures empty = measure(runs, floor);
    std::printf("  %-30s first %7.2f ms, warm %7.2f ms\n", "floor: an empty dialog", empty.first,
        empty.warm);

    bool met = true;
    for (const int sets : { 10, 1000, 10000 }) {
        TestProgram p;
        makeClass(p, sets);
        const Figures former = measure(runs, [&p] {
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("former"));
            dialog.resize(800, 560);
            return timeToFirstPaint(
                QStringLiteral("former"),
                [&] {
                    formerOverview(p, dialog);
                    dialog.exec();
                },
                [&dialog] { dialog.accept(); });
        });
        const Figures now = measure(runs, [&p] {
            const double ms = timeToFirstPaint(
                ui::screenNames::frmitiran,
                [&p] { p.fake.screens.showModal(ui::screenNames::frmitiran); },
                [&p] { p.fake.screens.unload(ui::screenNames::frmitiran); });
            TestProgram::settle();
            return ms;
        });
        std::printf("  %5d sets: overview first %7.2f ms, warm %7.2f ms = %5.1f x floor, %5.3f x "
                    "the former table (first %7.2f ms, warm %7.2f ms)%s\n",
            sets, now.first, now.warm, now.warm / std::max(0.01, empty.warm),
            now.warm / former.warm, former.first, former.warm,
            sets == 1000 ? (std::max(now.first, now.warm) <= 100 ? "  [target 100 ms: met]"
                                                                 : "  [target 100 ms: NOT met]")
                         : "");
        if (sets == 1000)
            met = std::max(now.first, now.warm) <= 100;
        std::fflush(stdout);
    }
    return met ? 0 : 1;
}
