// What keeping every answer costs, for a class of 40 learners with 80 kanji each over 200
// school days (ten questions a day: 2 000 answers a learner, reading and writing, with
// drawings), each figure beside its yardstick measured in the same run on the same files:
//   - the kanji by learner view of the class overview (かんじごと pressed, until it has
//     painted) against the same screen's overview without history (かんじをかく pressed);
//     the mark: 100 ms;
//   - a question's answer handed to the history by the quiz (the time the screen waits: the
//     drawing made a small PNG, the change queued) against one frame (16.7 ms), and the
//     change itself on the recorder's thread against storing a run in the results file, and
//     (its slowest run against one frame) against the same change made by decoding the whole
//     file and writing it all again;
//   - the cover's review offer (the head of the history read, the schedule asked) against
//     the cover's whole load without it; the mark: 2 ms.
// It prints the medians of the warm runs in ms and the ratios.
//   bench_history [runs]   (default 9)

#include "fakeplatform.h"

#include "logic/app/folders.h"
#include "logic/history/historyupdates.h"
#include "logic/history/recording.h"
#include "logic/history/reviewrun.h"
#include "logic/records/resultsupdates.h"
#include "logic/strokes/schoolstrokes.h"
#include "services/screennames.h"
#include "ui/answerrecording.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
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
using namespace history;

namespace
{

constexpr int kLearners = 40;
constexpr int kDays = 200;
constexpr int kPerDay = 10;

double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

QByteArray smallPng(int seed)
{
    QImage pad(500, 380, QImage::Format_RGB32);
    pad.fill(QColor(0x00, 0x80, 0x00));
    QPainter painter(&pad);
    painter.setPen(QPen(Qt::white, 20));
    painter.drawLine(50, 50 + seed % 200, 450, 300);
    painter.end();
    return ui::drawingPng(pad);
}

// A learner's history of 200 school days from Monday 6 September 2027.
History historyOf(int learner, const QList<QByteArray>& drawings)
{
    const QString kanji = strokes::firstYearKanji();
    const SchoolCalendar calendar;
    History h;
    QDate day(2027, 9, 6);
    for (int d = 0; d < kDays; ++d) {
        for (int q = 0; q < kPerDay; ++q) {
            Answer a;
            a.when = QDateTime(day, QTime(9, q));
            a.mode = (d + q) % 2 ? Mode::Writing : Mode::Reading;
            a.right = (learner * 7 + d * 3 + q) % 5 != 0;
            a.set = QStringLiteral("%1もんだい").arg((d + q) % 30 + 1);
            a.sentence = QStringLiteral("やまにのぼる");
            a.position = 1;
            a.length = 2;
            a.answer = kanji.mid((learner + d * kPerDay + q) % kanji.size(), 1);
            if (a.mode == Mode::Writing)
                a.drawing = drawings[(d + q) % drawings.size()];
            else
                a.given = QStringLiteral("やま");
            h.answers << a;
        }
        day = calendar.schoolDaysAfter(day, 1);
    }
    h.bound(calendar);
    return h;
}

void makeClass(TestProgram& p, bool withHistory)
{
    QList<QByteArray> drawings;
    for (int i = 0; i < 8; ++i)
        drawings << smallPng(i * 25);
    QStringList learners { QString::number(kLearners) };
    for (int l = 0; l < kLearners; ++l)
        learners << QStringLiteral("せいと%1").arg(l + 1);
    p.writeFile(QStringLiteral("k1siyou.dat"), learners);
    for (int l = 0; l < kLearners; ++l) {
        p.writeFile(QStringLiteral("k1%1.dat").arg(learners[l + 1]), { QStringLiteral(" 0 ") });
        if (withHistory)
            p.writeBytes(HistoryFile::fileName(true, learners[l + 1]),
                HistoryFile::bytes(historyOf(l, drawings), SchoolCalendar()));
    }
    // Thirty sets, so that the overview without history has its columns.
    for (int s = 0; s < 30; ++s)
        p.writeSet(QStringLiteral("%1もんだい.ka1").arg(s + 1), {});
    p.state.save_path = app::kAppPath;
    p.state.use_records = true;
}

// Milliseconds from pressing `button` in the open class overview until it has painted again.
double pressAndPaint(QWidget* screen, const char* button)
{
    auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(button));
    return msOf([&] {
        b->click();
        screen->repaint();
    });
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    BenchApplication application(argv[0]);
    std::printf("bench_history on %s, %d warm runs each\n", cpuModel().c_str(), runs);

    TestProgram p;
    makeClass(p, true);
    p.fake.clock.date = QDate(2028, 6, 20);

    // The view by kanji against the overview of the same screen.
    std::vector<double> view, overview;
    QTimer::singleShot(0, [&] {
        QWidget* screen = p.fake.screens.find(ui::screenNames::frmitiran)->widget();
        for (int r = 0; r <= runs; ++r) {
            const double o = pressAndPaint(screen, "opkaku");
            const double k = pressAndPaint(screen, "opkanji"); // on
            pressAndPaint(screen, "opkanji"); // off again
            if (r > 0) {
                overview.push_back(o);
                view.push_back(k);
            }
        }
        screen->findChild<QPushButton*>(QStringLiteral("cmdtojiru"))->click();
    });
    p.fake.screens.showModal(ui::screenNames::frmitiran);
    const double v = median(view), o = median(overview);
    std::printf("kanji by learner view: %.2f ms; the overview without history %.2f ms "
                "(ratio %.2f); the mark 100 ms (%.2f of it)\n",
        v, o, v / o, v / 100.0);

    // A question's answer handed over, and stored.
    const QString learner = QStringLiteral("せいと1");
    p.state.learner_mode = true;
    p.state.learner_name = learner;
    p.state.write_mode = true;
    p.state.problem_text[0] = QStringLiteral("やまにのぼる");
    p.state.answer[0] = QStringLiteral("山");
    p.state.study_content = QStringLiteral("かく,1もんだい");
    QImage pad(1000, 760, QImage::Format_RGB32);
    pad.fill(QColor(0x00, 0x80, 0x00));
    std::vector<double> handOver, stored, results, decoded;
    const QString historyPath = HistoryFile::pathOf(p.dir.path(), learner);
    for (int r = 0; r <= runs; ++r) {
        const double h = msOf([&] { ui::recordAnswer(p.env, { 0, false, true, {}, {}, pad }); });
        const double s = msOf([&] { p.recorder.waitForDone(); });
        const Answer a = answerOf(p.state, 0, true, QDateTime(QDate(2028, 6, 20), QTime(10, r)));
        const double direct = msOf([&] { appendAnswers(historyPath, { a }, SchoolCalendar()); });
        // The yardstick: the same change made by decoding the whole file and writing it all
        // again, under the same lock, with the same atomic replace.
        const double whole = msOf([&] {
            textfile::updateSharedBytes(historyPath, [&](const textfile::FoundBytes& found) {
                History history = *HistoryFile::parse(*found.text);
                history.answers << a.bounded();
                history.bound(SchoolCalendar());
                return textfile::BytesDecision::write(
                    HistoryFile::bytes(history, SchoolCalendar()));
            });
        });
        const double run = msOf([&] {
            records::appendRun(p.path(QStringLiteral("k1%1.dat").arg(learner)),
                { learner, QStringLiteral("28/06/20"), QStringLiteral("１年"),
                    QStringLiteral("かく,1もんだい"), QStringLiteral("80点") });
        });
        if (r > 0) {
            handOver.push_back(h);
            stored.push_back(std::max(s, direct));
            results.push_back(run);
            decoded.push_back(whole);
        }
    }
    const double h = median(handOver), s = median(stored), rr = median(results);
    const double worst = *std::max_element(stored.begin(), stored.end());
    const double d = median(decoded);
    std::printf("answer handed over by the quiz: %.3f ms, %.3f of a frame (16.7 ms); "
                "stored on the recorder's thread %.2f ms, %.2f times a run stored in the "
                "results file (%.2f ms)\n",
        h, h / 16.7, s, s / rr, rr);
    std::printf("an answer stored (lock, read again, change, atomic replace): %.2f ms, the "
                "slowest %.2f ms, %.2f of a frame (16.7 ms); %.2f of the same change decoding "
                "and writing the whole file again (%.2f ms)\n",
        s, worst, worst / 16.7, s / d, d);

    // The cover's offer against the cover's load.
    std::vector<double> offer, cover;
    for (int r = 0; r <= runs; ++r) {
        bool offered = false;
        const double off = msOf([&] {
            const auto states = reviewStatesOf(p.folders.program(), p.state);
            offered = states && offersReview(*states, p.state, p.fake.clock.today());
        });
        const double c = msOf([&] {
            p.fake.screens.show(ui::screenNames::frmhyosi);
            p.fake.screens.unload(ui::screenNames::frmhyosi);
        });
        TestProgram::settle();
        if (!offered)
            std::fprintf(stderr, "bench_history: no review offered\n");
        if (r > 0) {
            offer.push_back(off);
            cover.push_back(c);
        }
    }
    const double of = median(offer), cv = median(cover);
    std::printf("cover's review offer: %.3f ms, %.3f of the cover's load (%.2f ms, with it); "
                "the mark 2 ms (%.2f of it)\n",
        of, of / cv, cv, of / 2.0);
    return 0;
}
