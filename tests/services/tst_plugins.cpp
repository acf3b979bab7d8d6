#include "coretestmain.h"

#include "services/plugins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Writes a file that is no shared object under the plug-in's name.
void writeBrokenPlugin(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name + u".so"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shared object\n");
}

} // namespace

// The real plug-ins, opened with QLibrary from the program's folders.
class TestPlugins : public QObject
{
    Q_OBJECT
private slots:
    void opensTheBuiltPlugins_data();
    void opensTheBuiltPlugins();
    void aMissingPluginGivesNothing();
    void aBrokenPluginGivesNothing();
    void theFirstFolderHoldingThePluginIsUsed();
};

void TestPlugins::opensTheBuiltPlugins_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("chart") << u"mojipiyo_chart"_qs << QByteArray("mojipiyo_progress_chart");
    QTest::newRow("print") << u"mojipiyo_print"_qs << QByteArray("mojipiyo_print_preview");
    QTest::newRow("sound") << u"mojipiyo_sound"_qs << QByteArray("mojipiyo_sound_player");
}

void TestPlugins::opensTheBuiltPlugins()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, entry);
    // The program's folders include the build folder, where the plug-ins are built.
    ui::LibraryPlugins plugins;
    QVERIFY(plugins.resolve(name, entry.constData()));
    // The same function again, from the library already open; a name it lacks gives nothing.
    QVERIFY(plugins.resolve(name, entry.constData()));
    QVERIFY(!plugins.resolve(name, "mojipiyo_no_such_entry"));
}

void TestPlugins::aMissingPluginGivesNothing()
{
    QTemporaryDir empty;
    ui::LibraryPlugins plugins({ empty.path(), u"/nonexistent"_qs, QString() });
    QVERIFY(!plugins.resolve(u"mojipiyo_chart"_qs, "mojipiyo_progress_chart"));
    QVERIFY(!plugins.resolve(u"mojipiyo_chart"_qs, "mojipiyo_progress_chart"));
    QCOMPARE(ui::findPlugin(u"mojipiyo_chart"_qs, { empty.path() }), QString());
}

void TestPlugins::aBrokenPluginGivesNothing()
{
    // A damaged file where the plug-in should be is not opened, and nothing crashes.
    QTemporaryDir folder;
    writeBrokenPlugin(folder.path(), u"mojipiyo_print"_qs);
    ui::LibraryPlugins plugins({ folder.path() });
    QVERIFY(!plugins.resolve(u"mojipiyo_print"_qs, "mojipiyo_print_preview"));
}

void TestPlugins::theFirstFolderHoldingThePluginIsUsed()
{
    QTemporaryDir first;
    QTemporaryDir second;
    writeBrokenPlugin(second.path(), u"mojipiyo_chart"_qs);
    writeBrokenPlugin(first.path(), u"mojipiyo_chart"_qs);
    QCOMPARE(
        ui::findPlugin(u"mojipiyo_chart"_qs, { u"/nonexistent"_qs, first.path(), second.path() }),
        QDir(first.path()).filePath(u"mojipiyo_chart"_qs));
    // A broken plug-in in the first folder hides a good one further on, as an installed
    // program's own plug-ins come before the build folder's.
    QStringList folders = ui::pluginFolders();
    folders.prepend(first.path());
    ui::LibraryPlugins plugins(folders);
    QVERIFY(!plugins.resolve(u"mojipiyo_chart"_qs, "mojipiyo_progress_chart"));
}

MOJIPIYO_TEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
