#pragma once

#include "logic/strokes/strokedata.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace strokes
{

// How closely a stroke has to follow the model to be taken: やさしい, ふつう, きびしい.
enum class Strictness { Gentle, Normal, Strict };

// What one stroke of the child was found to be, as the pen leaves the pad.
enum class Verdict {
    Right, // the stroke that comes next, begun and drawn as it should be
    WrongStart, // goes as the next stroke goes but begins elsewhere
    Reversed, // the next stroke drawn from its end to its start
    WrongWay, // begins where the next stroke begins but goes another way
    OutOfOrder, // another stroke of the character: not the one that comes next
    TooLong, // the next stroke, longer than the character's shape lets it be
    TooShort, // the next stroke, shorter than the character's shape needs
    Extra, // every stroke of the answer is written already
};

// The help the pad gives for the stroke that comes next, after misses of it: where it begins,
// then its arrow, then the stroke drawn for the child along the textbook glyph.
enum class HintStep { None, StartDot, Arrow, DrawnForYou };

// A length that a character's shape depends on: stroke `shorter` (1-based) is shorter than
// stroke `longer` (土 against 士, 人 against 入).
struct LengthRule {
    int shorter = 0;
    int longer = 0;
    friend bool operator==(const LengthRule&, const LengthRule&) = default;
};

// The length rules of a character; none for most.
QList<LengthRule> lengthRules(const QString& character);

struct Judgement {
    Verdict verdict = Verdict::Right;
    int character = 0; // 0-based: the character of the answer the stroke was meant for
    int expected = 0; // 1-based: the stroke of that character that came next
    friend bool operator==(const Judgement&, const Judgement&) = default;
};

// The gentle line for a child, in hiragana with full-width digits; empty for a right stroke.
QString coachLine(const Judgement& judgement);

// One model character to be written, the square of the pad it is to be written in (the model's
// grid of 0 to 256 laid over it) and the lengths its shape depends on.
struct CoachedCharacter {
    Model model;
    QRectF square;
    QList<LengthRule> lengths;
};

// Follows a child writing an answer stroke by stroke. Each stroke is judged as the pen lifts
// against the stroke that comes next: where it begins, which way it goes, its place in the
// order, and the lengths the shape depends on. How a stroke ends (stopped, hooked, swept, a
// little short or long) is never held against it. Before the first stroke of a character the
// model lies on the character's square; after that it is fitted to the child's own size and
// place, from the strokes taken so far.
class StrokeCoach
{
public:
    StrokeCoach() = default;
    StrokeCoach(QList<CoachedCharacter> characters, Strictness strictness);

    // Judges the next stroke (the points the pen passed through, in pad coordinates). A right
    // stroke is taken; any other is not, and counts as a miss of the stroke that comes next.
    Judgement judge(const QList<QPointF>& stroke);
    // Starts again with these strokes on the pad: the leading ones that are right are taken,
    // and nothing counts as a miss (after an undo, a clear or the eraser).
    void restart(const QList<QList<QPointF>>& onPad);

    bool isEmpty() const { return characters_.isEmpty(); }
    bool complete() const;
    // The character and its stroke (0-based) that come next; meaningful while not complete.
    int currentCharacter() const { return character_; }
    int nextStroke() const { return taken_; }
    int misses() const { return misses_; }
    HintStep hint() const;
    // Where a point of the model's grid of the current character lies on the pad, and how many
    // pad units one unit of the grid is, as fitted to the strokes taken so far.
    QPointF toPad(const QPointF& grid) const;
    double padScale() const { return scale_; }

private:
    struct Fitted {
        QPointF start;
        QPointF end;
        double length = 0; // along the pen's path, in grid units
    };
    Fitted onGrid(const QList<QPointF>& stroke) const;
    void fit();
    void advance();

    QList<CoachedCharacter> characters_;
    Strictness strictness_ = Strictness::Normal;
    int character_ = 0;
    int taken_ = 0; // strokes of the current character taken
    int misses_ = 0;
    QList<QList<QPointF>> drawn_; // the strokes taken of the current character, pad coordinates
    double scale_ = 1.0;
    QPointF offset_;
};

} // namespace strokes
