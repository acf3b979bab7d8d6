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
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, length);
        if (!keyboardKana().contains(one) && !missing.contains(one))
            missing += one;
        i += length - 1;
    }
    return missing;
}

QString targetOf(const QString& sentence, int position, int length)
{
    if (position < 1 || length < 1 || position > sentence.size())
        return QString();
    return sentence.mid(position - 1, length);
}

} // namespace problems
