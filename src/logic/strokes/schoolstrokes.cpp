/*
 * Holds the first-year kanji with their taught stroke counts, and uses the counts to turn away
 * stroke data that disagrees with them.
 */
#include "logic/strokes/schoolstrokes.h"

namespace strokes
{

const QString& firstYearKanji()
{
    static const QString kanji = QStringLiteral(
        "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水"
        "正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六");
    return kanji;
}

int schoolStrokeCount(const QString& character)
{
    // The kanji of each count from one to twelve strokes.
    static const char16_t* const byCount[] = { u"一", u"九七十入二人八力",
        u"下口三山子女小上夕川千大土", u"王火月犬五手水中天日文木円六",
        u"右玉左四出正生石田白本目立", u"休気糸字耳早竹虫年百名先", u"花貝見車赤足村男町",
        u"雨学金空青林", u"音草", u"校", u"", u"森" };
    // The position in the table is the count: 校 stands in the tenth string, so it gives 10. The
    // size test comes first because at(0) needs a character.
    for (int count = 1; count <= int(std::size(byCount)); ++count)
        if (character.size() == 1 && QStringView(byCount[count - 1]).contains(character.at(0)))
            return count;
    return 0;
}

std::optional<Model> schoolStrokesOf(const StrokeData& data, const QString& character)
{
    std::optional<Model> model = data.strokesOf(character);
    const int taught = schoolStrokeCount(character);
    // A count of 0 means there is nothing to hold the data against, so the model passes unchanged.
    if (model && taught != 0 && model->size() != taught)
        return std::nullopt;
    return model;
}

} // namespace strokes
