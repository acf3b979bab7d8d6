#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace strokes
{

// One stroke of a model character: where the brush starts and where it leaves the paper, on
// a grid of 0 to 255 across and down (y downwards).
struct ModelStroke {
    QPointF start;
    QPointF end;
    friend bool operator==(const ModelStroke&, const ModelStroke&) = default;
};
using Model = QList<ModelStroke>;

// The stroke data of many characters: for each, its strokes in writing order.
//
// The file is a JSON object whose keys are stroke counts ("1", "2", ...); each holds an
// object from character to a list of strokes, each stroke a list of four numbers
// [start x, start y, end x, end y]. A character whose stroke list does not have as many
// strokes as its count says, or whose numbers are not four per stroke in 0 to 255, is left
// out; the rest of the file is still used.
class StrokeData
{
public:
    // Reads a file; nothing when it is missing, is not a plain file (a named pipe, a device or
    // a folder in its place is never waited on: it is opened without blocking and looked at
    // before anything is read), is bigger than kMaxStrokeFileBytes or is not such a JSON
    // object.
    static std::optional<StrokeData> load(const QString& path);
    // The same from the file's bytes (through QJsonDocument; the quiz reads the 1.7 MB file on
    // a thread of its own while the screen loads).
    static std::optional<StrokeData> parse(const QByteArray& json);

    // The strokes of one character (a single code point), or nothing when it is not known.
    std::optional<Model> strokesOf(const QString& character) const;
    qsizetype size() const { return characters_.size(); }
    friend bool operator==(const StrokeData&, const StrokeData&) = default;

private:
    QHash<QString, Model> characters_;
};

// A stroke-data file is not read beyond this size (the usual one is 1.7 MB).
inline constexpr qint64 kMaxStrokeFileBytes = 64 * 1024 * 1024;

// The stroke data of a file read on a thread of its own, which the user-interface thread
// asks for when it needs it and never waits on for long: a file on a server that stopped
// answering costs one short wait, after which the screen goes on without the data. Going
// away never waits for the reading either.
class StrokeDataReading
{
public:
    // Starts reading `path` with StrokeData::load.
    explicit StrokeDataReading(const QString& path);
    // Starts `read` on the thread.
    explicit StrokeDataReading(std::function<std::optional<StrokeData>()> read);
    ~StrokeDataReading();
    StrokeDataReading(const StrokeDataReading&) = delete;
    StrokeDataReading& operator=(const StrokeDataReading&) = delete;

    // The data once it is read, waiting for it at most `waitMs` the first time it is asked
    // for and not at all after a wait that ran out; nothing while it is not read yet or when
    // the file could not be read.
    const StrokeData* data(int waitMs = kFirstWaitMs);

    // How long the first ask waits for a reading still under way.
    static constexpr int kFirstWaitMs = 2000;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::optional<StrokeData> data_;
    bool taken_ = false;
    bool waitedOut_ = false;
};

// Where Debian's python3-kanjidraw package puts its stroke data.
inline const QString kKanjidrawData
    = QStringLiteral("/usr/lib/python3/dist-packages/kanjidraw/data.json");

} // namespace strokes
