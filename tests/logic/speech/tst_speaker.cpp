// The speech of the program with the engine replaced (the commands are recorded and end when
// the test says so) and the sounds recorded.
#include "coretestmain.h"
#include "servicedoubles.h"
#include "testfiles.h"

#include "logic/speech/speaker.h"
#include "logic/speech/speechtext.h"
#include "logic/speech/voice.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using State = ui::Speech::State;
using testing::FakeCommandRunner;

namespace
{

// The first text of each pair holds kanji, the second is its reading in hiragana. The engine gets
// the first, and what it reads is judged by the second.
const ui::Utterance kRain { QStringLiteral("雨がふる"), QStringLiteral("あめがふる") };
const ui::Utterance kMountain { QStringLiteral("山にのぼる"), QStringLiteral("やまにのぼる") };
const ui::Utterance kRiver { QStringLiteral("川であそぶ"), QStringLiteral("かわであそぶ") };

// The engine as it reads every text with its right reading.
ui::CommandResult rightEngine(const ui::Command& command, const QString& reading)
{
    // The trace gives readings in katakana, so the reading is converted before it is written
    // there.
    const QString katakana = speech::toKatakana(reading);
    // The paths are taken from the command itself, as the real engine would get them: -ow for the
    // sound and -ot for the trace.
    QFile wav(FakeCommandRunner::argument(command, QStringLiteral("-ow")));
    QFile trace(FakeCommandRunner::argument(command, QStringLiteral("-ot")));
    // An empty result stands for a command that did not start.
    if (!wav.open(QIODevice::WriteOnly) || !trace.open(QIODevice::WriteOnly))
        return {};
    wav.write(testing::toneWave(1500));
    // The trace has a single word, the whole input, with the wanted reading. Whether the text
    // counts as misread thus depends on the reading argument alone.
    trace.write(testing::engineTrace({ { QString::fromUtf8(command.input).trimmed(),
        QStringLiteral("名詞"), katakana, katakana } }));
    return { true, false, false, 0, {}, {} };
}

// The input of a command ends with a line feed, which is cut off so that it can be compared with a
// text.
QString inputOf(const ui::Command& command)
{
    return QString::fromUtf8(command.input).trimmed();
}

// A speaker with its engine, player and clock replaced, and a folder of its own. The speaker holds
// references to the three doubles, so they are declared before it. The respond function captures
// this, so a Rig must stay where it was made.
struct Rig {
    Rig()
    {
        voiceFile = dir.filePath(QStringLiteral("voice.htsvoice"));
        QFile file(voiceFile);
        file.open(QIODevice::WriteOnly);
        // The voice file has to exist with some content, since madeBesideTheProgramAndKept() later
        // changes it.
        file.write("voice");
        file.close();
        voice = { QStringLiteral("/usr/bin/open_jtalk"), dir.path(), voiceFile };
        // The speaker is built without a voice and gets it here, once the file in the temporary
        // folder exists.
        speaker.configure(voice, cache());
        // Every text read right, unless a test says otherwise.
        commands.respond = [this](const ui::Command& command) {
            // A text without an entry is read as itself, which is right for kana. Only the three
            // texts with kanji need entries, and a test makes a text misread by changing its
            // entry.
            return rightEngine(command, readings.value(inputOf(command), inputOf(command)));
        };
        for (const ui::Utterance& u : { kRain, kMountain, kRiver })
            readings.insert(u.text, u.reading);
    }
    // A folder below the temporary one, so that listings of the cache do not show the voice file
    // and a test can see whether it was created at all.
    QString cache() const { return dir.filePath(QStringLiteral("cache")); }

    QTemporaryDir dir;
    QString voiceFile;
    speech::Voice voice;
    FakeCommandRunner commands;
    testing::RecordingSoundPlayer sound;
    testing::ManualClock clock;
    speech::Speaker speaker { commands, sound, clock, {}, QString() };
    QHash<QString, QString> readings; // input -> what the engine reads it as
    QObject screen;
};

} // namespace

class TestSpeaker : public QObject
{
    Q_OBJECT
private slots:
    void withoutAVoiceNothingHappens();
    void madeBesideTheProgramAndKept();
    void theTextIsDataNeverAnArgument();
    void askedAgainWhileBeingMadeItIsMadeOnce();
    void aFewProcessesAtATime();
    void aCachedSentencePlaysAtOnce();
    void aSentenceAskedEarlyPlaysWhenReady();
    void theLaterRequestWins();
    void nothingIsSaidForAScreenThatWent();
    void aMisreadTextGivesWayToItsKana_data();
    void aMisreadTextGivesWayToItsKana();
    void failureDisablesOnlyThatSentence_data();
    void failureDisablesOnlyThatSentence();
    void speechWaitsForASoundEffect();
    void aSoundEffectStopsSpeech();
    void findsEachPartOfTheVoice_data();
    void findsEachPartOfTheVoice();
};

void TestSpeaker::withoutAVoiceNothingHappens()
{
    Rig rig;
    // Takes away the voice that the Rig had set up.
    rig.speaker.configure({}, rig.cache());
    QVERIFY(!rig.speaker.available());
    rig.speaker.prepare({ kRain });
    rig.speaker.say(kRain, &rig.screen);
    QCOMPARE(rig.speaker.state(kRain), State::Unavailable);
    QVERIFY(rig.commands.commands.isEmpty());
    QVERIFY(rig.sound.played.isEmpty());
    // Without a voice not even the cache folder is made.
    QVERIFY(!QFile::exists(rig.cache()));
}

void TestSpeaker::madeBesideTheProgramAndKept()
{
    Rig rig;
    QSignalSpy changed(&rig.speaker, &ui::Speech::stateChanged);
    rig.speaker.prepare({ kRain });
    QCOMPARE(rig.speaker.state(kRain), State::Waiting);
    QCOMPARE(rig.commands.finishAll(), 1);
    QCOMPARE(rig.speaker.state(kRain), State::Ready);
    // One signal for the whole making, although the sentence went from Waiting to Ready.
    QCOMPARE(changed.count(), 1);
    QVERIFY(rig.sound.played.isEmpty()); // made, not said
    // Only the made sound is left in the cache, under its name.
    QCOMPARE(QDir(rig.cache()).entryList(QDir::Files),
        QStringList { QFileInfo(rig.speaker.cachedFile(kRain)).fileName() });
    // Another run of the program finds it made.
    testing::FakeCommandRunner others;
    // A second speaker with the same voice and cache but a runner of its own. It knows the
    // sentence only from the file, and the runner shows that no command was given.
    speech::Speaker again(others, rig.sound, rig.clock, rig.voice, rig.cache());
    QCOMPARE(again.state(kRain), State::Ready);
    again.prepare({ kRain });
    QVERIFY(others.commands.isEmpty());
    // A changed voice makes it anew.
    QFile file(rig.voiceFile);
    // The path of the voice stays the same and only the file behind it changes, so a cached sound
    // has to belong to the voice file as it is and not just to its name.
    QVERIFY(file.open(QIODevice::Append));
    file.write(" changed");
    file.close();
    speech::Speaker changedVoice(others, rig.sound, rig.clock, rig.voice, rig.cache());
    // Nothing was asked of this speaker yet: Waiting also covers a sentence that has no sound and
    // has not been started.
    QCOMPARE(changedVoice.state(kRain), State::Waiting);
}

void TestSpeaker::theTextIsDataNeverAnArgument()
{
    Rig rig;
    // A text that a shell would act on. It has to reach the engine as plain input.
    const ui::Utterance odd { QStringLiteral("$(rm -rf ~);`x` \"a\""), QStringLiteral("あ") };
    rig.speaker.prepare({ odd });
    QCOMPARE(rig.commands.commands.size(), 1);
    const ui::Command& command = rig.commands.commands.first();
    QCOMPARE(command.program, rig.voice.command);
    QCOMPARE(command.input, QByteArray("$(rm-rf~);`x`\"a\"\n")); // spaces removed
    // Four options with one value each, -x, -m, -ow and -ot, which leaves no place for the text.
    QCOMPARE(command.arguments.size(), 8);
    QCOMPARE(command.arguments.mid(0, 4),
        QStringList({ "-x", rig.voice.dictionary, "-m", rig.voice.voiceFile }));
    // No argument carries any part of the text (the temporary folder's random name may hold
    // any letters, so the marks of the text are looked for, not its letters).
    for (const QString& argument : command.arguments)
        for (const char* part : { "$(", "rm -rf", "rm-rf", "`x`", "\"a\"" })
            QVERIFY2(!argument.contains(QLatin1String(part)), qPrintable(argument));
    // The slash is part of the comparison, so that a neighbouring folder whose name merely begins
    // like the cache does not pass.
    QVERIFY(FakeCommandRunner::argument(command, "-ow").startsWith(rig.cache() + u'/'));
    QVERIFY(FakeCommandRunner::argument(command, "-ot").startsWith(rig.cache() + u'/'));
}

void TestSpeaker::askedAgainWhileBeingMadeItIsMadeOnce()
{
    Rig rig;
    // One kana differs from あめがふる, so the first try counts as misread and a second one with the
    // kana follows. That gives a moment between two tries in which to ask again.
    rig.readings.insert(kRain.text, QStringLiteral("あめがぶる")); // its kana are tried too
    rig.speaker.prepare({ kRain });
    rig.speaker.prepare({ kRain });
    rig.speaker.say(kRain, &rig.screen);
    // Two prepares and a say, yet a single command.
    QCOMPARE(rig.commands.waiting(), 1);
    QVERIFY(rig.commands.finishOne());
    // Asked once more while the second try is under way, which must not start another.
    rig.speaker.prepare({ kRain });
    QCOMPARE(rig.commands.finishAll(), 1);
    // The kanji and the kana, one try each.
    QCOMPARE(rig.commands.commands.size(), 2);
    QCOMPARE(rig.speaker.state(kRain), State::Ready);
    QCOMPARE(rig.sound.played, QStringList { rig.speaker.cachedFile(kRain) });
}

void TestSpeaker::aFewProcessesAtATime()
{
    Rig rig;
    QList<ui::Utterance> ten;
    for (int i = 0; i < 10; ++i) {
        // Steps of two from あ pass over the small and the unvoiced kana and give ten different
        // ones: あいうえお, then がぎぐげご. Each text is its own reading, so one command is enough for
        // each.
        const QString kana = QString(QChar(u'あ' + 2 * i)) + QStringLiteral("め");
        ten << ui::Utterance { kana, kana };
    }
    rig.speaker.prepare(ten);
    // Ten were asked for, but no more than two run at a time; the others wait in the speaker.
    QCOMPARE(rig.commands.waiting(), 2);
    QCOMPARE(rig.speaker.running(), 2);
    // In the order asked for.
    QCOMPARE(inputOf(rig.commands.commands[0]), ten[0].text);
    QCOMPARE(inputOf(rig.commands.commands[1]), ten[1].text);
    // One asked for now goes before the others that wait.
    rig.speaker.say(ten[9], &rig.screen);
    // The end of one command frees a place. ten[9] takes it, ahead of ten[2], which was asked for
    // earlier but only to be prepared.
    QVERIFY(rig.commands.finishOne());
    QCOMPARE(inputOf(rig.commands.commands[2]), ten[9].text);
    // One of the ten ended above. The count of nine includes the commands that start only as
    // others end.
    QCOMPARE(rig.commands.finishAll(), 9);
    QCOMPARE(rig.commands.commands.size(), 10);
    for (const ui::Utterance& u : ten)
        QCOMPARE(rig.speaker.state(u), State::Ready);
    // The other nine were prepared and not asked to be said, so they stay silent.
    QCOMPARE(rig.sound.played, QStringList { rig.speaker.cachedFile(ten[9]) });
}

void TestSpeaker::aCachedSentencePlaysAtOnce()
{
    Rig rig;
    rig.speaker.prepare({ kRain });
    rig.commands.finishAll();
    rig.speaker.say(kRain, &rig.screen);
    QCOMPARE(rig.sound.played, QStringList { rig.speaker.cachedFile(kRain) });
    QCOMPARE(rig.commands.commands.size(), 1); // not made again
}

void TestSpeaker::aSentenceAskedEarlyPlaysWhenReady()
{
    Rig rig;
    rig.speaker.say(kRain, &rig.screen);
    // say() on a sentence without a sound starts its making and remembers the request; the playing
    // follows when the sound is ready.
    QVERIFY(rig.sound.played.isEmpty());
    rig.commands.finishAll();
    QCOMPARE(rig.sound.played, QStringList { rig.speaker.cachedFile(kRain) });
}

void TestSpeaker::theLaterRequestWins()
{
    Rig rig;
    rig.speaker.prepare({ kRain, kMountain });
    rig.speaker.say(kRain, &rig.screen);
    rig.speaker.say(kMountain, &rig.screen);
    // Both sounds are made, but the request for kRain was replaced by the one for kMountain before
    // either was ready, so only the latter is heard.
    rig.commands.finishAll();
    QCOMPARE(rig.sound.played, QStringList { rig.speaker.cachedFile(kMountain) });
    // A new one stops the one that sounds.
    rig.speaker.say(kRain, &rig.screen);
    // The clock has not moved since kMountain began, so it still counts as sounding and is stopped
    // first.
    QCOMPARE(rig.sound.stopped, QStringList { rig.speaker.cachedFile(kMountain) });
    QCOMPARE(rig.sound.played.last(), rig.speaker.cachedFile(kRain));
    rig.speaker.stop();
    QCOMPARE(rig.sound.stopped.last(), rig.speaker.cachedFile(kRain));
}

void TestSpeaker::nothingIsSaidForAScreenThatWent()
{
    Rig rig;
    {
        QObject screen;
        // The screen is destroyed at the end of this block, while the command is still waiting.
        rig.speaker.say(kRain, &screen);
    }
    rig.commands.finishAll();
    // The sound is made and kept all the same; only the playing depended on the screen.
    QCOMPARE(rig.speaker.state(kRain), State::Ready);
    QVERIFY(rig.sound.played.isEmpty());
}

void TestSpeaker::aMisreadTextGivesWayToItsKana_data()
{
    QTest::addColumn<QStringList>("misread"); // the inputs the engine reads wrongly
    QTest::addColumn<QStringList>("inputs"); // what it is given, in order
    QTest::addColumn<int>("keptFrom"); // whose sound is kept (index into inputs)
    QTest::newRow("read right at once") << QStringList {} << QStringList { "雨がふる" } << 0;
    // The texts are tried in a fixed order, kanji, hiragana and katakana, until one is read right.
    // The sound of that one is kept.
    QTest::newRow("kanji misread")
        << QStringList { "雨がふる" } << QStringList { "雨がふる", "あめがふる" } << 1;
    QTest::newRow("hiragana misread too")
        << QStringList { "雨がふる", "あめがふる" }
        << QStringList { "雨がふる", "あめがふる", "アメガフル" } << 2;
    // A misread sentence is still better said than not: the state is Ready and the sound comes
    // from the first try.
    QTest::newRow("all misread: the kanji's sound")
        << QStringList { "雨がふる", "あめがふる", "アメガフル" }
        << QStringList { "雨がふる", "あめがふる", "アメガフル" } << 0;
}

void TestSpeaker::aMisreadTextGivesWayToItsKana()
{
    QFETCH(QStringList, misread);
    QFETCH(QStringList, inputs);
    QFETCH(int, keptFrom);
    Rig rig;
    // Replaces the right reading that the Rig had entered for the kanji, and adds a wrong one for
    // the kana.
    for (const QString& text : misread)
        rig.readings.insert(text, QStringLiteral("あめがぶる"));
    // Each try writes a sound of its own length, to tell which is kept.
    int tries = 0;
    // A copy of the Rig's engine, since respond itself is replaced next and the new one calls the
    // old.
    auto engine = rig.commands.respond;
    rig.commands.respond = [&](const ui::Command& command) {
        const ui::CommandResult result = engine(command);
        QFile wav(FakeCommandRunner::argument(command, "-ow"));
        // Opening the file for writing empties it, so the tone that the inner engine wrote is
        // gone. The tries last 1000, 1100 and 1200 ms in turn.
        wav.open(QIODevice::WriteOnly);
        wav.write(testing::toneWave(1000 + 100 * tries++));
        return result;
    };
    rig.speaker.prepare({ kRain });
    rig.commands.finishAll();
    QStringList given;
    for (const ui::Command& command : std::as_const(rig.commands.commands))
        given << inputOf(command);
    QCOMPARE(given, inputs);
    QCOMPARE(rig.speaker.state(kRain), State::Ready);
    // With keptFrom 1, for example, the kept file has to be the tone of 1100 ms, that of the
    // second try.
    QCOMPARE(testing::fileBytes(rig.speaker.cachedFile(kRain)),
        testing::toneWave(1000 + 100 * keptFrom));
    // The sounds of the other tries and all traces are removed.
    QCOMPARE(QDir(rig.cache()).entryList(QDir::Files).size(), 1);
}

void TestSpeaker::failureDisablesOnlyThatSentence_data()
{
    // The number picks the branch of the switch in the test below.
    QTest::addColumn<int>("how");
    QTest::newRow("cannot start") << 0;
    QTest::newRow("exit status") << 1;
    QTest::newRow("silence") << 2;
    QTest::newRow("no file") << 3;
}

void TestSpeaker::failureDisablesOnlyThatSentence()
{
    QFETCH(int, how);
    Rig rig;
    auto engine = rig.commands.respond;
    rig.commands.respond = [&](const ui::Command& command) -> ui::CommandResult {
        // Only kMountain gets the working engine. The kana that are tried for kRain fail in the
        // same way as its kanji, so no text of it can succeed.
        if (inputOf(command) == kMountain.text)
            return engine(command);
        switch (how) {
        case 0:
            return {};
        case 1:
            return { true, false, false, 1, {}, "no dictionary" };
        case 2: {
            const ui::CommandResult result = engine(command);
            QFile wav(FakeCommandRunner::argument(command, "-ow"));
            wav.open(QIODevice::WriteOnly);
            // A tone without any loudness. The trace is right in this case, so the silence alone
            // makes it fail.
            wav.write(testing::toneWave(1000, 0));
            return result;
        }
        default:
            // The command reports success but has written neither a sound nor a trace.
            return { true, false, false, 0, {}, {} };
        }
    };
    QSignalSpy changed(&rig.speaker, &ui::Speech::stateChanged);
    // One line in the log, for the sentence that fails, once all its texts were tried.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^mojipiyo: speech: 「雨がふる」 cannot be said: .+")));
    rig.speaker.say(kRain, &rig.screen);
    rig.speaker.prepare({ kMountain });
    rig.commands.finishAll();
    QCOMPARE(rig.speaker.state(kRain), State::Failed);
    QCOMPARE(rig.speaker.state(kMountain), State::Ready);
    // One signal for the sentence that failed and one for the sentence that was made.
    QCOMPARE(changed.count(), 2);
    QVERIFY(rig.sound.played.isEmpty());
    rig.speaker.say(kRain, &rig.screen); // never tried again in the run
    // The failure is remembered: asking again gives no new command.
    QCOMPARE(rig.commands.waiting(), 0);
    QVERIFY(rig.sound.played.isEmpty());
    // The failed tries leave nothing in the cache, not even the silent sound.
    QCOMPARE(QDir(rig.cache()).entryList(QDir::Files),
        QStringList { QFileInfo(rig.speaker.cachedFile(kMountain)).fileName() });
}

void TestSpeaker::speechWaitsForASoundEffect()
{
    Rig rig;
    const QString seikai = rig.dir.filePath(QStringLiteral("seikai.wav"));
    QFile file(seikai);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testing::toneWave(700));
    file.close();
    rig.speaker.prepare({ kRain });
    rig.commands.finishAll();
    // The effect is played through the speaker's own effects(), which is how the speaker knows
    // that something is sounding.
    rig.speaker.effects().play(seikai);
    rig.speaker.say(kRain, &rig.screen);
    QCOMPARE(rig.sound.played, QStringList { seikai });
    // The effect's end, as long as its file says.
    QCOMPARE(rig.clock.waits.first().ms, 700);
    // Moves the clock to the end of the effect, and the sentence that was waiting starts.
    rig.clock.advance();
    QCOMPARE(rig.sound.played, QStringList({ seikai, rig.speaker.cachedFile(kRain) }));
    // The effect was heard to its end; speech does not cut it off.
    QVERIFY(rig.sound.stopped.isEmpty());
}

void TestSpeaker::aSoundEffectStopsSpeech()
{
    Rig rig;
    rig.speaker.prepare({ kRain });
    rig.commands.finishAll();
    rig.speaker.say(kRain, &rig.screen);
    const QString matigai = rig.dir.filePath(QStringLiteral("matigai.wav"));
    rig.speaker.effects().play(matigai); // missing: no length, nothing to wait for
    // The other way round there is no waiting: an effect stops the sentence at once and plays.
    QCOMPARE(rig.sound.stopped, QStringList { rig.speaker.cachedFile(kRain) });
    QCOMPARE(rig.sound.played, QStringList({ rig.speaker.cachedFile(kRain), matigai }));
    // Once the speech has ended, an effect stops nothing.
    rig.speaker.say(kRain, &rig.screen);
    // Lets the length of the sentence pass, after which it no longer counts as sounding and the
    // number of stops stays at 1.
    rig.clock.advance();
    rig.speaker.effects().play(matigai);
    QCOMPARE(rig.sound.stopped.size(), 1);
}

void TestSpeaker::findsEachPartOfTheVoice_data()
{
    QTest::addColumn<bool>("command");
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<bool>("voice");
    QTest::newRow("all three") << true << true << true;
    QTest::newRow("no command") << false << true << true;
    QTest::newRow("no dictionary") << true << false << true;
    QTest::newRow("no voice") << true << true << false;
}

void TestSpeaker::findsEachPartOfTheVoice()
{
    QFETCH(bool, command);
    QFETCH(bool, dictionary);
    QFETCH(bool, voice);
    QTemporaryDir dir;
    // Both folders exist in every row, so a part counts as found by the file inside and not by its
    // folder.
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    QDir(dir.path()).mkpath(QStringLiteral("dic"));
    auto put = [&](const QString& name, QFileDevice::Permissions permissions) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // The permissions matter for the command, which has to be executable; the other two files
        // need only be readable.
        file.setPermissions(permissions);
    };
    if (command)
        put(QStringLiteral("bin/open_jtalk"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The dictionary is a folder, recognised by the sys.dic in it.
    if (dictionary)
        put(QStringLiteral("dic/sys.dic"), QFileDevice::ReadOwner);
    if (voice)
        put(QStringLiteral("m.htsvoice"), QFileDevice::ReadOwner);
    // Each part has a list of places to look in. The first dictionary folder does not exist and
    // has to be passed over for the second.
    const speech::Voice found = speech::findVoice({ dir.filePath(QStringLiteral("bin")) },
        { dir.filePath(QStringLiteral("nothing")), dir.filePath(QStringLiteral("dic")) },
        { dir.filePath(QStringLiteral("m.htsvoice")) });
    QCOMPARE(!found.command.isEmpty(), command);
    QCOMPARE(!found.dictionary.isEmpty(), dictionary);
    QCOMPARE(!found.voiceFile.isEmpty(), voice);
    // The parts are reported one by one, but the voice is complete only with all three.
    QCOMPARE(found.complete(), command && dictionary && voice);
}

MOJIPIYO_TEST_MAIN(TestSpeaker)
#include "tst_speaker.moc"
