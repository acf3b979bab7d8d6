#pragma once

#include <QList>
#include <QRectF>

namespace worksheet
{

// The worksheet's page, in millimetres from the top left corner of an A4 page in portrait.
inline constexpr double kPageWidth = 210.0;
inline constexpr double kPageHeight = 297.0;
inline constexpr double kMargin = 15.0;
inline constexpr double kTopMargin = 12.0;
inline constexpr double kHeaderHeight = 20.0;
inline constexpr int kProblems = 10;
// The answer is traced this many times.
inline constexpr int kTraceCopies = 3;
// The square of a kanji's stroke order, large enough for its stroke numbers to be read.
inline constexpr double kStrokeSquare = 21.5;

// The header: the title on the first line; the date and the child's name on the second.
struct HeaderLayout {
    QRectF title;
    QRectF date;
    QRectF name;
    QRectF nameLine; // the line the name stands on (or is written on)
};
HeaderLayout headerLayout();

// The band of problem `index` (0 to 9) below the header.
QRectF problemBand(int index);

// One problem of the writing page: its number, one cell per kana of the sentence, an empty
// writing square per kanji of the answer, the answer to trace (on the second line, kTraceCopies
// copies of the whole answer one after the other: trace[c * answerLength + k] is kanji k of
// copy c) and a square per kanji for its stroke order.
struct WritingRow {
    QRectF number;
    QList<QRectF> sentence;
    QList<QRectF> squares;
    QList<QRectF> trace;
    QList<QRectF> strokeOrder;
};
WritingRow writingRow(int index, int sentenceLength, int answerLength);

// One problem of the reading page: its number, one cell per character of the sentence as the
// child reads it (kanji in), and the box for the reading above the kanji: as wide as the
// kanji, or wider when the reading needs more room (kReadingKanaWidth per kana).
inline constexpr double kReadingCell = 12.0;
inline constexpr double kReadingKanaWidth = 7.0;
struct ReadingRow {
    QRectF number;
    QList<QRectF> sentence;
    QRectF readingBox;
};
// `position` is the 1-based place of the kanji in the shown sentence, `answerLength` the
// number of kanji and `readingLength` the number of kana of the reading.
ReadingRow readingRow(
    int index, int sentenceLength, int position, int answerLength, int readingLength);

// One problem of the answer page: its number, the sentence as the child reads it (kanji in),
// the reading of the kanji and the kanji themselves; the column headings stand where the other
// pages have the date and the name.
struct AnswerRow {
    QRectF number;
    QRectF sentence;
    QRectF reading;
    QRectF kanji;
};
AnswerRow answerRow(int index);
AnswerRow answerHeadings();

} // namespace worksheet
