#pragma once

#include "logic/textfile/writer.h"

#include <QList>
#include <QString>
#include <optional>

namespace records
{

// The results file holds at most this many records; a run finished with a full file is
// shown in the table but not stored.
inline constexpr int kMaxRecords = 100;

// The shared results file of everyone practising together, in the program's folder.
inline const QString kSharedResultsFile = QStringLiteral("piyokiroku.dat");

// One row of the records table, in column order 1 to 5.
struct ResultRecord {
    QString name; // 名前
    QString date; // 学習した日
    QString grade; // 学年
    QString content; // 学習した内容
    QString score; // 得点

    static constexpr int kFields = 5;
    // Column 1 (name) to 5 (score).
    QString field(int column) const;
    void setField(int column, const QString& text);

    bool operator==(const ResultRecord&) const = default;
};

enum class ResultsState {
    Read, // the file was read (perhaps only in part, see ResultsRead)
    Missing, // there is no such file yet: an empty table, created by the next save
    Unreadable, // the file is there but is not a results file; it must not be written over
};

struct ResultsRead {
    ResultsState state = ResultsState::Missing;
    QList<ResultRecord> records; // oldest first, at most kMaxRecords
    // The file announced more than kMaxRecords records; only the first ones were read.
    bool overfull = false;
    // The file ended before the records it announced; the complete ones were read.
    bool truncated = false;
    // The file holds more after the records it announced (a count lower than its records).
    bool unaccounted = false;

    // Whether a file written from `records` (plus this change) keeps everything the file held.
    bool writable() const
    {
        return state != ResultsState::Unreadable && !overfull && !truncated && !unaccounted;
    }
};

// The results file: the number of records n, then each record as its five fields in column
// order, one quoted field a line (1 + 5 x n lines).
class ResultsFile
{
public:
    // "piyokiroku.dat" everyone together, "k1" + name + ".dat" for a learner; nothing when
    // the learner's name could not stand in a file name of the program's folder.
    static std::optional<QString> fileName(bool learnerMode, const QString& learnerName);

    // Reads the count (bare "5" or plain " 0 ", both read the same) and then as many
    // complete records as there are, up to the count and to kMaxRecords. An empty text is
    // an empty table; a text whose first item is not a count of zero or more is Unreadable.
    static ResultsRead parse(const QString& content);
    // A missing file is Missing; a file that cannot be opened or is not valid code page 932
    // is Unreadable.
    static ResultsRead read(const QString& path);

    // The whole file for `records`. Every field is written so that it reads back: a double
    // quote becomes ”, a line break a space, and a character that code page 932 cannot hold
    // becomes ？.
    static textfile::Writer writer(const QList<ResultRecord>& records);
    // Writes the whole file, replacing the old one only once the new one is complete.
    static textfile::SaveResult save(const QString& path, const QList<ResultRecord>& records);
};

// Why a name typed into the records screen's name box cannot be stored, as a message for
// the user, or an empty text when it can: a double quote, a line break, a character that
// code page 932 cannot hold, or more characters than the file's reader takes back
// (textfile::kMaxItemLength).
QString recordNameProblem(const QString& name);

} // namespace records
