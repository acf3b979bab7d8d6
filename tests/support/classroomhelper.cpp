// One classroom computer for the tests of shared folders: a small program built on the
// program's own libraries that changes the files of a program folder as the program does.
//
//   classroomhelper work <folder> <id> <runs>
//       adds the learner "<id>", then stores <runs> practice runs, each both in the shared
//       results file and in the learner's own one, with its ten answers in the shared history
//       and the learner's, and stores the save location "<id>".
//       Prints one line for every change once it is stored: "learner <id>",
//       "run <id>-<n>" (both results files and both histories), "location <id>".
//   classroomhelper hold <file>
//       takes the lock of <file>, prints "held" and waits to be killed.
#include "logic/app/folders.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/history/historyupdates.h"
#include "logic/learners/learnerupdates.h"
#include "logic/records/resultsupdates.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QThread>
#include <cstdio>
#include <functional>

namespace
{

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Makes one change, waiting while another process holds the file's lock. A lock that a
// killed process left before it could write its process id into it is taken over only once it
// is older than the stale-lock time, so a change may have to wait that long.
bool patiently(const std::function<textfile::UpdateResult()>& change, const char* what)
{
    for (int waited = 0; waited <= textfile::kStaleLockMs * 2; waited += textfile::kLockWaitMs) {
        const textfile::UpdateResult result = change();
        if (result.status != textfile::UpdateStatus::Busy)
            return result.ok();
        std::fprintf(stderr, "classroomhelper: %s waits for a lock\n", what);
    }
    return false;
}

int work(const QString& folder, const QString& id, int runs)
{
    if (!patiently([&] { return learners::addLearner(folder, id).list; }, "adding a learner"))
        return 2;
    say(QStringLiteral("learner ") + id);
    const QDir dir(folder);
    const QString shared = dir.filePath(records::kSharedResultsFile);
    const QString own = dir.filePath(learners::learnerResultsFileName(id));
    for (int n = 0; n < runs; ++n) {
        const QString tag = QStringLiteral("%1-%2").arg(id).arg(n);
        const records::ResultRecord run { id, QStringLiteral("26/12/20"), QStringLiteral("１年"),
            QStringLiteral("よむ,") + tag, QStringLiteral("100点") };
        if (!patiently([&] { return records::appendRun(shared, run); }, "a run")
            || !patiently([&] { return records::appendRun(own, run); }, "a run"))
            return 3;
        QList<history::Answer> answers;
        for (int q = 0; q < 10; ++q) {
            history::Answer a;
            a.when = QDateTime(QDate(2027, 1, 12), QTime(9, q));
            a.right = q % 3 != 0;
            a.set = tag;
            a.answer = QStringLiteral("山");
            answers << a;
        }
        for (const QString& file : { history::HistoryFile::pathOf(folder, QString()),
                 history::HistoryFile::pathOf(folder, id) })
            if (!patiently(
                    [&] { return history::appendAnswers(file, answers, {}).result; }, "answers"))
                return 3;
        say(QStringLiteral("run ") + tag);
    }
    app::SharedState state;
    state.save_path = app::kAppPath;
    state.font_name = QStringLiteral("ＭＳ ゴシック");
    app::Folders folders(folder);
    if (!patiently([&] { return app::store_save_location(state, folders, id); }, "an option"))
        return 4;
    say(QStringLiteral("location ") + id);
    return 0;
}

int hold(const QString& file)
{
    QLockFile lock(textfile::lockPathOf(file));
    lock.setStaleLockTime(textfile::kStaleLockMs);
    if (!lock.tryLock(0))
        return 2;
    say(QStringLiteral("held"));
    for (;;)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args[1] == QLatin1String("work"))
        return work(args[2], args[3], args[4].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("hold"))
        return hold(args[2]);
    std::fputs("usage: classroomhelper work <folder> <id> <runs> | hold <file>\n", stderr);
    return 1;
}
