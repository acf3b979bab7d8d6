/*
 * Checks which names problems::setFileNames returns for a folder and in what order: visible .ka1
 * files by name, or nothing when the folder does not exist. Temporary folders keep the cases apart
 * from real sets.
 */
#include "testmain.h"

#include "problems/setfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("0\r\n");
}

} // namespace

class TestSetFolder : public QObject
{
    Q_OBJECT
private slots:
    void listsSetFilesOnlyInNameOrder();
    void missingFolderListsNothing();
};

void TestSetFolder::listsSetFilesOnlyInNameOrder()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The suffix matches regardless of case, as a.KA1 shows, but it must come last and follow a
    // dot, which rules out x.ka1.bak and ka1.
    for (const char* name : { "b.ka1", "a.KA1", "しぜん.ka1", "c.kam", "notes.txt", ".hidden.ka1",
             "ka1", "x.ka1.bak", "unreadable.ka1" })
        touch(folder.filePath(QString::fromUtf8(name)));
    // Permissions are dropped only now because touch had to open the file for writing.
    QFile(folder.filePath(QStringLiteral("unreadable.ka1")))
        .setPermissions(QFileDevice::Permissions());
    QVERIFY(folder.mkdir(QStringLiteral("folder.ka1")));
    // A link counts as what it points to: one to a file is listed, one to a folder or to nothing
    // is not.
    QVERIFY(QFile::link(
        folder.filePath(QStringLiteral("b.ka1")), folder.filePath(QStringLiteral("link.ka1"))));
    QVERIFY(QFile::link(
        folder.filePath(QStringLiteral("gone")), folder.filePath(QStringLiteral("broken.ka1"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("folder.ka1")),
        folder.filePath(QStringLiteral("tofolder.ka1"))));

    // A file that cannot be read is listed: opening it tells the user.
    QCOMPARE(problems::setFileNames(dir.path()),
        QStringList({ QStringLiteral("a.KA1"), QStringLiteral("b.ka1"), QStringLiteral("link.ka1"),
            QStringLiteral("unreadable.ka1"), QStringLiteral("しぜん.ka1") }));
}

void TestSetFolder::missingFolderListsNothing()
{
    QTemporaryDir dir;
    QCOMPARE(
        problems::setFileNames(QDir(dir.path()).filePath(QStringLiteral("none"))), QStringList());
}

MOJIPIYO_TEST_MAIN(TestSetFolder)
#include "tst_setfolder.moc"
