#include "textfile/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace textfile {

namespace {

const char* const kCodec = "windows-31j";

QString toWindowsForms(QString text)
{
    static const std::pair<char16_t, char16_t> map[] = {
        {u'\u301C', u'\uFF5E'}, {u'\u2212', u'\uFF0D'}, {u'\u2016', u'\u2225'},
        {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
    };
    for (auto [from, to] : map)
        text.replace(QChar(from), QChar(to));
    return text;
}

} // namespace

std::optional<QByteArray> encode(const QString& text)
{
    QStringEncoder encoder(kCodec);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(toWindowsForms(text));
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodec);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0xFFFD)) || text.contains(QChar(0x1A)))
        return std::nullopt;
    return text;
}

bool representable(const QString& text)
{
    return encode(text).has_value();
}

QString firstUnrepresentable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QString one = text.mid(i, len);
        if (!representable(one))
            return one;
        i += len - 1;
    }
    return QString();
}

} // namespace textfile
