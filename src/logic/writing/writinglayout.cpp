/*
 * Turns the fixed canvas places and font sizes into pixels and points for a given window, and
 * works out the marker over the target and the question captions. Callers get one unit from
 * layoutUnit and pass it to the scaling functions, so everything scales together.
 */
#include "logic/writing/writinglayout.h"

#include "logic/problems/target.h"
#include "services/layout.h"

#include <algorithm>

namespace writing
{

float layoutUnit(int innerWidth, int innerHeight)
{
    return ui::fitScale(innerWidth, innerHeight, kCanvasWidth, kCanvasHeight);
}

int scaled(float unit, int units)
{
    return ui::scaledLength(unit, units);
}

QRect placeRect(const WritingPlace& place, float unit)
{
    return ui::scaledRect(place.left, place.top, place.width, place.height, unit);
}

QSize padSize(QSize innerSize)
{
    const float u = layoutUnit(innerSize.width(), innerSize.height());
    for (const WritingPlace& place : kWritingPlaces)
        if (place.control == WritingControl::pickotae)
            return placeRect(place, u).size();
    // Reached only if the pad has no entry in kWritingPlaces.
    return {};
}

double fontSize(float unit, int units)
{
    return double(unit * float(units));
}

std::optional<int> lineWidth(float unit, int level)
{
    static constexpr int widths[5] = { 3, 6, 10, 15, 20 };
    if (level < 0 || level > 4)
        return std::nullopt;
    return scaled(unit, widths[level]);
}

QRect answerCell(float unit, int place)
{
    const float side = unit * 200.0f;
    const int n = ui::roundHalfEven(side);
    // Each offset is rounded from the exact product, so rounding errors do not add up across
    // columns: at unit 0.512 the side is 102.4, the cell 102 wide, and column 4 starts at 410, not
    // 408.
    return QRect(ui::roundHalfEven(float(place % 5) * side),
        ui::roundHalfEven(float(place / 5) * side), n, n);
}

AnswerFontSizes answerFontSizes(float unit, const QString& answer)
{
    if (answer.size() == 1)
        return { fontSize(unit, 200), fontSize(unit, 280) };
    return { fontSize(unit, 120), fontSize(unit, 180) };
}

double characterPitch(double fontSize)
{
    return fontSize * 1.32;
}

TargetMarker targetMarker(
    const QString& sentence, int position, int length, int sentenceLeft, double fontSize)
{
    TargetMarker marker;
    if (!problems::targetNamed(position, length) || length == 0)
        return marker;
    marker.shown = true;
    marker.text = problems::targetKana(sentence, position, length);
    // A position far past the sentence puts the marker off the screen, never out of range.
    const double left = sentenceLeft + characterPitch(fontSize) * (position - 1);
    // At font size 50 the pitch is 66, so position 3 with `sentenceLeft` 10 gives 10 + 66 * 2 =
    // 142. Clamping comes before rounding, so the conversion to int stays in range.
    marker.left = ui::roundHalfEven(std::clamp(left, -32768.0, 32767.0));
    return marker;
}

QString questionCaption(int place)
{
    if (place == 0)
        return QStringLiteral("だい1もん");
    return QStringLiteral("だい ") + QString::number(place + 1) + QStringLiteral(" もん");
}

} // namespace writing
