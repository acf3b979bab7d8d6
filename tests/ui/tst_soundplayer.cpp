/*
 * Checks when ui::QtSoundPlayer brings in its sound plug-in, watched through loaded(). Paths with
 * no file behind them leave it out, prepare() with the shipped wav brings it in at once, and
 * prepareAfterFirstPaint() holds it back until a window has painted.
 */
#include "testmain.h"

#include "ui/qtsound.h"

#include <QWidget>

namespace
{

const QString kWav = QStringLiteral(MOJIPIYO_DATA_DIR "/shipped/seikai.wav");

} // namespace

// The real sound player: Qt Multimedia comes in through the sound plug-in only when needed.
class TestSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void opensThePluginOnlyForASoundThatExists();
    void opensThePluginInTheBackgroundAfterTheFirstPaint();
    void withoutThePluginEverySoundIsTheAlert();
};

void TestSoundPlayer::opensThePluginOnlyForASoundThatExists()
{
    ui::QtSoundPlayer player;
    QVERIFY(!player.loaded());
    player.play(QStringLiteral("/nonexistent/seikai.wav"));
    player.prepare({ QStringLiteral("/nonexistent/matigai.wav") });
    QVERIFY(!player.loaded());
    player.prepare({ kWav });
    QVERIFY(player.loaded());
    player.play(kWav);
    QVERIFY(player.loaded());
}

void TestSoundPlayer::opensThePluginInTheBackgroundAfterTheFirstPaint()
{
    ui::QtSoundPlayer player;
    player.prepareAfterFirstPaint({ kWav });
    // Long enough for a load that hangs on a timer alone, and not on a paint, to show up.
    QTest::qWait(700);
    QVERIFY(!player.loaded()); // nothing painted yet
    QWidget window;
    window.resize(100, 100);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(player.loaded(), 10000);
    player.play(kWav);
}

void TestSoundPlayer::withoutThePluginEverySoundIsTheAlert()
{
    // The list names a folder that doesn't exist, so even a wav that does exist leaves loaded()
    // false.
    ui::QtSoundPlayer player({ QStringLiteral("/nonexistent") });
    player.prepare({ kWav });
    player.play(kWav);
    QVERIFY(!player.loaded());
}

MOJIPIYO_TEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
