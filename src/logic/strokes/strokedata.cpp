/*
 * Turns a JSON file of stroke lists into a hash from character to strokes, on another thread if
 * wanted. load checks the opened file and hands its bytes to parse, which keeps the entries that
 * readStrokes accepts. StrokeDataReading runs a reading on a detached thread, which leaves its
 * result in a block shared under a mutex; data moves it out once and from then on answers without
 * the lock. Its own members have no lock, so data must be called from one thread at a time.
 */
#include "logic/strokes/strokedata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace strokes
{

namespace
{

bool onGrid(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 255;
}

std::optional<Model> readStrokes(const QJsonValue& value, int count)
{
    if (!value.isArray() || value.toArray().size() != count)
        return std::nullopt;
    Model model;
    model.reserve(count);
    for (const QJsonValue& stroke : value.toArray()) {
        // A value that is not an array becomes an empty one here, so the size test refuses it
        // before any index is used.
        const QJsonArray n = stroke.toArray();
        if (n.size() != 4 || !onGrid(n[0]) || !onGrid(n[1]) || !onGrid(n[2]) || !onGrid(n[3]))
            return std::nullopt;
        model.append({ QPointF(n[0].toDouble(), n[1].toDouble()),
            QPointF(n[2].toDouble(), n[3].toDouble()) });
    }
    return model;
}

} // namespace

std::optional<StrokeData> StrokeData::load(const QString& path)
{
    // Without blocking: opening a named pipe for reading would wait for a writer for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {
    };
    // The open descriptor is examined, not the path, so the file that passes is the very one read
    // below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxStrokeFileBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // The limit is given again because the file may have grown since its size was looked at.
    const QByteArray bytes = file.read(kMaxStrokeFileBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(bytes);
}

struct StrokeDataReading::Shared {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<StrokeData> data;
};

StrokeDataReading::StrokeDataReading(const QString& path)
    : StrokeDataReading([path] { return StrokeData::load(path); })
{
}

StrokeDataReading::StrokeDataReading(std::function<std::optional<StrokeData>()> read)
    : shared_(std::make_shared<Shared>())
{
    // Detached: the thread holds the shared state, so neither this object going away nor
    // the program's end waits for a reading that does not finish.
    std::thread([shared = shared_, read = std::move(read)] {
        // Runs before the lock is taken; otherwise data would hang on the mutex for the whole
        // reading, whatever its time limit.
        std::optional<StrokeData> data = read();
        const std::lock_guard lock(shared->mutex);
        shared->data = std::move(data);
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
}

StrokeDataReading::~StrokeDataReading() = default;

const StrokeData* StrokeDataReading::data(int waitMs)
{
    if (!taken_) {
        std::unique_lock lock(shared_->mutex);
        // Even with a wait of 0 the condition is tested, so a reading that finishes late is still
        // picked up by a later call.
        const int wait = waitedOut_ ? 0 : waitMs;
        if (shared_->done.wait_for(
                lock, std::chrono::milliseconds(wait), [this] { return shared_->finished; })) {
            data_ = std::move(shared_->data);
            // Set for a failed reading too: data_ is then empty and later calls return null at
            // once.
            taken_ = true;
        } else {
            waitedOut_ = true;
        }
    }
    return data_ ? &*data_ : nullptr;
}

std::optional<StrokeData> StrokeData::parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    StrokeData data;
    const QJsonObject byCount = document.object();
    for (auto group = byCount.begin(); group != byCount.end(); ++group) {
        bool number = false;
        const int count = group.key().toInt(&number);
        if (!number || count < 1 || !group.value().isObject())
            continue;
        const QJsonObject characters = group.value().toObject();
        for (auto entry = characters.begin(); entry != characters.end(); ++entry) {
            const QString character = entry.key();
            // Counted in code points, so a surrogate pair passes as one character although it is
            // two QChars long.
            if (character.toUcs4().size() != 1)
                continue;
            // Under the key "3" a list of two strokes is dropped. A character accepted under two
            // counts keeps the strokes of the group visited last.
            if (auto model = readStrokes(entry.value(), count))
                data.characters_.insert(character, *model);
        }
    }
    return data;
}

std::optional<Model> StrokeData::strokesOf(const QString& character) const
{
    const auto found = characters_.constFind(character);
    if (found == characters_.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace strokes
