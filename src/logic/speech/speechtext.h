#pragma once

#include "logic/problems/questionorder.h"
#include "services/speech.h"

namespace app
{
struct SharedState;
}

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace speech
{

// A text without its spaces (ASCII, ideographic, tabs, line breaks): a space makes the voice
// read the words on each side of it apart and wrongly (目と read as モクと).
QString withoutSpaces(const QString& text);
QString toHiragana(const QString& text);
QString toKatakana(const QString& text);

// A problem's sentence as it is read aloud: the kana sentence with its target (`length` kana
// from the 1-based `position`) written as `kanji`, and the sentence as its reading; the
// sentence alone when the target is empty or does not lie within it, or there is no kanji.
ui::Utterance sentenceUtterance(
    const QString& sentence, int position, int length, const QString& kanji);

// The problem in `slot` (0 to 9) of the set on hand as the quiz reads it aloud: its sentence
// with the kanji that the quiz of `write_mode` holds for it (`answer` when writing,
// `answer_kanji` when reading). Nothing for a slot outside the set.
ui::Utterance problemUtterance(const app::SharedState& state, int slot);
// The problems of a run read aloud, in the order they are asked: the first `count` places of
// `order` (fewer than ten in a retry or a review run).
QList<ui::Utterance> runUtterances(
    const app::SharedState& state, const problems::QuestionOrder& order, int count);

// What the cover screen's 「きく」 says: its instruction and the two kinds of practice.
ui::Utterance coverInstruction();
// What the score screen's 「きく」 says for a score of `points` (0 to 100 in tens): the points
// in full-width digits and "てん", read as the number's kana (８０てん, はちじゅうてん).
ui::Utterance scoreUtterance(int points);

// The texts the voice is given for an utterance, in the order they are tried until one is
// analysed with the utterance's reading: the text as written (its kanji give the words their
// accents; kana alone lose them, あめがふる read with the accent of 飴), then the reading in
// hiragana, then in katakana (which keeps a word apart that hiragana lets run into a particle:
// はこの read as わこの). Spaces removed; no empty text and no text twice.
QStringList engineTexts(const ui::Utterance& utterance);

// One word of the voice's text analysis, as its trace (-ot) lists it.
struct Word {
    QString surface;
    QString partOfSpeech;
    QString reading; // katakana
    QString pronunciation; // katakana, ー for long vowels, ワ for the particle は
};
// The words of the trace's "[Text analysis result]" part; none when it has no such part.
QList<Word> analysedWords(const QByteArray& trace);

// The words' readings, in hiragana, with everything that is not kana (punctuation) left out.
QString readingOf(const QList<Word>& words);
// Whether the analysed words say `reading`: their reading is the reading's kana, and the first
// word is no particle pronounced otherwise than written (は as わ, へ as え), which no
// sentence begins with.
bool saysReading(const QList<Word>& words, const QString& reading);

// The file name in the speech cache for an utterance spoken by the voice `voiceIdentity`.
QString cacheName(const QString& voiceIdentity, const ui::Utterance& utterance);

} // namespace speech
