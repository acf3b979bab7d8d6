/*
 * Works out the places and font sizes of the reading screen from its inner height, and describes
 * its kana keys and score marks. Design measures are multiplied by one common unit, so the whole
 * screen grows and shrinks together. Keys are numbered row by row from the top left, and the key
 * functions all rely on that numbering.
 */
#include "logic/reading/readinglayout.h"

#include "services/layout.h"

#include <cmath>

namespace reading
{

namespace
{

// The keyboard, row by row; ー stands for a blank key.
const std::array<const char16_t*, 5> kKeyRows = {
    u"ゃっぱばだざがんわらやまはなたさかあ",
    u"ーーぴびぢじぎーーりーみひにちしきい",
    u"ゅーぷぶづずぐーーるゆむふぬつすくう",
    u"ーーぺべでぜげーーれーめへねてせけえ",
    u"ょーぽぼどぞごーをろよもほのとそこお",
};

// Indices in the row-by-row numbering: 37 is row 2, column 1, counting both from 0.
constexpr std::array<int, 14> kDisabledKeys
    = { 18, 19, 26, 28, 37, 43, 44, 54, 55, 61, 62, 64, 73, 79 };

Placement inUnits(float unit, int width, int height, int left, int top)
{
    return { ui::roundHalfEven(float(width) * unit), ui::roundHalfEven(float(height) * unit),
        ui::roundHalfEven(float(left) * unit), ui::roundHalfEven(float(top) * unit) };
}

} // namespace

float layoutUnit(int innerHeight)
{
    // A height of 573 gives a unit of 1. The float division matters: whole numbers would turn 600
    // / 573 into 1.
    return float(innerHeight) / 573.0f;
}

ReadingLayout readingLayout(int innerHeight)
{
    ReadingLayout l;
    const float u = layoutUnit(innerHeight);
    l.unit = u;

    l.picboard = inUnits(u, 720, 203, 40, 320);
    l.key = inUnits(u, 40, 40, 0, 0);
    // Kept unrounded so that errors do not add up along a row: at a unit of 1.01 the step is 40.4
    // and column 5 stands at 202, where a step rounded to 40 would give 200.
    const float step = 40.0f * u;
    for (int i = 0; i < kKeyCount; ++i) {
        const QPointF place(float(i % kKeyColumns) * step, float(i / kKeyColumns) * step);
        l.keyPlace[i] = place;
        l.keys[i] = { l.key.width, l.key.height, ui::roundHalfEven(place.x()),
            ui::roundHalfEven(place.y()) };
    }

    l.lblmondai = inUnits(u, 560, 80, 170, 40);
    l.Label1 = inUnits(u, 50, 50, 50, 50);
    l.lblhinto = inUnits(u, 100, 80, 100, 200);
    l.txtkana = inUnits(u, 400, 80, 200, 170);
    l.lblkai = inUnits(u, 150, 30, 30, 10);
    l.cmdmodoru = inUnits(u, 100, 50, 50, 260);
    l.cmdtasikame = inUnits(u, 250, 50, 150, 260);
    l.cmdkesu = inUnits(u, 100, 50, 400, 260);
    l.lblmaru = inUnits(u, 250, 250, 300, 60);
    l.picten = inUnits(u, 80, 250, 710, 60);
    // Mark 0 is the lowest, from 225 to 250, the full height of `picten`; each next mark sits 25
    // units higher, so mark 3 starts at 150.
    for (int i = 0; i < kMarkCount; ++i)
        l.marks[i] = inUnits(u, 80, 25, 0, 225 - 25 * i);

    l.keyFont = 28.0f * u;
    l.smallKanaFont = 20.0f * u;
    l.sentenceFont = 50.0f * u;
    l.answerFont = 60.0f * u;
    l.numberFont = 20.0f * u;
    l.judgementFont = 160.0f * u;
    l.buttonFont = 16.0f * u;
    l.markFont = 16.0f * u;
    l.hintFont = 46.0f * u;
    return l;
}

float characterPitch(float pointSize)
{
    return pointSize * 1.32f;
}

float overlayOffset(float pointSize, int position)
{
    // Position 1 needs no offset. At 50 points the pitch is 66, so position 3 lies 132 to the
    // right of the start.
    return characterPitch(pointSize) * float(position - 1);
}

QString keyCaption(int key)
{
    if (key < 0 || key >= kKeyCount)
        return QString();
    const QChar c(kKeyRows[key / kKeyColumns][key % kKeyColumns]);
    return c == QChar(u'ー') ? QString() : QString(c);
}

int keyPalette(int key)
{
    const int column = key % kKeyColumns;
    // The columns follow the rows of kKeyRows: 0 and 1 hold the small kana, 2 the ぱ sounds, 3 to 6
    // the voiced ones and the rest plain kana.
    if (column <= 1)
        return 8;
    if (column == 2)
        return 11;
    if (column <= 6)
        return 10;
    return 14;
}

bool keyEnabled(int key)
{
    if (key < 0 || key >= kKeyCount)
        return false;
    for (int disabled : kDisabledKeys)
        if (disabled == key)
            return false;
    return true;
}

bool isSmallKana(int key)
{
    return key == 0 || key == 1 || key == 36 || key == 72;
}

QString markCaption(int mark)
{
    return QString::number((mark + 1) * 10);
}

int markPalette(int mark)
{
    return 5 + mark;
}

} // namespace reading
