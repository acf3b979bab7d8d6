// What the program's writers store, its readers must read back. For every file of the
// program folder, each limit of the reader (the length of an item, the range of a number,
// the size of the whole file) is tried from both sides through the file's own writer: at the
// limit the file is written and reads back as it was written; one past it the writer refuses
// (SaveStatus::OverLimit) and any earlier file stays as it was, so no save can ever leave a
// file that the program then refuses to read.
#include "coretestmain.h"

#include "logic/app/folders.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/learners/learnerlist.h"
#include "logic/problems/problemset.h"
#include "logic/records/resultsfile.h"
#include "logic/textfile/reader.h"
#include "logic/textfile/writer.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <functional>

using textfile::kMaxFileBytes;
using textfile::kMaxItemLength;

namespace
{

// Writes the file at `path` with a content of size `n` (an item's length, a number or a
// count), and says whether the file reads back as that content.
struct FileCase {
    std::function<textfile::SaveResult(const QString& path, qint64 n)> write;
    std::function<bool(const QString& path, qint64 n)> readsBack;
    QString name = QStringLiteral("the.dat"); // the file's name in its folder
};

QString text(qint64 length)
{
    return QString(length, QChar(u'か'));
}

FileCase resultsName()
{
    const auto records = [](qint64 n) {
        return QList<records::ResultRecord> { { text(n), u"26/12/20"_qs, u"１年"_qs,
            u"よむ,1かず"_qs, u"80点"_qs } };
    };
    return { [records](const QString& path, qint64 n) {
                return records::ResultsFile::save(path, records(n));
            },
        [records](const QString& path, qint64 n) {
            const records::ResultsRead read = records::ResultsFile::read(path);
            return read.state == records::ResultsState::Read && read.writable()
                && read.records == records(n);
        } };
}

// A list of n learners with names of the given length (each told apart by its number).
QStringList learnerNames(qint64 n, int length)
{
    QStringList names;
    names.reserve(n);
    for (qint64 i = 0; i < n; ++i) {
        const QString number = QString::number(i);
        names << QString(length - number.size(), QChar(u'あ')) + number;
    }
    return names;
}

FileCase learnerCount()
{
    return { [](const QString& path, qint64 n) {
                return learners::LearnerList::save(path, learnerNames(n, 6));
            },
        [](const QString& path, qint64 n) {
            const learners::LearnersRead read = learners::LearnerList::load(path);
            return read.writable() && read.names == learnerNames(n, 6);
        } };
}

// The longest names a learner may have: the list's size is what stops them.
constexpr int kLongName = 80;

// How many such names the list holds within kMaxFileBytes: the count line " n " and each name
// in code page 932 (a kana two bytes, a digit one) with its CR LF.
qint64 longNamesThatFit()
{
    qint64 bytes = 0;
    qint64 n = 0;
    for (;; ++n) {
        const qint64 digits = QString::number(n).size();
        const qint64 line = (kLongName - digits) * 2 + digits + 2;
        const qint64 header = QString::number(n + 1).size() + 4;
        if (bytes + line + header > kMaxFileBytes)
            return n;
        bytes += line;
    }
}
FileCase learnerListSize()
{
    return { [](const QString& path, qint64 n) {
                return learners::LearnerList::save(path, learnerNames(n, kLongName));
            },
        [](const QString& path, qint64 n) {
            const learners::LearnersRead read = learners::LearnerList::load(path);
            return read.writable() && read.names == learnerNames(n, kLongName);
        } };
}

FileCase settingsLocation()
{
    return { [](const QString& path, qint64 n) {
                app::SharedState state;
                app::Folders folders(QFileInfo(path).path());
                return app::write_settings_file(state, folders, u"/"_qs + text(n - 1));
            },
        [](const QString& path, qint64 n) {
            const app::Folders folders(QFileInfo(path).path());
            const auto content = textfile::readFile(path);
            return content && app::parseSettings(*content)
                && app::savedLocation(folders) == u"/"_qs + text(n - 1);
        },
        app::kSettingsFileName };
}

FileCase setSentence()
{
    const auto set = [](qint64 n) {
        problems::ProblemSet s;
        s.last_index = 0;
        s.problem[0] = problems::Problem { text(n), u"川"_qs, 1, 2 };
        return s;
    };
    return { [set](const QString& path, qint64 n) {
                return problems::ProblemSetFile::save(path, set(n));
            },
        [set](const QString& path, qint64 n) {
            const auto read = problems::ProblemSetFile::read(path);
            return read && read->problem[0].sentence == set(n).problem[0].sentence;
        } };
}

// A file of plain lines that is n bytes long in all.
FileCase plainBytes()
{
    const auto writer = [](qint64 n) {
        textfile::Writer w;
        const qint64 line = 1000; // 998 characters and CR LF
        for (qint64 left = n; left > 0; left -= line)
            w.writePlainText(QString(std::min(left, line) - 2, QChar(u'a')));
        return w;
    };
    return { [writer](const QString& path, qint64 n) { return writer(n).save(path); },
        [writer](const QString& path, qint64 n) {
            const auto content = textfile::readFile(path);
            return content && *content == writer(n).content();
        } };
}

FileCase quotedInteger()
{
    return { [](const QString& path, qint64 n) {
                textfile::Writer w;
                w.writeQuoted({ int(n), u"x"_qs });
                w.writePlainInteger(int(n));
                return w.save(path);
            },
        [](const QString& path, qint64 n) {
            auto reader = textfile::FieldReader::open(path);
            int quoted = 0;
            int plain = 0;
            QString x;
            return reader && reader->readInteger(quoted) && reader->readText(x)
                && reader->readInteger(plain) && quoted == n && plain == n;
        } };
}

} // namespace

Q_DECLARE_METATYPE(FileCase)

class TestFileLimits : public QObject
{
    Q_OBJECT
private slots:
    void writerAndReaderAgree_data();
    void writerAndReaderAgree();
};

void TestFileLimits::writerAndReaderAgree_data()
{
    QTest::addColumn<FileCase>("file");
    QTest::addColumn<qint64>("limit"); // the last value the reader takes
    QTest::addColumn<qint64>("step"); // the way past it
    QTest::newRow("results file: a record's name")
        << resultsName() << qint64(kMaxItemLength) << qint64(1);
    QTest::newRow("learner list: the count")
        << learnerCount() << qint64(textfile::kMaxInteger) << qint64(1);
    QTest::newRow("learner list: the size") << learnerListSize() << longNamesThatFit() << qint64(1);
    QTest::newRow("settings file: the save location")
        << settingsLocation() << qint64(kMaxItemLength) << qint64(1);
    QTest::newRow("problem set: a sentence")
        << setSentence() << qint64(kMaxItemLength) << qint64(1);
    QTest::newRow("any file: the size") << plainBytes() << qint64(kMaxFileBytes) << qint64(1);
    QTest::newRow("any file: the largest number")
        << quotedInteger() << qint64(textfile::kMaxInteger) << qint64(1);
    QTest::newRow("any file: the smallest number")
        << quotedInteger() << qint64(textfile::kMinInteger) << qint64(-1);
}

void TestFileLimits::writerAndReaderAgree()
{
    QFETCH(FileCase, file);
    QFETCH(qint64, limit);
    QFETCH(qint64, step);
    QTemporaryDir dir;
    const QString path = dir.filePath(file.name);

    const textfile::SaveResult atLimit = file.write(path, limit);
    QVERIFY2(atLimit.ok(), qPrintable(atLimit.detail));
    QVERIFY(file.readsBack(path, limit));

    const QByteArray earlier = testing::fileBytes(path);
    const textfile::SaveResult past = file.write(path, limit + step);
    QCOMPARE(past.status, textfile::SaveStatus::OverLimit);
    QVERIFY(!textfile::saveProblem(past).isEmpty());
    QCOMPARE(testing::fileBytes(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { file.name });
}

MOJIPIYO_TEST_MAIN(TestFileLimits)
#include "tst_filelimits.moc"
