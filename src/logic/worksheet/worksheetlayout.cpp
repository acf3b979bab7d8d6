/*
 * Computes the rectangles, in millimetres, of the writing, reading and answer pages. They share
 * ten equal bands below the header: problemBand gives a band's place, and the row functions add
 * fixed offsets to it. Indexes and lengths are used as given, so callers keep them within the
 * page.
 */
#include "logic/worksheet/worksheetlayout.h"

#include <algorithm>

namespace worksheet
{

namespace
{

constexpr double kContentLeft = kMargin;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kBandsTop = kTopMargin + kHeaderHeight;
// (297 - 12 - 32) / 10 = 25.3: the bottom margin equals the top one, and the row offsets below
// must end within this height.
constexpr double kBandHeight = (kPageHeight - kTopMargin - kBandsTop) / kProblems;
constexpr double kTextLeft = kContentLeft + 9.0;
constexpr double kSentenceCell = 8.5;
constexpr double kSquare = 18.0;
// Ten sentence cells end at 24 + 10 * 8.5 = 109, just short of these squares; an eleventh would
// run into them.
constexpr double kSquaresLeft = 111.0;
// Two writing squares end at 148, and two stroke-order squares end at 151 + 21.5 + 1 + 21.5 = 195,
// exactly the right margin.
constexpr double kStrokeLeft = 151.0;
constexpr double kTraceSquare = 10.0;
// Between two copies of the answer on the trace line, so that each copy reads as one word.
constexpr double kTraceGap = 3.0;

} // namespace

HeaderLayout headerLayout()
{
    HeaderLayout h;
    h.title = QRectF(kContentLeft, kTopMargin, kContentWidth, 9.0);
    h.date = QRectF(kContentLeft, kTopMargin + 11.0, 80.0, 7.0);
    h.name = QRectF(105.0, kTopMargin + 11.0, 90.0, 7.0);
    h.nameLine = QRectF(105.0, kTopMargin + 18.0, 90.0, 0.0);
    return h;
}

QRectF problemBand(int index)
{
    return QRectF(kContentLeft, kBandsTop + index * kBandHeight, kContentWidth, kBandHeight);
}

WritingRow writingRow(int index, int sentenceLength, int answerLength)
{
    const double top = problemBand(index).top();
    WritingRow row;
    row.number = QRectF(kContentLeft, top + 2.0, 8.0, kSentenceCell);
    for (int i = 0; i < sentenceLength; ++i)
        row.sentence << QRectF(
            kTextLeft + i * kSentenceCell, top + 2.0, kSentenceCell, kSentenceCell);
    for (int k = 0; k < answerLength; ++k) {
        row.squares << QRectF(kSquaresLeft + k * (kSquare + 1.0), top + 2.0, kSquare, kSquare);
        row.strokeOrder << QRectF(
            kStrokeLeft + k * (kStrokeSquare + 1.0), top + 2.0, kStrokeSquare, kStrokeSquare);
    }
    // The whole answer once per copy: 先生 先生 先生.
    const double copyWidth = answerLength * kTraceSquare + kTraceGap;
    // For two kanji copyWidth is 2 * 10 + 3 = 23, so the copies start at 24, 47 and 70 and the
    // last ends at 90.
    for (int c = 0; c < kTraceCopies; ++c) {
        for (int k = 0; k < answerLength; ++k)
            row.trace << QRectF(kTextLeft + c * copyWidth + k * kTraceSquare, top + 13.0,
                kTraceSquare, kTraceSquare);
    }
    return row;
}

ReadingRow readingRow(
    int index, int sentenceLength, int position, int answerLength, int readingLength)
{
    const double top = problemBand(index).top();
    ReadingRow row;
    row.number = QRectF(kContentLeft, top + 11.0, 8.0, kReadingCell);
    for (int i = 0; i < sentenceLength; ++i)
        row.sentence << QRectF(
            kTextLeft + i * kReadingCell, top + 11.0, kReadingCell, kReadingCell);
    const double kanjiLeft = kTextLeft + (position - 1) * kReadingCell;
    // One kanji read with three kana takes max(12, 3 * 7 + 2) = 23; the box grows to the right
    // only, its left edge staying on the kanji.
    const double width
        = std::max(answerLength * kReadingCell, readingLength * kReadingKanaWidth + 2.0);
    row.readingBox = QRectF(kanjiLeft, top + 1.0, width, 9.0);
    return row;
}

namespace
{

AnswerRow answerColumns(double top, double height)
{
    AnswerRow row;
    row.number = QRectF(kContentLeft, top, 8.0, height);
    row.sentence = QRectF(kTextLeft, top, 100.0, height);
    row.reading = QRectF(kTextLeft + 102.0, top, 40.0, height);
    row.kanji
        = QRectF(kTextLeft + 144.0, top, kContentLeft + kContentWidth - kTextLeft - 144.0, height);
    return row;
}

} // namespace

AnswerRow answerRow(int index)
{
    const QRectF band = problemBand(index);
    return answerColumns(band.top() + 2.0, band.height() - 4.0);
}

// Ends at 12 + 11 + 7 = 30, above the first band at 32; answerColumns keeps the headings aligned
// with the rows.
AnswerRow answerHeadings()
{
    return answerColumns(kTopMargin + 11.0, 7.0);
}

} // namespace worksheet
