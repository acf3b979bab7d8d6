// The real settings store behind ui::SettingsStore (QSettings, .ini, user scope) on a
// temporary folder: what is set reads back in a new store as it was, under its application,
// section and key, and nothing else is invented.
#include "coretestmain.h"
#include "testfiles.h"

#include "services/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace
{

const QString kNothing = QStringLiteral("<nothing>");

// The stored value, or kNothing when there is none.
QString stored(
    ui::SettingsStore& store, const char* application, const char* section, const char* key)
{
    return store
        .value(QString::fromUtf8(application), QString::fromUtf8(section), QString::fromUtf8(key))
        .value_or(kNothing);
}

} // namespace

class TestQtSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void missingKeyGivesNothing();
    void valuesReadBackAsTheyWere_data();
    void valuesReadBackAsTheyWere();
    void applicationsAndSectionsAreApart();
    void storedAsAnIniFileOfTheApplication();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestQtSettingsStore::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path());
}

void TestQtSettingsStore::missingKeyGivesNothing()
{
    ui::QtSettingsStore store;
    QCOMPARE(stored(store, "mojipiyo", "password", "seiseki_siyou"), kNothing);
    // Asking writes nothing.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestQtSettingsStore::valuesReadBackAsTheyWere_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("True") << QStringLiteral("True");
    QTest::newRow("empty") << QString();
    QTest::newRow("japanese") << QStringLiteral("もじぴよ　１ねん");
    QTest::newRow("ini punctuation") << QStringLiteral(" a=b;c,d #e [f] \"g\" ");
    QTest::newRow("backslash and slash") << QStringLiteral("C:\\問題\\/x");
}

void TestQtSettingsStore::valuesReadBackAsTheyWere()
{
    QFETCH(QString, value);
    {
        ui::QtSettingsStore store;
        store.setValue(QStringLiteral("mojipiyo"), QStringLiteral("password"),
            QStringLiteral("seiseki_siyou"), value);
    }
    ui::QtSettingsStore next; // as at the next start
    QCOMPARE(stored(next, "mojipiyo", "password", "seiseki_siyou"), value);
    // Set again, the new value replaces the old one.
    next.setValue(QStringLiteral("mojipiyo"), QStringLiteral("password"),
        QStringLiteral("seiseki_siyou"), QStringLiteral("False"));
    ui::QtSettingsStore fresh;
    QCOMPARE(stored(fresh, "mojipiyo", "password", "seiseki_siyou"), QStringLiteral("False"));
}

void TestQtSettingsStore::applicationsAndSectionsAreApart()
{
    ui::QtSettingsStore store;
    store.setValue(QStringLiteral("mojipiyo"), QStringLiteral("password"),
        QStringLiteral("seiseki_siyou"), QStringLiteral("True"));
    QCOMPARE(stored(store, "other", "password", "seiseki_siyou"), kNothing);
    QCOMPARE(stored(store, "mojipiyo", "other", "seiseki_siyou"), kNothing);
    QCOMPARE(stored(store, "mojipiyo", "password", "other"), kNothing);
}

void TestQtSettingsStore::storedAsAnIniFileOfTheApplication()
{
    ui::QtSettingsStore store;
    store.setValue(QStringLiteral("mojipiyo"), QStringLiteral("password"),
        QStringLiteral("seiseki_siyou"), QStringLiteral("True"));
    // Written at once, to <folder>/<application>/<application>.ini.
    QCOMPARE(
        testing::fileBytes(QDir(dir_->path()).filePath(QStringLiteral("mojipiyo/mojipiyo.ini"))),
        QByteArray("[password]\nseiseki_siyou=True\n"));
}

MOJIPIYO_TEST_MAIN(TestQtSettingsStore)
#include "tst_qtsettingsstore.moc"
