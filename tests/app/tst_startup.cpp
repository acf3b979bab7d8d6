// Start-up tidies the program's folder: the temporary files that saves cut off by a kill left
// beside the program's own files are removed; everything else stays.
#include "fakeplatform.h"
#include "testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using testing::TestProgram;

namespace
{

void age(const QString& path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void staleTemporaryFilesAreRemoved();
};

void TestStartup::staleTemporaryFilesAreRemoved()
{
    TestProgram program;
    program.writeFile(
        QStringLiteral("k1siyou.dat"), { QStringLiteral(" 1 "), QStringLiteral("たろう") });
    const QStringList stale { QStringLiteral("k1siyou.dat.Rjfhrt"),
        QStringLiteral("k1たろう.dat.xYzAbC"), QStringLiteral("piyokiroku.dat.QqWwEe"),
        QStringLiteral("yomisettei.dat.a1b2c3"), QStringLiteral("1かず.ka1.ZZZZZZ") };
    const QStringList kept { QStringLiteral("k1siyou.dat.Young1"), // a save in progress elsewhere
        QStringLiteral("notes.txt.Rjfhrt"), QStringLiteral("k1siyou.dat.backup1"),
        QStringLiteral("k1siyou.dat.lock") };
    for (const QString& name : stale + kept) {
        program.writeBytes(name, " 0 \r\n");
        if (name != QLatin1String("k1siyou.dat.Young1"))
            age(program.path(name), 3600);
    }
    program.start();
    // They go once the cover is up, about a second later.
    for (const QString& name : stale)
        QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(program.path(name)), qPrintable(name), 5000);
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(program.path(name)), qPrintable(name));
    QCOMPARE(program.readBytes(QStringLiteral("k1siyou.dat")),
        QByteArray(" 1 \r\n\x82\xbd\x82\xeb\x82\xa4\r\n"));
}

MOJIPIYO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
