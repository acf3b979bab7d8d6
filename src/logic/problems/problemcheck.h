#pragma once

#include "logic/problems/target.h"

#include <QString>
#include <optional>

namespace problems
{

struct Problem;
struct ProblemSet;

// The four fields of one problem as the teacher typed them.
struct ProblemFields {
    QString sentence;
    QString answer;
    QString position;
    QString length;
    bool operator==(const ProblemFields&) const = default;
};

enum class ProblemField { Sentence, Answer, Position, Length };

// Why a problem cannot be used, with the field to mend and a short message for the teacher.
struct ProblemFault {
    ProblemField field = ProblemField::Sentence;
    QString message;
    bool operator==(const ProblemFault&) const = default;
};

// Hiragana, katakana and the long-vowel mark (one UTF-16 unit each).
bool isKana(QChar c);
// A kanji of the basic planes, or the repetition mark 々.
bool isKanji(QChar c);

// What is wrong with the text of one field judged on its own: a sentence with a character
// that is not kana, an answer with one that is not a kanji or with more than two, a number
// field holding anything but digits (ASCII or full-width). An empty field is no fault here.
std::optional<ProblemFault> fieldFault(ProblemField field, const QString& text);

// The first fault of a whole problem, in field order, or nothing when the problem can be
// used: the target (position, length) must lie inside the sentence, the answer must be one or
// two kanji. A problem whose four fields are all empty is left alone (an unused slot).
std::optional<ProblemFault> problemFault(const ProblemFields& fields);

// The fault of a stored problem (its numbers written as the fields show them); nothing for a
// usable problem or an empty one (an unused slot).
std::optional<ProblemFault> storedProblemFault(const Problem& problem);

// The first slot of slots 0 to 9 whose stored problem cannot be used, and why.
struct SlotFault {
    int slot = 0;
    ProblemFault fault;
    bool operator==(const SlotFault&) const = default;
};
std::optional<SlotFault> firstFaultySlot(const ProblemSet& set);

// The value of a number field that `fieldFault` accepts (ASCII or full-width digits).
int fieldValue(const QString& text);

// Position (1-based) and length of a target selected in the sentence, from the selection's
// 0-based start and its length; nothing for an empty selection or one that does not lie
// wholly in the sentence.
struct TargetSpan {
    int position = 0;
    int length = 0;
    bool operator==(const TargetSpan&) const = default;
};
std::optional<TargetSpan> targetFromSelection(const QString& sentence, int start, int length);

} // namespace problems
