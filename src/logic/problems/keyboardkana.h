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

} // namespace problems
