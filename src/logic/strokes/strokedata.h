#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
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
    // Reads a file; nothing when it is missing or is not such a JSON object.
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

// Where Debian's python3-kanjidraw package puts its stroke data.
inline const QString kKanjidrawData
    = QStringLiteral("/usr/lib/python3/dist-packages/kanjidraw/data.json");

} // namespace strokes
