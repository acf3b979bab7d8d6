#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace speech
{

// What the header of a PCM WAV file says.
struct WaveInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples begin
    qint64 dataBytes = 0; // how many bytes of samples the header announces
    int durationMs() const;
};

// The header of a RIFF WAVE file of PCM samples (its "fmt " and "data" chunks); nothing when
// `bytes` (the whole file, or at least its beginning) is no such file.
std::optional<WaveInfo> waveInfo(const QByteArray& bytes);
// The header of the file at `path`, read from its first bytes.
std::optional<WaveInfo> waveInfoOf(const QString& path);

// Whether the whole file is a 16-bit PCM WAV whose samples are all there, last at least a
// tenth of a second and are not silence (the loudest reaches a thirtieth of full scale).
bool audibleWave(const QByteArray& bytes);

} // namespace speech
