/*
 * Walks the chunks of a WAV file to find its format and samples, and measures whether the samples
 * can be heard. waveInfo does the parsing for both waveInfoOf, which hands it the start of a file,
 * and audibleWave, which needs all the bytes. Since waveInfo may see only a beginning, it accepts
 * samples that are announced but absent; audibleWave checks that they are there.
 */
#include "logic/speech/wave.h"

#include <QFile>
#include <cstdlib>

namespace speech
{

namespace
{

// The little-endian number of `width` bytes at `at`, byte by byte (callers check the bounds).
quint32 little(const QByteArray& bytes, qint64 at, int width)
{
    quint32 value = 0;
    // Goes from the highest byte down: 44 AC 00 00 (hex) becomes 0x0000AC44, which is 44100.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

quint32 u32(const QByteArray& bytes, qint64 at)
{
    return little(bytes, at, 4);
}

quint16 u16(const QByteArray& bytes, qint64 at)
{
    return quint16(little(bytes, at, 2));
}

} // namespace

int WaveInfo::durationMs() const
{
    // Widened before multiplying so that large header values do not overflow an int. 16-bit mono
    // at 48000 Hz gives 96000 bytes a second, so 9600 bytes last 100 ms.
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? int(dataBytes * 1000 / bytesPerSecond) : 0;
}

std::optional<WaveInfo> waveInfo(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = u32(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            // The format fields lie in the first 16 bytes of the body, so this one check covers
            // the reads below.
            if (size < 16 || body + 16 > bytes.size() || u16(bytes, body) != 1)
                return std::nullopt; // not PCM
            info.channels = u16(bytes, body + 2);
            info.sampleRate = int(u32(bytes, body + 4));
            info.bitsPerSample = u16(bytes, body + 14);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            info.dataOffset = body;
            info.dataBytes = size;
            return info;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveInfo> waveInfoOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A data chunk whose header lies beyond these bytes is not found, and the result is empty.
    return waveInfo(file.read(4096));
}

bool audibleWave(const QByteArray& bytes)
{
    const auto info = waveInfo(bytes);
    if (!info || info->bitsPerSample != 16 || info->dataOffset + info->dataBytes > bytes.size()
        || info->durationMs() < 100)
        return false;
    int loudest = 0;
    // Steps through the samples of all channels alike. Widening to int lets abs() take -32768, and
    // the threshold below comes to 1092.
    for (qint64 at = info->dataOffset; at + 2 <= info->dataOffset + info->dataBytes; at += 2)
        loudest = std::max(loudest, std::abs(int(qint16(u16(bytes, at)))));
    return loudest >= 32768 / 30;
}

} // namespace speech
