/*
 * Checks how the problem set files of a folder are found and put in order, and the list model that
 * shows their names. The listing is tested on real files in temporary folders, because links,
 * permissions and subfolders decide what is listed. The order is natural: numbers go by value, and
 * case, width and the two kana scripts do not separate names. The model is tested on its own, with
 * names handed to it directly.
 */
#include "coretestmain.h"

#include "logic/problems/setfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Makes a small file. A failed QVERIFY2 marks the test as failed but returns from this helper
// alone, so the calling test still goes on.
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
    void namesInNaturalOrder_data();
    void namesInNaturalOrder();
    void listModelShowsTheNamesReadOnly();
};

void TestSetFolder::listsSetFilesOnlyInNameOrder()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // The ending is matched without regard to case, so a.KA1 belongs to the list. The hidden file,
    // the name ka1 without a dot and the .bak copy do not.
    for (const char* name : { "b.ka1", "a.KA1", "しぜん.ka1", "c.kam", "notes.txt", ".hidden.ka1",
             "ka1", "x.ka1.bak", "unreadable.ka1" })
        touch(folder.filePath(QString::fromUtf8(name)));
    // Takes away all permissions, so the file can be seen in the folder but, for an ordinary user,
    // not opened.
    QFile(folder.filePath(QStringLiteral("unreadable.ka1")))
        .setPermissions(QFileDevice::Permissions());
    // A folder with the right ending must not pass for a set file.
    QVERIFY(folder.mkdir(QStringLiteral("folder.ka1")));
    // A link to a file is listed under its own name. Of the two links made next, one leads nowhere
    // and one leads to a folder, and neither is listed.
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
    // A folder that does not exist gives an empty list, the same as one without set files.
    QCOMPARE(
        problems::setFileNames(QDir(dir.path()).filePath(QStringLiteral("none"))), QStringList());
}

// A row is simply the expected order; the files to create are taken from the same list.
void TestSetFolder::namesInNaturalOrder_data()
{
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("numbers by value")
        << QStringList { QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1"),
               QStringLiteral("10たしざん.ka1"), QStringLiteral("100.ka1") };
    // 07 and 7 have the same value, so the plain comparison decides between them and 0 comes
    // before 7. Both still stand before 8.
    QTest::newRow("one number with and without leading zeros, in plain order")
        << QStringList { QStringLiteral("07.ka1"), QStringLiteral("7.ka1"),
               QStringLiteral("8.ka1") };
    // The leading numbers are compared whole: 9 is less than 90, and after the same "9-", 2 is
    // less than 10.
    QTest::newRow("a number against a longer one after the same start")
        << QStringList { QStringLiteral("9-2.ka1"), QStringLiteral("9-10.ka1"),
               QStringLiteral("90.ka1") };
    QTest::newRow("full-width digits by value") << QStringList { QStringLiteral("２くみ.ka1"),
        QStringLiteral("3くみ.ka1"), QStringLiteral("１２くみ.ka1") };
    QTest::newRow("letters without regard to case or width")
        << QStringList { QStringLiteral("a.ka1"), QStringLiteral("Ｂ.ka1"), QStringLiteral("c.ka1"),
               QStringLiteral("Ｄ.ka1") };
    QTest::newRow("capitals among small letters, with kana and kanji")
        << QStringList { QStringLiteral("Aくみ.ka1"), QStringLiteral("bくみ.ka1"),
               QStringLiteral("C山.ka1"), QStringLiteral("dー.ka1") };
    // Scripts and widths mix: half-width ｸﾏ sorts as くま and so follows きつね.
    QTest::newRow("katakana with hiragana") << QStringList { QStringLiteral("あめ.ka1"),
        QStringLiteral("カメ.ka1"), QStringLiteral("きつね.ka1"), QStringLiteral("ｸﾏ.ka1") };
    // かさ comes before かず by its second kana. The rest are equal up to the number, with カズ treated
    // as かず, so 2, 10 and 11 decide.
    QTest::newRow("names alike in their first characters")
        << QStringList { QStringLiteral("1ねん_かさ.ka1"), QStringLiteral("1ねん_かず_2.ka1"),
               QStringLiteral("1ねん_かず_10.ka1"), QStringLiteral("1ねん_カズ_11.ka1") };
    // abce comes before abcea because a name that ends first goes first, and both come before abd
    // by the third letter.
    QTest::newRow("a difference in the fourth character or later")
        << QStringList { QStringLiteral("abcd.ka1"), QStringLiteral("abce.ka1"),
               QStringLiteral("abcea.ka1"), QStringLiteral("abd.ka1") };
    QTest::newRow("digits, letters, kana, kanji") << QStringList { QStringLiteral("3.ka1"),
        QStringLiteral("x.ka1"), QStringLiteral("やま.ka1"), QStringLiteral("山.ka1") };
}

void TestSetFolder::namesInNaturalOrder()
{
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // Made in the reverse order, so that the folder's own order does not give the answer.
    for (auto name = expected.crbegin(); name != expected.crend(); ++name)
        touch(QDir(dir.path()).filePath(*name));
    QCOMPARE(problems::setFileNames(dir.path()), expected);
}

void TestSetFolder::listModelShowsTheNamesReadOnly()
{
    problems::SetFileList list;
    QCOMPARE(list.rowCount(), 0);
    int resets = 0;
    // Counts the resets, since a view learns of new names through this signal.
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    list.setNames({ QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1") });
    QCOMPARE(resets, 1);
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.index(1, 0).data().toString(), QStringLiteral("2ようび.ka1"));
    // Two names fill rows 0 and 1, so row 2 must give an invalid index.
    QVERIFY(!list.index(2, 0).isValid());
    QVERIFY(!list.index(0, 0).data(Qt::DecorationRole).isValid());
    // Rows are chosen, never edited in place nor dragged.
    const Qt::ItemFlags flags = list.flags(list.index(0, 0));
    QVERIFY(flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled));
    QVERIFY(!flags.testFlag(Qt::ItemIsEditable));
    QVERIFY(!flags.testFlag(Qt::ItemIsDragEnabled));
    // The list is flat: a row has no rows beneath it.
    QCOMPARE(list.rowCount(list.index(0, 0)), 0);
    // Emptying the list is announced by a reset as well; otherwise a view would go on showing the
    // old names.
    list.setNames({});
    QCOMPARE(resets, 2);
    QCOMPARE(list.rowCount(), 0);
}

MOJIPIYO_TEST_MAIN(TestSetFolder)
#include "tst_setfolder.moc"
