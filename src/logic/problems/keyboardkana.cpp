/*
 * Lists the kana of the on-screen keyboard and finds the characters of a text outside that list.
 */
#include "logic/problems/keyboardkana.h"

namespace problems
{

const QString& keyboardKana()
{
    static const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねの"
                                               "はひふへほまみむめもやゆよらりるれろわをん"
                                               "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
                                               "ゃゅょっ");
    return kana;
}

QString untypableOnKeyboard(const QString& text)
{
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, so that it is looked up and reported whole;
        // a high surrogate at the very end stands alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, length);
        if (!keyboardKana().contains(one) && !missing.contains(one))
            missing += one;
        i += length - 1;
    }
    return missing;
}

} // namespace problems
