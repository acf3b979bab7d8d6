#pragma once

#include <QString>
#include <optional>

namespace problems
{

// A problem's target: the `length` kana of its sentence from the 1-based `position`. These
// functions are the one reading of those two numbers; every screen, the editor's checks and
// the worksheet take the target out of its sentence through them.

// Whether the numbers name a place in a sentence at all: a position from 1, a length from 0.
bool targetNamed(int position, int length);

// Whether the target lies inside the sentence: named, and ending at the sentence's end at the
// latest (a length of 0 may stand right after the last character).
bool targetInside(const QString& sentence, int position, int length);

// The target's kana, cut at the sentence's end (fewer there, none past it); empty when the
// numbers name no place.
QString targetKana(const QString& sentence, int position, int length);

// The sentence split around its target: kana before the target, the target's kana and the
// kana after it. Nothing unless the target has a kana and lies inside the sentence.
struct SplitSentence {
    QString before;
    QString target;
    QString after;
    bool operator==(const SplitSentence&) const = default;
};
std::optional<SplitSentence> splitAtTarget(const QString& sentence, int position, int length);

// The sentence with its target replaced by `by` (a length of 0 puts `by` before the position);
// nothing unless the target lies inside the sentence.
std::optional<QString> withTargetReplaced(
    const QString& sentence, int position, int length, const QString& by);

} // namespace problems
