// Reading the stroke data: only a plain file is read, and nothing ever waits on a named pipe
// or a device in its place; the quiz's reading on a thread of its own is waited for only
// briefly, and never when the quiz goes away.
#include "coretestmain.h"
#include "pipewatchdog.h"

#include "logic/strokes/strokedata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>

using strokes::StrokeData;
using strokes::StrokeDataReading;

namespace
{

const QByteArray kOneKanji = R"({"1": {"一": [[20, 128, 235, 128]]}})";

} // namespace

class TestStrokeData : public QObject
{
    Q_OBJECT
private slots:
    void plainFileIsRead();
    void onlyPlainFilesAreOpened_data();
    void onlyPlainFilesAreOpened();
    void readingIsWaitedForBriefly();
    void goingAwayDoesNotWait();
};

void TestStrokeData::plainFileIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOneKanji);
    file.close();
    const auto data = StrokeData::load(path);
    QVERIFY(data);
    QCOMPARE(data->size(), 1);
    StrokeDataReading reading(path);
    QVERIFY(reading.data(60000));
    QCOMPARE(reading.data()->strokesOf(QStringLiteral("一"))->size(), 1);
}

void TestStrokeData::onlyPlainFilesAreOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void TestStrokeData::onlyPlainFilesAreOpened()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.json"));
    std::optional<testing::PipeWatchdog> pipe;
    if (kind == QLatin1String("pipe")) {
        pipe.emplace(path);
        QVERIFY(pipe->made());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero"); // endless: a reader would fill the memory
    }
    QVERIFY(!StrokeData::load(path));
    StrokeDataReading reading(path);
    QCOMPARE(reading.data(60000), nullptr);
    if (pipe)
        QVERIFY(!pipe->freedAReader());
}

void TestStrokeData::readingIsWaitedForBriefly()
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    StrokeDataReading reading([released] {
        released.wait();
        return StrokeData::parse(kOneKanji);
    });
    // The reading hangs (a server that stopped answering): the first ask waits a little and
    // gives nothing, the later ones do not wait again.
    QCOMPARE(reading.data(50), nullptr);
    QCOMPARE(reading.data(), nullptr);
    QCOMPARE(reading.data(), nullptr);
    // Once it finishes, the data is there.
    release.set_value();
    QTRY_VERIFY(reading.data() != nullptr);
    QCOMPARE(reading.data()->size(), 1);
}

void TestStrokeData::goingAwayDoesNotWait()
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The reading hangs until the end of the test: leaving the scope must not wait for it
    // (a reading that were waited for would hang the test here).
    {
        StrokeDataReading reading([released] {
            released.wait();
            return std::optional<StrokeData>();
        });
        QCOMPARE(reading.data(10), nullptr);
    }
    release.set_value();
}

MOJIPIYO_TEST_MAIN(TestStrokeData)
#include "tst_strokedata.moc"
