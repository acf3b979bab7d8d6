#pragma once

#include "logic/textfile/writer.h"

#include <QString>
#include <QStringList>

namespace learners
{

// The learner list in the program's folder.
inline const QString kLearnerListFile = QStringLiteral("k1siyou.dat");

// The results file of one learner: "k1" + name + ".dat" in the program's folder.
QString learnerResultsFileName(const QString& name);

// The longest file name that folders take (in bytes of the system's file-name encoding,
// UTF-8), on the program's own disk and on the usual file servers alike.
inline constexpr int kMaxFileNameBytes = 255;

// Whether every file named after the learner fits in a file name of kMaxFileNameBytes: the
// results file and the history, their temporary files and locks, and the longest of them,
// the copy a damaged history is moved to ("k1" + name + ".rireki.broken-yyyyMMdd-HHmmss").
bool learnerNameFits(const QString& name);

// Why a name cannot be given to a learner (a new learner's name), as a message for the user,
// or an empty text when it can. A name must stand, as it is, in a plain file name in the program's
// folder and read back whole from the learner list: it is refused when it is empty, is too long for
// the file names made from it (learnerNameFits), holds a path separator, a colon, a wildcard or
// another character that file names cannot hold, a control character, a comma or a double quote,
// begins or ends with a blank, holds a character that code page 932 cannot hold or that a file
// gives back as another one (the wave dash 〜 comes back as ～, which would name another results
// file), or is "siyou" (whose results file would be the list itself).
QString learnerNameProblem(const QString& name);

// Whether a name found in the learner list stands for a learner: as learnerNameProblem says,
// except that it need only leave room for the results file and the temporary file of its
// save ("k1" + name + ".dat.XXXXXX"). A list kept by an earlier version may hold a name
// that long; its learner stays listed, with their results, and can still be removed.
bool listedNameUsable(const QString& name);

enum class ListState {
    Read, // the list was read (see LearnersRead::unaccounted)
    Missing, // there is no list yet: no learners; the first new learner creates it
    Unreadable, // the file is there but is not a learner list; it must not be written over
};

struct LearnersRead {
    ListState state = ListState::Missing;
    QStringList names; // as parse() gives them
    // The file announced fewer names than it holds, or more than it holds (it was cut short):
    // a list written from these names would lose some.
    bool unaccounted = false;
    // Whether a list written from `names` (plus or minus this change) loses nothing the file
    // held but names that could never be used.
    bool writable() const { return state != ListState::Unreadable && !unaccounted; }
};

// The learner list file: the number of learners (plain form, " 3 "), then one name a line,
// without quotes, in list order.
class LearnerList
{
public:
    // The names of the list text in file order. A text that does not begin with a number
    // gives no names; a list that ends before the names it announces gives those it has.
    // Names that could not be used (see listedNameUsable), as a hand-edited file may hold,
    // and repeats of a name already read are left out, so no such name ever reaches a file
    // operation.
    static QStringList parse(const QString& content);
    // The names of the file at `path`; a missing or unreadable file is an empty list.
    static QStringList read(const QString& path);
    // The list text as parse() reads it, and whether it can be written over: a text whose
    // first item is not a count of zero or more is Unreadable; an empty text is an empty list.
    static LearnersRead inspect(const QString& content);
    // A missing file is Missing; one that cannot be read, is not valid code page 932 or is
    // not a list is Unreadable.
    static LearnersRead load(const QString& path);

    static textfile::Writer writer(const QStringList& names);
    // Writes the whole list, replacing the old file only once the new one is complete.
    static textfile::SaveResult save(const QString& path, const QStringList& names);
};

// Creates a learner's empty results file: the count 0 in the plain form (" 0 ").
textfile::SaveResult createEmptyResultsFile(const QString& path);

} // namespace learners
