#pragma once

#include <QString>
#include <optional>

namespace textfile
{

// No file of the program is anywhere near this big; a bigger one is not read at all.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// No item of the program's files is longer than this (a folder path of a few thousand
// characters is the longest); reading a longer one fails, so such a file counts as unreadable.
inline constexpr qsizetype kMaxItemLength = 4096;
// The integers of the program's files are 16-bit.
inline constexpr int kMinInteger = -32768;
inline constexpr int kMaxInteger = 32767;

// A whole file's bytes; nothing when it is missing, unreadable, not a plain file or bigger
// than kMaxFileBytes.
std::optional<QByteArray> readBytes(const QString& path);

// A whole file decoded from code page 932; nothing when it is missing, unreadable, not a
// plain file, bigger than kMaxFileBytes, or not valid code page 932.
std::optional<QString> readFile(const QString& path);

// Reads the items of a program text file one after another, as its caller asks, without
// regard to where lines end. A double-quoted item is taken without its quotes and may hold
// commas and spaces; an unquoted item runs to the next comma or line end with its trailing
// spaces dropped; spaces before an item are skipped; an empty item is the empty text or 0.
// Each read returns false, and leaves its output unchanged, when it fails: past the end of
// the file, or an item that is not of the asked type.
class FieldReader
{
public:
    explicit FieldReader(QString content);

    // Reads and decodes a whole file; nothing when it is missing, unreadable, or not valid
    // code page 932.
    static std::optional<FieldReader> open(const QString& path);

    // Fails on an item longer than kMaxItemLength.
    bool readText(QString& out);
    // A whole number in the 16-bit range.
    bool readInteger(int& out);
    // #TRUE# or #FALSE#.
    bool readTruth(bool& out);

    bool atEnd() const { return pos_ >= text_.size(); }

private:
    struct RawItem {
        QString text;
        bool quoted = false;
    };
    std::optional<RawItem> next();
    void skipDelimiter();

    QString text_;
    qsizetype pos_ = 0;
};

} // namespace textfile
