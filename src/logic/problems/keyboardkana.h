#pragma once

#include <QString>

namespace problems
{

// Every kana that the reading quiz's on-screen keyboard can type: the hiragana table with the
// voiced and half-voiced rows, ゃ, ゅ, ょ and っ, and を and ん. It has no katakana, no other
// small kana (ぁぃぅぇぉゎ), no ゐ, ゑ or ゔ and no long-vowel mark ー.
const QString& keyboardKana();

// The characters of `text` that the keyboard cannot type, each once, in the order of their
// first appearance; an empty text when it can type all of them.
QString untypableOnKeyboard(const QString& text);

// The target of a problem: characters `position` to `position` + `length` - 1 of the
// sentence (1-based), cut to the sentence; empty when `position` is below 1.
QString targetOf(const QString& sentence, int position, int length);

} // namespace problems
