#pragma once

#include <QString>
#include <optional>

namespace reading
{

// What one question of the reading quiz shows and expects, made from the problem's kana
// sentence, the 1-based position and length of its target and the kanji written for it.
struct PreparedQuestion {
    // The expected kana reading: the `length` characters of the sentence from `position`
    // (fewer at the end of the sentence). None when the position is below 1 or the length
    // negative, and then the earlier reading stands.
    std::optional<QString> answer;
    // The sentence with the target replaced by the kanji. None when the problem cannot be
    // shown: a position below 1, a negative length, or a target running past the sentence.
    std::optional<QString> display;

    bool usable() const { return display.has_value(); }
};

PreparedQuestion prepareQuestion(
    const QString& sentence, int position, int length, const QString& kanji);

} // namespace reading
