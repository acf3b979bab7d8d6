// A classroom of computers on one shared program folder: several real processes add learners,
// store practice runs and change an option at the same time, and some of them are killed at
// a random moment. Every change a process reported as stored must be in the files afterwards,
// none twice, and every file must read as a complete file of its kind: the histories of
// answers too, which hold every answer of each run reported.
#include "logic/app/settingsfile.h"
#include "logic/history/historyfile.h"
#include "logic/learners/learnerlist.h"
#include "logic/records/resultsfile.h"
#include "logic/textfile/reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using records::ResultsFile;

namespace
{

constexpr int kComputers = 8;
constexpr int kRunsEach = 10; // 80 runs in the shared file: below its limit of 100
constexpr int kKilled = 3;

struct Computer {
    QString id;
    std::unique_ptr<QProcess> process;
    QStringList reported;
    bool killed = false;
};

QStringList linesOf(QProcess& process)
{
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The content fields of the runs of a results file, which must read whole.
QStringList runsIn(const QString& path)
{
    const records::ResultsRead read = ResultsFile::read(path);
    if (read.state != records::ResultsState::Read || !read.writable()) {
        qWarning("%s does not read as a complete results file", qPrintable(path));
        return { QStringLiteral("<broken>") };
    }
    QStringList runs;
    for (const records::ResultRecord& record : read.records)
        runs << record.content.mid(3); // after "よむ,"
    return runs;
}

// How many answers of each run a history file holds; nothing when it does not read whole.
std::optional<QMap<QString, int>> answersIn(const QString& path)
{
    const history::HistoryRead read = history::readHistory(path);
    if (read.state != history::HistoryState::Read) {
        qWarning("%s does not read as a complete history", qPrintable(path));
        return std::nullopt;
    }
    QMap<QString, int> runs;
    for (const history::Answer& a : read.history.answers)
        ++runs[a.set];
    return runs;
}

} // namespace

class TestClassroom : public QObject
{
    Q_OBJECT
private slots:
    void computersShareOneFolder();
};

void TestClassroom::computersShareOneFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator chance(seed);
    qInfo("seed %u", seed);

    std::vector<Computer> computers(kComputers);
    for (int i = 0; i < kComputers; ++i) {
        Computer& c = computers[size_t(i)];
        c.id = QStringLiteral("pc%1").arg(i);
        c.process = std::make_unique<QProcess>();
        c.process->setProgram(QStringLiteral(MOJIPIYO_CLASSROOM_HELPER));
        c.process->setArguments(
            { QStringLiteral("work"), dir.path(), c.id, QString::number(kRunsEach) });
        c.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        c.process->start();
    }
    for (Computer& c : computers)
        QVERIFY2(c.process->waitForStarted(), qPrintable(c.process->errorString()));

    // Kill some of them, each at its own random moment while they work.
    QList<int> order;
    for (int i = 0; i < kComputers; ++i)
        order << i;
    std::shuffle(order.begin(), order.end(), chance);
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < kKilled; ++k) {
        Computer& c = computers[size_t(order[k])];
        QTest::qWait(int(chance.bounded(5, 60)));
        c.process->kill(); // SIGKILL: no chance to tidy up
        c.killed = true;
        if (c.process->state() != QProcess::NotRunning)
            QVERIFY(c.process->waitForFinished(5000));
        c.reported = linesOf(*c.process);
    }
    for (Computer& c : computers) {
        if (c.killed)
            continue;
        // A process that is done already was reaped while another one was waited for.
        if (c.process->state() != QProcess::NotRunning)
            QVERIFY2(c.process->waitForFinished(150000), qPrintable(c.id));
        c.reported = linesOf(*c.process);
        QCOMPARE(c.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(c.process->exitCode(), 0);
        QCOMPARE(c.reported.size(), 1 + kRunsEach + 1);
    }

    // Every file reads whole.
    const learners::LearnersRead list
        = learners::LearnerList::load(folder.filePath(learners::kLearnerListFile));
    QCOMPARE(list.state, learners::ListState::Read);
    QVERIFY(list.writable());
    QCOMPARE(QSet<QString>(list.names.begin(), list.names.end()).size(), list.names.size());
    const QStringList shared = runsIn(folder.filePath(records::kSharedResultsFile));
    QCOMPARE(QSet<QString>(shared.begin(), shared.end()).size(), shared.size());
    // The histories read whole too; a run's ten answers are there together or not at all.
    const auto sharedAnswers = answersIn(folder.filePath(QStringLiteral("piyokiroku.rireki")));
    QVERIFY(sharedAnswers.has_value());
    for (const int answers : *sharedAnswers)
        QCOMPARE(answers, 10);
    const auto settingsText = textfile::readFile(folder.filePath(app::kSettingsFileName));
    QVERIFY(settingsText.has_value());
    const auto settings = app::parseSettings(*settingsText);
    QVERIFY(settings.has_value());

    // Everything reported is there.
    QStringList locations;
    for (const Computer& c : computers) {
        QStringList ownRuns;
        QMap<QString, int> ownAnswers;
        for (const QString& line : c.reported) {
            const QString what = line.section(QLatin1Char(' '), 0, 0);
            const QString which = line.section(QLatin1Char(' '), 1);
            if (what == QLatin1String("learner")) {
                QVERIFY2(list.names.contains(which), qPrintable(which));
                ownRuns = runsIn(folder.filePath(learners::learnerResultsFileName(which)));
                const auto answers = answersIn(history::HistoryFile::pathOf(folder.path(), which));
                QVERIFY(answers.has_value() || c.reported.size() == 1);
                ownAnswers = answers.value_or(QMap<QString, int>());
            } else if (what == QLatin1String("run")) {
                QVERIFY2(shared.contains(which), qPrintable(which));
                QVERIFY2(ownRuns.contains(which), qPrintable(which));
                QCOMPARE(sharedAnswers->value(which), 10);
                QCOMPARE(ownAnswers.value(which), 10);
            } else {
                QCOMPARE(what, QStringLiteral("location"));
                locations << which;
            }
        }
    }
    if (!locations.isEmpty())
        QVERIFY2(locations.contains(settings->save_path), qPrintable(settings->save_path));
}

QTEST_GUILESS_MAIN(TestClassroom)
#include "tst_classroom.moc"
