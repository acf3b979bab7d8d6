/*
 * Holds the text side of speech: what is said for a problem, a score or the cover, which spellings
 * the voice is offered, and whether its analysis matches the wanted reading. The functions keep no
 * state of their own. Speaker takes its tries from engineTexts, feeds each trace through
 * analysedWords into saysReading, and files the sound under cacheName.
 */
#include "logic/speech/speechtext.h"

#include "logic/app/sharedstate.h"
#include "logic/problems/target.h"

#include <QCryptographicHash>

namespace speech
{

namespace
{

// This range lies exactly 0x60 above the one in isHiragana, so a shift converts between them: ア
// (30A2) becomes あ (3042). The long mark ー is in neither range and stays as it is.
bool isKatakana(char16_t c)
{
    return c >= 0x30A1 && c <= 0x30F6;
}

bool isHiragana(char16_t c)
{
    return c >= 0x3041 && c <= 0x3096;
}

bool isKana(char16_t c)
{
    return isHiragana(c) || isKatakana(c) || c == u'ー';
}

} // namespace

QString withoutSpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

QString toHiragana(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (isKatakana(c.unicode()))
            c = QChar(char16_t(c.unicode() - 0x60));
    return out;
}

QString toKatakana(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (isHiragana(c.unicode()))
            c = QChar(char16_t(c.unicode() + 0x60));
    return out;
}

ui::Utterance sentenceUtterance(
    const QString& sentence, int position, int length, const QString& kanji)
{
    // A target of no kana, or no kanji to put in its place, leaves the sentence as it is.
    if (length < 1 || kanji.isEmpty())
        return { sentence, sentence };
    return { problems::withTargetReplaced(sentence, position, length, kanji).value_or(sentence),
        sentence };
}

ui::Utterance problemUtterance(const app::SharedState& state, int slot)
{
    // Checked while still signed, since a negative slot cast to size_t would become a huge index.
    if (slot < 0 || slot >= int(state.position.size()))
        return {};
    const auto k = size_t(slot);
    return sentenceUtterance(state.problem_text[k], state.position[k], state.reading_length[k],
        state.write_mode ? state.answer[k] : state.answer_kanji[k]);
}

QList<ui::Utterance> runUtterances(
    const app::SharedState& state, const problems::QuestionOrder& order, int count)
{
    QList<ui::Utterance> run;
    // The order's own size also bounds the run, so a larger `count` does not read past its end.
    for (int place = 0; place < count && place < int(order.size()); ++place)
        run << problemUtterance(state, order[size_t(place)]);
    return run;
}

ui::Utterance coverInstruction()
{
    const QString text
        = QStringLiteral("もんだいをえらんでね。かんじをよむか、かんじをかくか、えらんでね。");
    return { text, text };
}

ui::Utterance scoreUtterance(int points)
{
    static const QStringList tens { QStringLiteral("ぜろ"), QStringLiteral("じゅう"),
        QStringLiteral("にじゅう"), QStringLiteral("さんじゅう"), QStringLiteral("よんじゅう"),
        QStringLiteral("ごじゅう"), QStringLiteral("ろくじゅう"), QStringLiteral("ななじゅう"),
        QStringLiteral("はちじゅう"), QStringLiteral("きゅうじゅう"), QStringLiteral("ひゃく") };
    QString digits = QString::number(points);
    // Moves ASCII digits to the full-width ones starting at FF10, so 80 becomes ８０; a minus sign
    // is left alone.
    for (QChar& c : digits)
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(c.unicode() - u'0' + 0xFF10));
    const QString unit = QStringLiteral("てん");
    // Scores without an entry in the table get an empty reading. 85 gives ８５てん, which is the only
    // text engineTexts then returns.
    if (points < 0 || points > 100 || points % 10 != 0)
        return { digits + unit, QString() };
    return { digits + unit, tens[points / 10] + unit };
}

// A sentence written wholly in hiragana equals its reading and yields two texts, not three. An
// empty utterance yields none, which Speaker treats as Failed.
QStringList engineTexts(const ui::Utterance& utterance)
{
    const QString reading = withoutSpaces(utterance.reading);
    QStringList texts;
    for (const QString& text :
        { withoutSpaces(utterance.text), toHiragana(reading), toKatakana(reading) })
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    return texts;
}

QList<Word> analysedWords(const QByteArray& trace)
{
    const QString text = QString::fromUtf8(trace);
    const qsizetype start = text.indexOf(QLatin1String("[Text analysis result]"));
    if (start < 0)
        return {};
    QList<Word> words;
    const QStringList lines = text.mid(start).split(u'\n');
    // Starts after the heading line and ends at a blank line or the next bracketed heading, so
    // later parts of the trace are not taken for words.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'['))
            break;
        const QStringList fields = line.split(u',');
        // Fields up to index 9 are used below, so a shorter line is skipped.
        if (fields.size() < 10)
            continue;
        words.append({ fields[0], fields[1], fields[8], fields[9] });
    }
    return words;
}

QString readingOf(const QList<Word>& words)
{
    QString out;
    for (const Word& word : words)
        for (const QChar c : word.reading)
            if (isKana(c.unicode()))
                out += c;
    return toHiragana(out);
}

bool saysReading(const QList<Word>& words, const QString& reading)
{
    if (words.isEmpty())
        return false;
    // Filtered and converted just as readingOf does with the words, so punctuation or katakana in
    // the wanted reading causes no mismatch.
    QString expected;
    for (const QChar c : toHiragana(reading))
        if (isKana(c.unicode()))
            expected += c;
    if (readingOf(words) != expected)
        return false;
    const Word& first = words.first();
    // Kana alone can match while the sound is wrong: はこ split into the particle は and こ still
    // reads はこ, but the particle has reading ハ and pronunciation ワ, so it is rejected. Particles
    // further on are not checked.
    return first.partOfSpeech != QStringLiteral("助詞") || first.reading == first.pronunciation;
}

// The line breaks keep the parts apart, so moving characters from text to reading gives another
// name. Changing the first line or the order of the parts would leave every existing cache file
// unfound.
QString cacheName(const QString& voiceIdentity, const ui::Utterance& utterance)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("mojipiyo speech 1\n"));
    hash.addData(voiceIdentity.toUtf8() + '\n');
    hash.addData(utterance.text.toUtf8() + '\n');
    hash.addData(utterance.reading.toUtf8());
    // Speaker cuts the last four characters off this name to build its temporary names, so the
    // ending has to stay that long.
    return QString::fromLatin1(hash.result().toHex().left(40)) + QStringLiteral(".wav");
}

} // namespace speech
