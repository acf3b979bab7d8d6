#include "logic/strokes/strokedata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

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

// A reader for files of exactly the usual shape: an object of objects of lists of lists of
// plain whole numbers, keys of ASCII with no escapes but \uXXXX, \", \\ and \/, no key
// twice. It reads the 1.7 MB of the usual file many times faster than QJsonDocument and
// builds nothing it does not keep. Anything else it gives up on, and the general reading
// decides.
class PlainReader
{
public:
    explicit PlainReader(const QByteArray& json)
        : at_(json.constData())
        , end_(json.constData() + json.size())
    {
    }

    // The characters of the file, or nothing when the file is not of the usual shape.
    std::optional<QHash<QString, Model>> read()
    {
        QHash<QString, Model> characters;
        QSet<QString> groups;
        QSet<QString> seen;
        if (!take('{'))
            return std::nullopt;
        if (!take('}')) {
            do {
                QString group;
                if (!key(group) || groups.contains(group) || !take('{'))
                    return std::nullopt;
                groups.insert(group);
                bool number = false;
                const int count = group.toInt(&number);
                const bool counted = number && count >= 1;
                if (!take('}')) {
                    do {
                        QString character;
                        if (!key(character) || seen.contains(character))
                            return std::nullopt;
                        seen.insert(character);
                        std::optional<Model> model;
                        bool wellFormed = true;
                        if (!strokes(model, counted ? count : -1, wellFormed))
                            return std::nullopt;
                        if (counted && wellFormed && model && character.toUcs4().size() == 1)
                            characters.insert(character, *model);
                    } while (take(','));
                    if (!take('}'))
                        return std::nullopt;
                }
            } while (take(','));
            if (!take('}'))
                return std::nullopt;
        }
        space();
        if (at_ != end_)
            return std::nullopt;
        return characters;
    }

private:
    void space()
    {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    bool take(char c)
    {
        space();
        if (at_ < end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A key and its colon.
    bool key(QString& text)
    {
        if (!take('"'))
            return false;
        const char* plainFrom = at_;
        while (at_ < end_ && *at_ != '"') {
            // Control characters, and any byte beyond ASCII (whose UTF-8 QJsonDocument would
            // check), are left to the general reading.
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte < 0x20 || byte >= 0x80)
                return false;
            if (*at_ != '\\') {
                ++at_;
                continue;
            }
            text += QString::fromUtf8(plainFrom, at_ - plainFrom);
            if (end_ - at_ < 2)
                return false;
            const char kind = at_[1];
            if (kind == '"' || kind == '\\' || kind == '/') {
                text += QLatin1Char(kind);
                at_ += 2;
            } else if (kind == 'u' && end_ - at_ >= 6) {
                int unit = 0;
                for (int i = 2; i < 6; ++i) {
                    const int digit = hexValue(at_[i]);
                    if (digit < 0)
                        return false;
                    unit = unit * 16 + digit;
                }
                text += QChar(char16_t(unit));
                at_ += 6;
            } else {
                return false;
            }
            plainFrom = at_;
        }
        if (at_ == end_)
            return false;
        text += QString::fromUtf8(plainFrom, at_ - plainFrom);
        ++at_;
        // A surrogate escaped without its other half too.
        return text.isValidUtf16() && take(':');
    }

    // A plain whole number of at most nine digits.
    bool number(int& value)
    {
        space();
        const char* from = at_;
        value = 0;
        while (at_ < end_ && *at_ >= '0' && *at_ <= '9' && at_ - from < 9)
            value = value * 10 + (*at_++ - '0');
        if (at_ == from
            || (at_ < end_
                && (*at_ == '.' || *at_ == 'e' || *at_ == 'E' || (*at_ >= '0' && *at_ <= '9'))))
            return false;
        // "01" is not JSON.
        return !(at_ - from > 1 && *from == '0');
    }

    // A list of strokes: made into a model when it has `count` strokes of four numbers on
    // the grid (count -1: of no group that counts).
    bool strokes(std::optional<Model>& model, int count, bool& wellFormed)
    {
        if (!take('['))
            return false;
        Model read;
        if (!take(']')) {
            do {
                if (!take('['))
                    return false;
                int values[4] = {};
                int n = 0;
                if (!take(']')) {
                    do {
                        int value = 0;
                        if (!number(value))
                            return false;
                        if (n < 4)
                            values[n] = value;
                        ++n;
                    } while (take(','));
                    if (!take(']'))
                        return false;
                }
                if (n != 4 || values[0] > 255 || values[1] > 255 || values[2] > 255
                    || values[3] > 255)
                    wellFormed = false;
                else
                    read.append({ QPointF(values[0], values[1]), QPointF(values[2], values[3]) });
            } while (take(','));
            if (!take(']'))
                return false;
        }
        if (wellFormed && read.size() == count)
            model = std::move(read);
        return true;
    }

    const char* at_;
    const char* end_;
};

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
    if (auto characters = PlainReader(json).read()) {
        StrokeData data;
        data.characters_ = std::move(*characters);
        return data;
    }
    return parseAnyJson(json);
}

std::optional<StrokeData> StrokeData::parseAnyJson(const QByteArray& json)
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
