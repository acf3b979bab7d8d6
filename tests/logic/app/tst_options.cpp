/*
 * Tests the options text of key=value lines, the lookups that fall back when a value does not fit,
 * and the functions that read and change the options file. The file tests put bytes into a
 * temporary folder, call the read or store functions on a SharedState, and then compare three
 * things: the returned status, the options in memory and the bytes on disk. A store works on what
 * the file holds at that moment, not on what the state read earlier, and several tests change the
 * file in between to show it. Other tests cover the cases where the file must stay untouched: the
 * same value again, an invalid key, a full disk and a path that cannot be read.
 */
#include "coretestmain.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include "logic/app/options.h"
#include "logic/app/sharedstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testing::fileBytes;
using testing::putBytes;

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void kindsAndFallbacks_data();
    void kindsAndFallbacks();
    void readAtStartUp_data();
    void readAtStartUp();
    void storeKeepsWhatAnotherCopyStored();
    void storeRemovesAKey();
    void storeSeveralInOneChange();
    void damagedFileIsKeptAside();
    void damagedFileStaysWhenTheDiskIsFull();
    void unreadableFileIsNeverWritten();
    void invalidKeyIsRefused();
};

void TestOptions::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // Looked at only in valid rows; rows that must fail leave key and value empty.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("speech.read_questions=true\n") << true
                           << "speech.read_questions"
                           << "true";
    QTest::newRow("comment and blank lines") << QByteArray("# note\n\na=1\n") << true << "a"
                                             << "1";
    // The carriage return belongs to the line end: the value is "x", not "x" with a carriage
    // return after it.
    QTest::newRow("CR LF lines") << QByteArray("a=x\r\nb=y\r\n") << true << "a"
                                 << "x";
    QTest::newRow("no line end") << QByteArray("a=x") << true << "a"
                                 << "x";
    QTest::newRow("Japanese value") << QString("a=やさしい\n").toUtf8() << true << "a"
                                    << "やさしい";
    // After C++ has undone its own escapes the bytes are a=c:\\x\n\ry, with three two-character
    // escapes: a doubled backslash, a line feed and a carriage return. The decoded value is c:\x,
    // a line feed, a carriage return and y.
    QTest::newRow("escapes") << QByteArray("a=c:\\\\x\\n\\ry\n") << true << "a"
                             << "c:\\x\n\ry";
    // Only the first equals sign separates key from value, so b=c stays whole.
    QTest::newRow("equals in the value") << QByteArray("a=b=c\n") << true << "a"
                                         << "b=c";
    // A key with an empty value is still present: parse() asks contains() before it looks at the
    // text.
    QTest::newRow("empty value") << QByteArray("a=\n") << true << "a"
                                 << "";
    QTest::newRow("last of two wins") << QByteArray("a=1\na=2\n") << true << "a"
                                      << "2";
    // From here on the rows must make parse() return no options at all, rather than skip the bad
    // line.
    QTest::newRow("no equals sign") << QByteArray("a\n") << false << ""
                                    << "";
    QTest::newRow("empty key") << QByteArray("=1\n") << false << ""
                               << "";
    QTest::newRow("space in the key") << QByteArray("a b=1\n") << false << ""
                                      << "";
    // The bytes are a backslash and the letter t, not a tab. An escape outside the known ones
    // spoils the file instead of passing through unchanged.
    QTest::newRow("unknown escape") << QByteArray("a=\\t\n") << false << ""
                                    << "";
    // The backslash is the last character of its line, so the escape has nothing to act on; it
    // does not join the next line on.
    QTest::newRow("backslash at the end") << QByteArray("a=x\\\n") << false << ""
                                          << "";
    // 0x82 cannot begin a UTF-8 character, so the text is refused rather than filled with
    // replacement characters.
    QTest::newRow("not UTF-8 (code page 932)") << QByteArray("a=\x82\xa0\n") << false << ""
                                               << "";
}

void TestOptions::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const auto options = app::Options::parse(bytes);
    QCOMPARE(options.has_value(), valid);
    if (valid) {
        QVERIFY(options->contains(key));
        // The fallback differs from every expected value, so a failed lookup cannot pass for a
        // stored text, not even in the row with the empty value.
        QCOMPARE(options->text(key, QStringLiteral("<missing>")), value);
    }
}

void TestOptions::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("word") << QStringLiteral("ふつう");
    // Holds a written backslash and n as well as a real line feed. If the backslash itself were
    // not escaped, both would come back as the same character.
    QTest::newRow("backslashes and breaks") << QStringLiteral("a\\n\\\\b\nc\rd\\");
    // The hash sign stands behind "coach.level=", not at the start of the line, so it must not
    // turn the line into a comment.
    QTest::newRow("hash and equals") << QStringLiteral("#=#");
}

void TestOptions::valuesRoundTrip()
{
    QFETCH(QString, value);
    app::Options options;
    options.setText(QStringLiteral("coach.level"), value);
    options.setFlag(QStringLiteral("speech.read_questions"), true);
    const QByteArray bytes = options.toBytes();
    QCOMPARE(bytes.count('\n'), 3); // the comment and one line a key, whatever the value holds
    const auto back = app::Options::parse(bytes);
    QVERIFY(back);
    QCOMPARE(*back, options);
}

void TestOptions::kindsAndFallbacks_data()
{
    // A null string means that the key is not set at all.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("number");
    // The fallbacks asked for below are: flag true, number 7 in 0..10.
    QTest::newRow("missing") << QString() << true << 7;
    // The one row whose flag differs from the fallback, so it proves that the stored text is read.
    QTest::newRow("false") << "false" << false << 7;
    QTest::newRow("true") << "true" << true << 7;
    QTest::newRow("True is not a truth value here") << "True" << true << 7;
    QTest::newRow("number in range") << "3" << true << 3;
    // Gives the fallback 7, not the nearest bound 0; likewise 11 below gives 7 and not 10.
    QTest::newRow("negative out of range") << "-1" << true << 7;
    QTest::newRow("too big") << "11" << true << 7;
    // Trailing characters spoil the whole number: the result is 7, not the leading 3.
    QTest::newRow("not a number") << "3x" << true << 7;
}

void TestOptions::kindsAndFallbacks()
{
    QFETCH(QString, stored);
    QFETCH(bool, flag);
    QFETCH(int, number);
    app::Options options;
    if (!stored.isNull())
        options.setText(QStringLiteral("k"), stored);
    QCOMPARE(options.flag(QStringLiteral("k"), true), flag);
    QCOMPARE(options.number(QStringLiteral("k"), 7, 0, 10), number);
}

void TestOptions::readAtStartUp_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file
    // An app::OptionsRead value as an int; readAtStartUp() casts its result the same way before
    // comparing.
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("readQuestions");
    QTest::newRow("no file") << QByteArray("<none>") << int(app::OptionsRead::Missing) << false;
    QTest::newRow("switched on") << QByteArray("speech.read_questions=true\n")
                                 << int(app::OptionsRead::Read) << true;
    // The first line is good, yet the flag is expected to be false: one bad line means that
    // nothing is taken from the file.
    QTest::newRow("damaged") << QByteArray("speech.read_questions=true\ngarbage\n")
                             << int(app::OptionsRead::Damaged) << false;
}

void TestOptions::readAtStartUp()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, how);
    QFETCH(bool, readQuestions);
    QTemporaryDir dir;
    const QString path = dir.filePath(app::kOptionsFileName);
    if (bytes != "<none>")
        putBytes(path, bytes);
    app::SharedState state;
    // Put in before reading to show that a read replaces the options in memory instead of adding
    // to them, also when the file is missing or damaged.
    state.options.setText(QStringLiteral("left.over"), QStringLiteral("x"));
    QCOMPARE(int(app::read_options_file(state, dir.path())), how);
    QCOMPARE(state.options.flag(QStringLiteral("speech.read_questions"), false), readQuestions);
    QVERIFY(!state.options.contains(QStringLiteral("left.over")));
    // Reading never writes.
    QCOMPARE(fileBytes(path), bytes == "<none>" ? QByteArray("<unreadable>") : bytes);
}

void TestOptions::storeKeepsWhatAnotherCopyStored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(app::kOptionsFileName);
    app::SharedState state;
    QCOMPARE(app::read_options_file(state, dir.path()), app::OptionsRead::Missing);
    // Another computer of the class stores its option after this one read the file.
    putBytes(path, QByteArray("coach.level=2\n"));
    // The state knows nothing of coach.level, since the file was missing when it was read. Writing
    // the state's own options out would lose the other computer's value, so the store has to start
    // from the file.
    const auto result
        = app::store_flag(state, dir.path(), QStringLiteral("speech.read_questions"), true);
    QCOMPARE(result.status, textfile::UpdateStatus::Written);
    QVERIFY(state.options.flag(QStringLiteral("speech.read_questions"), false));
    const auto stored = app::Options::parse(fileBytes(path));
    QVERIFY(stored);
    QCOMPARE(stored->text(QStringLiteral("coach.level")), QStringLiteral("2"));
    QCOMPARE(stored->text(QStringLiteral("speech.read_questions")), QStringLiteral("true"));
    // The bytes put there had no comment line, so this one comes from the store.
    QVERIFY(fileBytes(path).startsWith('#'));
    // The same value again leaves the file as it is.
    QCOMPARE(
        app::store_flag(state, dir.path(), QStringLiteral("speech.read_questions"), true).status,
        textfile::UpdateStatus::Kept);
    // The lock must be gone after the change that wrote and after the one that kept the file, or
    // it would stay behind in the shared folder.
    QVERIFY(!QFile::exists(textfile::lockPathOf(path)));
}

void TestOptions::storeRemovesAKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(app::kOptionsFileName);
    putBytes(path, QByteArray("a=1\nb=2\n"));
    app::SharedState state;
    app::read_options_file(state, dir.path());
    // std::nullopt in place of a text asks for the key to be removed.
    QCOMPARE(app::store_option(state, dir.path(), QStringLiteral("a"), std::nullopt).status,
        textfile::UpdateStatus::Written);
    QVERIFY(!state.options.contains(QStringLiteral("a")));
    const auto stored = app::Options::parse(fileBytes(path));
    QVERIFY(stored);
    QCOMPARE(stored->values().keys(), QStringList { QStringLiteral("b") });
}

void TestOptions::storeSeveralInOneChange()
{
    // The state is not read from the file first, so c and z below can only survive if the store
    // takes them from the file.
    QTemporaryDir dir;
    app::SharedState state;
    // What the file holds, some of it stored by other computers of the class meanwhile.
    const QString path = dir.filePath(app::kOptionsFileName);
    putBytes(path, QByteArray("a=1\nb=2\nc=3\nz=9\n"));
    // One change of each kind: a gets a new value, b is removed and d is added. The keys c and z
    // are not named and must stay.
    const QList<app::OptionValue> values { { QStringLiteral("a"), QStringLiteral("5") },
        { QStringLiteral("b"), std::nullopt }, { QStringLiteral("d"), QStringLiteral("4") } };
    QCOMPARE(app::store_options(state, dir.path(), values).status, textfile::UpdateStatus::Written);
    QCOMPARE(state.options.text(QStringLiteral("a")), QStringLiteral("5"));
    QVERIFY(!state.options.contains(QStringLiteral("b")));
    QCOMPARE(state.options.text(QStringLiteral("d")), QStringLiteral("4"));
    const QByteArray written = fileBytes(path);
    const auto stored = app::Options::parse(written);
    QVERIFY(stored);
    // The extra parentheses around the map keep the commas inside its braces from splitting the
    // macro's arguments.
    QCOMPARE(stored->values(),
        (QMap<QString, QString> { { QStringLiteral("a"), QStringLiteral("5") },
            { QStringLiteral("c"), QStringLiteral("3") },
            { QStringLiteral("d"), QStringLiteral("4") },
            { QStringLiteral("z"), QStringLiteral("9") } }));
    QVERIFY(!QFile::exists(textfile::lockPathOf(path)));
    // Every value stored already: the file stays as it is.
    QCOMPARE(app::store_options(state, dir.path(), values).status, textfile::UpdateStatus::Kept);
    // One invalid key among them: nothing changes, in the file or in memory.
    QCOMPARE(app::store_options(state, dir.path(),
                 { { QStringLiteral("a"), QStringLiteral("6") },
                     { QStringLiteral("b=c"), QStringLiteral("1") } })
                 .status,
        textfile::UpdateStatus::Refused);
    // The valid a=6 stood before the bad key b=c and still did not take effect, so all keys have
    // to be checked before the first value is applied.
    QCOMPARE(state.options.text(QStringLiteral("a")), QStringLiteral("5"));
    QCOMPARE(fileBytes(path), written);
}

void TestOptions::damagedFileIsKeptAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(app::kOptionsFileName);
    const QByteArray damaged("a=1\nthis line is not an option\n");
    putBytes(path, damaged);
    // A copy from earlier damage is already there; the newer damaged file must take its place
    // instead of failing on the name.
    putBytes(dir.filePath(app::kDamagedOptionsFileName), QByteArray("older"));
    app::SharedState state;
    QCOMPARE(app::read_options_file(state, dir.path()), app::OptionsRead::Damaged);
    // Storing is what moves the damaged bytes aside and starts a fresh file. The line a=1 could be
    // read but is not carried over, so b is the only key afterwards.
    QCOMPARE(app::store_flag(state, dir.path(), QStringLiteral("b"), false).status,
        textfile::UpdateStatus::Written);
    QCOMPARE(fileBytes(dir.filePath(app::kDamagedOptionsFileName)), damaged);
    const auto stored = app::Options::parse(fileBytes(path));
    QVERIFY(stored);
    QCOMPARE(stored->values().keys(), QStringList { QStringLiteral("b") });
}

void TestOptions::damagedFileStaysWhenTheDiskIsFull()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(app::kOptionsFileName);
    // The bytes come to 31 + 300 = 331, which makes the limit below 332. A copy of this file just
    // fits, while a fresh file with a value of 2000 characters does not.
    const QByteArray damaged
        = QByteArray("a=1\nthis line is not an option\n") + QByteArray(300, '#');
    putBytes(path, damaged);
    app::SharedState state;
    QCOMPARE(app::read_options_file(state, dir.path()), app::OptionsRead::Damaged);
    {
        // Room for the lock and the copy aside, none for a fresh file.
        testing::FileSizeLimit full { rlim_t(damaged.size() + 1) };
        // Without this check a limit that did not take hold would only show as a puzzling failure
        // further down.
        QVERIFY(full.active());
        const QString longValue(2000, QLatin1Char('x'));
        QVERIFY(!app::store_option(state, dir.path(), QStringLiteral("b"), longValue).ok());
    }
    // Compared once the limit has ended: the damaged file must be whole under its own name
    // although the store had begun its work.
    QCOMPARE(fileBytes(path), damaged);
}

void TestOptions::unreadableFileIsNeverWritten()
{
    QTemporaryDir dir;
    // A folder where the file should be: it exists and cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkdir(app::kOptionsFileName));
    app::SharedState state;
    QCOMPARE(app::read_options_file(state, dir.path()), app::OptionsRead::Unreadable);
    const auto result = app::store_flag(state, dir.path(), QStringLiteral("b"), true);
    // Unlike a damaged file, one that cannot be read is not replaced: its content is unknown, so
    // there is nothing to copy aside first.
    QCOMPARE(result.status, textfile::UpdateStatus::Refused);
    QVERIFY(!result.ok());
    QVERIFY(QFileInfo(dir.filePath(app::kOptionsFileName)).isDir());
    QVERIFY(!QFile::exists(dir.filePath(app::kDamagedOptionsFileName)));
    // The switch still holds for the rest of the run.
    QVERIFY(state.options.flag(QStringLiteral("b"), false));
}

void TestOptions::invalidKeyIsRefused()
{
    QTemporaryDir dir;
    app::SharedState state;
    QCOMPARE(app::store_flag(state, dir.path(), QStringLiteral("a=b"), true).status,
        textfile::UpdateStatus::Refused);
    // An invalid key does not reach memory either. This differs from a file that cannot be read,
    // where the value is refused on disk but kept in the state.
    QVERIFY(state.options.values().isEmpty());
    // The refusal must come before any file is made, since the folder had none.
    QVERIFY(!QFile::exists(dir.filePath(app::kOptionsFileName)));
}

MOJIPIYO_TEST_MAIN(TestOptions)
#include "tst_options.moc"
