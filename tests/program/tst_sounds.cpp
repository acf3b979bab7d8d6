// The two sounds that the program ships for right and wrong answers: plain PCM WAV files that
// every player reads, short enough to be over before the next question, audible, without a
// click at either end, and the one for a wrong answer kept soft.

#include "testmain.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace
{

// The fields of the format chunk and the raw sample bytes. parse fills them as it goes, so after
// an error some may still be zero; look at the error first.
struct Wave {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    QByteArray data;
};

// Walks the RIFF chunks; an empty error means the file is a well-formed WAV file.
QString parse(const QByteArray& file, Wave& wave)
{
    // The length is tested first, which keeps the read of the size at byte 4 within the file.
    if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE")
        return QStringLiteral("not a RIFF WAVE file");
    // The stated size leaves out the first 8 bytes, the tag and the size itself: a file of 1044
    // bytes must say 1036.
    if (qFromLittleEndian<quint32>(file.constData() + 4) != quint32(file.size() - 8))
        return QStringLiteral("RIFF size does not match the file");
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header; the loop ends there and the comparison
    // with the file size below reports them.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is touched, so the reads below stay within the file and mid
        // returns the full chunk.
        if (body + qsizetype(size) > file.size())
            return QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
        if (id == "fmt ") {
            // The reads below cover bytes 0 to 15 of the body; a longer chunk is accepted and its
            // extra bytes are ignored.
            if (size < 16)
                return QStringLiteral("format chunk too short");
            const char* p = file.constData() + body;
            wave.format = qFromLittleEndian<quint16>(p);
            wave.channels = qFromLittleEndian<quint16>(p + 2);
            wave.sampleRate = qFromLittleEndian<quint32>(p + 4);
            wave.byteRate = qFromLittleEndian<quint32>(p + 8);
            wave.blockAlign = qFromLittleEndian<quint16>(p + 12);
            wave.bits = qFromLittleEndian<quint16>(p + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return QStringLiteral("data before the format chunk");
            wave.data = file.mid(body, size);
            haveData = true;
        }
        // Chunks start at even offsets, and the padding byte is not counted in the size. A chunk
        // at 12 with 5 bytes has its body at 20, and the next one starts at 20 + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return QStringLiteral("format or data chunk missing");
    // Also true when the last chunk has an odd size and its padding byte is missing, since the
    // position then lies one past the end.
    if (at != file.size())
        return QStringLiteral("trailing bytes after the last chunk");
    return {};
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT
private slots:
    void shippedSound_data();
    void shippedSound();
};

// The limit is a share of 32767: 0.9 lets samples reach 29490, 0.5 only 16383.
void TestSounds::shippedSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("loudestAllowed"); // of full scale
    QTest::newRow("right answer") << QStringLiteral("seikai.wav") << 0.9;
    QTest::newRow("wrong answer, soft") << QStringLiteral("matigai.wav") << 0.5;
}

void TestSounds::shippedSound()
{
    QFETCH(QString, name);
    QFETCH(double, loudestAllowed);
    QFile file(QStringLiteral(MOJIPIYO_DATA_DIR "/shipped/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    Wave wave;
    const QString error = parse(file.readAll(), wave);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(wave.format, quint16(1)); // PCM
    QCOMPARE(wave.bits, quint16(16));
    QVERIFY(wave.channels == 1 || wave.channels == 2);
    QVERIFY(wave.sampleRate == 22050 || wave.sampleRate == 44100 || wave.sampleRate == 48000);
    // A 16-bit sample takes 2 bytes, so a frame is 2 bytes in mono and 4 in stereo. With the
    // checks above this keeps the divisors below from being zero.
    QCOMPARE(wave.blockAlign, quint16(wave.channels * 2));
    QCOMPARE(wave.byteRate, wave.sampleRate * wave.blockAlign);
    QCOMPARE(wave.data.size() % wave.blockAlign, 0);

    // For example, 44100 bytes of mono at 44100 Hz, which is 88200 bytes a second, last 0.5
    // seconds. The lower limit also guarantees that there are samples to look at.
    const double seconds = double(wave.data.size()) / wave.byteRate;
    QVERIFY2(seconds > 0.2 && seconds < 1.0, qPrintable(QString::number(seconds)));

    // Counts the samples of both channels. In stereo they alternate, so the first one belongs to
    // the left channel and the last to the right.
    const qsizetype count = wave.data.size() / 2;
    auto sample = [&](qsizetype i) {
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
        return std::abs(int(qFromLittleEndian<qint16>(wave.data.constData() + 2 * i)));
    };
    int loudest = 0;
    for (qsizetype i = 0; i < count; ++i)
        loudest = std::max(loudest, sample(i));
    QVERIFY2(loudest > 0.1 * 32767, "too quiet to hear");
    QVERIFY2(loudest <= loudestAllowed * 32767, qPrintable(QString::number(loudest)));
    // Starts and ends at silence, so neither end clicks.
    for (qsizetype i : { qsizetype(0), count - 1 })
        QVERIFY2(sample(i) < 0.01 * 32767, qPrintable(QString::number(i)));
}

MOJIPIYO_TEST_MAIN(TestSounds)
#include "tst_sounds.moc"
