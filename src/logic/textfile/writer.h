#pragma once

#include "logic/textfile/reader.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <variant>

namespace textfile
{

// One item of a quoted-field record: a text, an integer or a truth value.
using Item = std::variant<QString, int, bool>;

enum class SaveStatus {
    Saved,
    Unrepresentable, // a character that code page 932 cannot hold; nothing was written
    Unquotable, // a quoted text holds a double quote or a line break, or a plain text a
                // line break; nothing was written
    WriteFailed, // the folder or disk refused the file; the old file is untouched
    LinkRefused, // the name is a symbolic link that leads out of its folder, or to
                 // nothing; nothing was written
    OverLimit, // more than the program's readers take back: a text item longer than
               // kMaxItemLength, an integer outside kMinInteger to kMaxInteger, or a whole
               // file bigger than kMaxFileBytes; nothing was written
};

struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    QString detail; // the offending character, or the system's reason
    bool ok() const { return status == SaveStatus::Saved; }
};

// Builds a whole text file line by line, in the two write forms of the program's files, and
// saves it in code page 932 with CR LF line ends. The file on disk is replaced only once the
// whole new content has been written, so a failure never leaves a half-written file.
class Writer
{
public:
    // Quoted-field writer: texts in double quotes, integers as bare digits, truth values as
    // #TRUE# or #FALSE#, one comma between items; one line.
    void writeQuoted(std::initializer_list<Item> items);
    void writeQuoted(const QList<Item>& items);
    // Plain writer: one text as it is, without quotes; one line. A line break in it is refused
    // by save().
    void writePlainText(const QString& text);
    // Plain writer: one integer as a leading space (or "-"), the digits and a trailing space.
    void writePlainInteger(int value);

    // The content as text, every line ended by CR LF.
    QString content() const;
    // Encodes and writes the content to `path`, replacing any earlier file atomically.
    SaveResult save(const QString& path) const;

private:
    // Refuses the save for `character` (the first refusal stands); an empty text refuses nothing.
    void refuse(const QString& character);
    // Refuses the save for a text or number the readers would not take back.
    void refuseText(const QString& text);
    void refuseInteger(int value);
    void refuseWith(SaveStatus status, const QString& detail);

    QStringList lines_;
    SaveResult refusal_; // Saved: nothing refused yet
};

// What a failed save means for the user, in one line: the file's folder or disk refused it
// (the earlier file, if any, is as it was), the content was more than the file holds, or a
// character or link was refused; an empty text for a save that went through.
QString saveProblem(const SaveResult& result);

// Writes `bytes` to `path` through a temporary file in the same folder that is renamed over
// the old file only when everything was written: every byte written (unbuffered, so a full
// disk shows in the count) and the temporary file as long as `bytes` on disk. Otherwise the
// temporary file is removed and any earlier file stays byte for byte as it was. When `path` is a
// symbolic link, the file it leads to is written only when that file exists and lies inside the
// folder that holds the link (or a folder below it); a link that leads elsewhere, or to nothing, is
// refused, so a save never writes or creates a file outside its folder.
SaveResult writeAtomically(const QString& path, const QByteArray& bytes);

// Keeps a copy of the file at `from` as `to`, written as writeAtomically writes: an earlier
// `to` is replaced only by a whole copy. False when `from` cannot be read whole or the copy
// cannot be written.
bool keepCopy(const QString& from, const QString& to);

} // namespace textfile
