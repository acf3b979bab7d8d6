// The real sound player behind ui::SoundPlayer (QSoundEffect) with real files: a WAV made here
// starts and play() comes back while it sounds; a missing or broken file neither hangs nor
// throws, and the player goes on playing afterwards.
#include "testfiles.h"
#include "testmain.h"

#include "ui/qtsound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace
{

// A mono 16-bit PCM WAV file of a 440 Hz tone lasting `seconds` at 22050 samples a second.
QByteArray toneWav(double seconds)
{
    const quint32 rate = 22050;
    const quint32 samples = quint32(seconds * rate);
    QByteArray data;
    for (quint32 i = 0; i < samples; ++i) {
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * double(i) / rate));
        const auto little = qToLittleEndian(value);
        data.append(reinterpret_cast<const char*>(&little), 2);
    }
    QByteArray wav;
    auto add32 = [&wav](quint32 v) {
        const auto little = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&little), 4);
    };
    auto add16 = [&wav](quint16 v) {
        const auto little = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&little), 2);
    };
    wav.append("RIFF");
    add32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    add32(16);
    add16(1); // PCM
    add16(1); // mono
    add32(rate);
    add32(rate * 2); // bytes a second
    add16(2); // bytes a sample
    add16(16); // bits a sample
    wav.append("data");
    add32(quint32(data.size()));
    return wav + data;
}

} // namespace

class TestQtSound : public QObject
{
    Q_OBJECT
private slots:
    void aWavPlaysWithoutWaiting();
    void badFilesNeitherHangNorThrow_data();
    void badFilesNeitherHangNorThrow();
    void stopEndsOnlyThatSound();

private:
    QTemporaryDir dir_;
};

void TestQtSound::aWavPlaysWithoutWaiting()
{
    const QString path = dir_.filePath(QStringLiteral("seikai.wav"));
    testing::putBytes(path, toneWav(3.0));
    ui::QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.play(path);
    // Comes back while the three-second sound still plays (wherever the audio goes).
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(100);
    // Played again at once (it replaces itself), and the file is left as it was.
    player.play(path);
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(testing::fileBytes(path), toneWav(3.0));
}

void TestQtSound::stopEndsOnlyThatSound()
{
    const QString sentence = dir_.filePath(QStringLiteral("sentence.wav"));
    const QString effect = dir_.filePath(QStringLiteral("matigai.wav"));
    testing::putBytes(sentence, toneWav(3.0));
    testing::putBytes(effect, toneWav(3.0));
    ui::QtSoundPlayer player;
    player.stop(sentence); // before anything plays: nothing happens
    player.play(sentence);
    player.play(effect);
    // The plug-in's sounds, found by their files' names.
    auto playing = [](const QString& path) {
        QObject* sound = qApp->findChild<QObject*>(QFileInfo(path).absoluteFilePath());
        return sound && sound->property("playing").toBool();
    };
    QTRY_VERIFY(playing(sentence));
    QTRY_VERIFY(playing(effect));
    player.stop(sentence);
    QTRY_VERIFY(!playing(sentence));
    QVERIFY(playing(effect));
    player.stop(effect);
    QTRY_VERIFY(!playing(effect));
}

void TestQtSound::badFilesNeitherHangNorThrow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::newRow("missing") << QStringLiteral("matigai.wav") << QByteArray();
    QTest::newRow("not a wav") << QStringLiteral("broken.wav")
                               << QByteArray("RIFF\x04\0\0\0junkjunkjunk", 20);
    QTest::newRow("a folder") << QStringLiteral("folder.wav") << QByteArray("<folder>");
}

void TestQtSound::badFilesNeitherHangNorThrow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(name);
    if (bytes == "<folder>")
        QVERIFY(QDir(dir_.path()).mkpath(name));
    else if (!bytes.isEmpty())
        testing::putBytes(path, bytes);
    const QString good = dir_.filePath(QStringLiteral("good.wav"));
    testing::putBytes(good, toneWav(0.2));

    ui::QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    try {
        player.play(path);
        QTest::qWait(200); // a broken file is found out while it loads
        player.play(path);
        player.play(good); // the player still works after it
        QTest::qWait(100);
    } catch (...) {
        QFAIL("playing a bad file threw");
    }
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

MOJIPIYO_TEST_MAIN(TestQtSound)
#include "tst_qtsound.moc"
