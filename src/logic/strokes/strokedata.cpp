#include "logic/strokes/strokedata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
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
            if (character.toUcs4().size() != 1)
                continue;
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
