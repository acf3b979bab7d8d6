// A folder that may be entered but not read lists nothing: it must not pass for an empty one.
#include "asnobody.h"

#include "logic/app/folderaccess.h"

#include <QTemporaryDir>
#include <QTest>

class TestFolderAccess : public QObject
{
    Q_OBJECT
private slots:
    void listable();
};

void TestFolderAccess::listable()
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    QVERIFY(top.mkdir(QStringLiteral("open")));
    QVERIFY(top.mkdir(QStringLiteral("closed")));
    testing::openToEveryone(top.filePath(QStringLiteral("open")));
    // Mode 0301: the owner may write and enter, others may only enter, and nobody has the read bit
    // that listing needs.
    QVERIFY(QFile::setPermissions(top.filePath(QStringLiteral("closed")),
        QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // Comes after both folders are set up, and is checked before any answer counts: on Unix, root
    // may list a folder whatever its mode bits say.
    testing::AsNobody nobody;
    QVERIFY(nobody.active());
    QVERIFY(app::canListFolder(top.filePath(QStringLiteral("open"))));
    QVERIFY(!app::canListFolder(top.filePath(QStringLiteral("closed"))));
    // A missing folder and an empty path also give false, so false alone does not tell a caller
    // which case it met.
    QVERIFY(!app::canListFolder(top.filePath(QStringLiteral("missing"))));
    QVERIFY(!app::canListFolder(QString()));
}

QTEST_GUILESS_MAIN(TestFolderAccess)
#include "tst_folderaccess.moc"
