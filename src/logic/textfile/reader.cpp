/*
 * Loads a file of limited size, decodes it from code page 932 and cuts it into items read one
 * after another. FieldReader keeps the text and a position; next takes one item and its delimiter,
 * and the typed reads convert what it returns. A line end separates items just as a comma does, so
 * callers must know the order of the fields. A refused integer or truth value puts the position
 * back, while readText leaves it after an item that is too long.
 */
#include "logic/textfile/reader.h"

#include "logic/textfile/codepage.h"

#include <QFile>
#include <QFileInfo>

namespace textfile
{

static bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

static bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Whether the text is a number as the files write it: a sign or none, then one or more of the
// digits 0 to 9 (no spaces, no other digits).
static bool isPlainInteger(QStringView text)
{
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        text = text.mid(1);
    // Tested after the sign is removed, so a lone + or - is not a number.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

FieldReader::FieldReader(QString content)
    : text_(std::move(content))
{
}

std::optional<QByteArray> readBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> readFile(const QString& path)
{
    const auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

std::optional<FieldReader> FieldReader::open(const QString& path)
{
    auto text = readFile(path);
    if (!text)
        return std::nullopt;
    return FieldReader(*text);
}

void FieldReader::skipDelimiter()
{
    // Anything after a quoted item up to its delimiter is passed over.
    while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_]))
        ++pos_;
    if (pos_ >= text_.size())
        return;
    if (text_[pos_] == QLatin1Char(',')) {
        ++pos_;
        return;
    }
    if (text_[pos_] == QLatin1Char('\r')) {
        ++pos_;
        // CR LF is taken as one delimiter; left behind, the LF would read as an extra empty item.
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
            ++pos_;
        return;
    }
    ++pos_; // a lone LF
}

std::optional<FieldReader::RawItem> FieldReader::next()
{
    // A text that ends in a delimiter has no empty item after it: "a," gives one item, not two.
    if (pos_ >= text_.size())
        return std::nullopt;
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;

    RawItem item;
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
        item.quoted = true;
        const qsizetype start = pos_ + 1;
        // The first quote found closes the item, even on a later line. A doubled quote is no
        // escape: "a""b" gives a, and skipDelimiter passes over the rest.
        qsizetype end = text_.indexOf(QLatin1Char('"'), start);
        if (end < 0) {
            // No closing quote: the text runs to the line end.
            end = start;
            while (end < text_.size() && !isLineEnd(text_[end]))
                ++end;
            item.text = text_.mid(start, end - start);
            // Stops on the line end itself, so that skipDelimiter takes it as this item's
            // delimiter.
            pos_ = end;
        } else {
            item.text = text_.mid(start, end - start);
            pos_ = end + 1;
        }
        skipDelimiter();
        return item;
    }

    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_]))
        ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(text_[end - 1]))
        --end;
    item.text = text_.mid(start, end - start);
    skipDelimiter();
    return item;
}

bool FieldReader::readText(QString& out)
{
    auto item = next();
    if (!item || item->text.size() > kMaxItemLength)
        return false;
    out = item->text;
    return true;
}

bool FieldReader::readInteger(int& out)
{
    const qsizetype saved = pos_;
    auto item = next();
    if (!item) {
        pos_ = saved;
        return false;
    }
    const QString value = item->text.trimmed();
    // A field left empty counts as 0, but an empty pair of quotes goes on to the number test and
    // is refused.
    if (value.isEmpty() && !item->quoted) {
        out = 0;
        return true;
    }
    bool ok = false;
    // Too many digits for a long long leave ok false, and the range is checked before the value is
    // narrowed to int.
    const long long parsed = isPlainInteger(value) ? value.toLongLong(&ok) : 0;
    if (!ok || parsed < kMinInteger || parsed > kMaxInteger) {
        pos_ = saved;
        return false;
    }
    out = int(parsed);
    return true;
}

bool FieldReader::readTruth(bool& out)
{
    const qsizetype saved = pos_;
    auto item = next();
    if (!item) {
        pos_ = saved;
        return false;
    }
    const QString value = item->text.trimmed().toUpper();
    if (value == QLatin1String("#TRUE#")) {
        out = true;
        return true;
    }
    if (value == QLatin1String("#FALSE#")) {
        out = false;
        return true;
    }
    // The item is put back, so the caller can read it again as another type.
    pos_ = saved;
    return false;
}

} // namespace textfile
