// Synthesises the two sounds of the quizzes as 16-bit mono PCM WAV files:
//
//     makesounds <folder>      (the repository's data/shipped)
//
// seikai.wav  (a right answer): a bright rising chime of three notes, C6 E6 G6.
// matigai.wav (a wrong answer): two soft, low notes falling a third, G4 then E4, with a slow
//             attack and no harsh overtones, so a child hears "not quite" and nothing alarming.
// Both are well under a second, start and end at silence (no clicks), and come out the same
// byte for byte every time.

#include "logic/textfile/writer.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Partial {
    double ratio; // of the note's frequency
    double amplitude; // relative to the fundamental
    double decay; // per second, exponential
};

struct Note {
    double frequency;
    double start; // seconds
    double length; // seconds, including the fade at its end
    double attack; // seconds of rising level at its start
    std::vector<Partial> partials;
};

std::vector<double> render(const std::vector<Note>& notes, double seconds)
{
    std::vector<double> samples(std::size_t(seconds * kRate), 0.0);
    for (const Note& note : notes) {
        const auto first = std::size_t(note.start * kRate);
        const auto count = std::size_t(note.length * kRate);
        const double fade = 0.03; // seconds of fade at the end of every note
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            double envelope = std::min(1.0, t / note.attack);
            envelope *= std::min(1.0, (note.length - t) / fade);
            double value = 0.0;
            for (const Partial& p : note.partials)
                value += p.amplitude * std::exp(-p.decay * t)
                    * std::sin(2.0 * kPi * note.frequency * p.ratio * t);
            samples[first + i] += envelope * value;
        }
    }
    return samples;
}

// Scales to `peak` of full scale and makes a WAV file.
QByteArray wav(const std::vector<double>& samples, double peak)
{
    double highest = 0.0;
    for (double s : samples)
        highest = std::max(highest, std::abs(s));
    const double scale = highest > 0.0 ? peak * 32767.0 / highest : 0.0;

    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (double s : samples) {
        const auto value = std::int16_t(std::lround(s * scale));
        char bytes[2];
        qToLittleEndian(value, bytes);
        data.append(bytes, 2);
    }

    auto u32 = [](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto u16 = [](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    const std::uint16_t channels = 1;
    const std::uint16_t bits = 16;
    QByteArray file;
    file += "RIFF" + u32(std::uint32_t(36 + data.size())) + "WAVE";
    file += "fmt " + u32(16) + u16(1) + u16(channels) + u32(kRate)
        + u32(kRate * channels * bits / 8) + u16(channels * bits / 8) + u16(bits);
    file += "data" + u32(std::uint32_t(data.size())) + data;
    return file;
}

std::vector<double> chime()
{
    // A bell-like note: the fundamental rings longest, the bright overtones die away fast.
    auto bell = [](double frequency, double start, double length) {
        return Note { frequency, start, length, 0.004,
            { { 1.0, 1.0, 5.0 }, { 2.0, 0.45, 9.0 }, { 3.0, 0.18, 14.0 }, { 4.2, 0.08, 20.0 } } };
    };
    return render(
        { bell(1046.50, 0.00, 0.45), bell(1318.51, 0.09, 0.45), bell(1567.98, 0.18, 0.52) }, 0.70);
}

std::vector<double> softTone()
{
    auto soft = [](double frequency, double start, double length) {
        return Note { frequency, start, length, 0.04, { { 1.0, 1.0, 3.5 }, { 2.0, 0.12, 6.0 } } };
    };
    return render({ soft(392.00, 0.00, 0.30), soft(329.63, 0.26, 0.42) }, 0.68);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        QByteArray bytes;
    } sounds[] = {
        { "seikai.wav", wav(chime(), 0.70) },
        { "matigai.wav", wav(softTone(), 0.45) },
    };
    for (const auto& sound : sounds) {
        const QString path = folder.filePath(QString::fromLatin1(sound.name));
        const auto result = textfile::writeAtomically(path, sound.bytes);
        if (!result.ok()) {
            std::fprintf(
                stderr, "%s: not written: %s\n", qPrintable(path), qPrintable(result.detail));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
