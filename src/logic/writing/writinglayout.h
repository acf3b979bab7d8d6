#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace writing
{

// The writing quiz is laid out on a canvas 1016 units wide; the layout unit is the inner
// width in pixels / 1016, and every place and size is the unit times a fixed number, taken to
// the nearest whole pixel (halves to the even neighbour). Products are single precision, as
// the unit is. The lowest buttons end 650 units down, so on a screen wider than 1016 by 660
// the inner height sets the unit instead and the buttons stay on the screen.
inline constexpr int kCanvasWidth = 1016;
inline constexpr int kCanvasHeight = 660;

enum class WritingControl {
    lblkai,
    lblten,
    lblmondai,
    lblkotae,
    picback,
    pickotae,
    pichozon,
    pictool,
    cmdtasikame,
    cmdmaru,
    cmdbatu,
    cmdrensyu,
    cmdtugi,
    // The tool buttons are placed inside pictool.
    cmdsen,
    cmdkesu,
    cmdyarinaosi,
    cmdclear,
    cmdfutosa,
    cmdcolor,
    lblkana,
    // The writing aids around them.
    cmdkakijyun,
    lblhinto,
    pickakijyun,
    cmdjyuji,
    cmdkiku // 「きく」, with a voice only
};
inline constexpr size_t kWritingControls = size_t(WritingControl::cmdkiku) + 1;

struct WritingPlace {
    WritingControl control;
    int left, top, width, height; // units
};

// In the order the controls are placed.
inline constexpr std::array<WritingPlace, 19> kWritingPlaces { {
    { WritingControl::lblkai, 100, 20, 300, 60 },
    { WritingControl::lblten, 600, 20, 300, 60 },
    { WritingControl::lblmondai, 50, 80, 900, 100 },
    { WritingControl::lblkotae, 0, 180, 400, 300 },
    { WritingControl::picback, 0, 180, 500, 380 },
    { WritingControl::pickotae, 400, 180, 500, 380 },
    { WritingControl::pichozon, 0, 0, 1000, 400 },
    { WritingControl::pictool, 900, 180, 100, 380 },
    { WritingControl::cmdtasikame, 100, 580, 200, 70 },
    { WritingControl::cmdmaru, 330, 580, 70, 70 },
    { WritingControl::cmdbatu, 430, 580, 70, 70 },
    { WritingControl::cmdrensyu, 530, 580, 150, 70 },
    { WritingControl::cmdtugi, 700, 580, 150, 70 },
    { WritingControl::cmdsen, 10, 10, 80, 30 },
    { WritingControl::cmdkesu, 10, 50, 80, 30 },
    { WritingControl::cmdyarinaosi, 10, 90, 80, 30 },
    { WritingControl::cmdclear, 10, 130, 80, 30 },
    { WritingControl::cmdfutosa, 10, 170, 80, 30 },
    { WritingControl::cmdcolor, 10, 210, 80, 30 },
} };

struct WritingFontSize {
    WritingControl control;
    int size; // units: points at unit 1
};

// The fonts set with the layout; the answer label's and the pad's are replaced for every
// question by answerFontSizes().
inline constexpr std::array<WritingFontSize, 15> kWritingFontSizes { {
    { WritingControl::lblkai, 30 },
    { WritingControl::lblten, 30 },
    { WritingControl::lblmondai, 64 },
    { WritingControl::lblkana, 64 },
    { WritingControl::lblkotae, 120 },
    { WritingControl::cmdtasikame, 24 },
    { WritingControl::cmdrensyu, 20 },
    { WritingControl::cmdtugi, 24 },
    { WritingControl::cmdsen, 12 },
    { WritingControl::cmdkesu, 12 },
    { WritingControl::cmdyarinaosi, 10 },
    { WritingControl::cmdclear, 12 },
    { WritingControl::cmdfutosa, 12 },
    { WritingControl::cmdcolor, 12 },
    { WritingControl::pickotae, 120 },
} };

// The writing aids, placed after the controls above: the stroke-order button right of つぎ,
// the stroke-order view over the model answer, the hint under it, the guides button in the
// tool box under the six tools.
inline constexpr std::array<WritingPlace, 5> kAidPlaces { {
    { WritingControl::cmdkakijyun, 870, 580, 130, 70 },
    { WritingControl::pickakijyun, 50, 180, 300, 300 },
    { WritingControl::lblhinto, 10, 485, 380, 85 },
    { WritingControl::cmdjyuji, 10, 250, 80, 30 },
    // Between the question number and the score, above the sentence.
    { WritingControl::cmdkiku, 440, 25, 120, 50 },
} };
inline constexpr std::array<WritingFontSize, 4> kAidFontSizes { {
    { WritingControl::cmdkakijyun, 20 },
    { WritingControl::lblhinto, 22 },
    { WritingControl::cmdjyuji, 12 },
    { WritingControl::cmdkiku, 24 },
} };

// The layout unit for an inner area of the given size in pixels.
float layoutUnit(int innerWidth, int innerHeight);

// roundHalfEven(unit × units) in whole pixels.
int scaled(float unit, int units);
// The control's place in pixels.
QRect placeRect(const WritingPlace& place, float unit);
// A font size in points: unit × units, not rounded.
double fontSize(float unit, int units);

// The pen's line width in pixels for thickness level 0 to 4; nothing for any other level.
std::optional<int> lineWidth(float unit, int level);

// The cell of the saved-answers panel that holds the drawing of the question asked at
// `place` (0 to 9): five columns, two rows, each cell roundHalfEven(unit × 200) square.
QRect answerCell(float unit, int place);

struct AnswerFontSizes {
    double label; // the model answer beside the pad
    double pad; // the practice model printed on the pad
};
// A one-character answer is shown larger than an empty or longer one.
AnswerFontSizes answerFontSizes(float unit, const QString& answer);

// Every character of the problem sentence is drawn in a cell of fontSize × 1.32 pixels, so
// that the marker over the target lines up with the characters it covers.
double characterPitch(double fontSize);

struct TargetMarker {
    bool shown = false;
    QString text; // the target characters; empty when the position lies past the sentence
    int left = 0; // pixels, in the same coordinates as `sentenceLeft`
};
// The marker for the target at 1-based `position` spanning `length` characters of
// `sentence`, drawn in a font of `fontSize` points. A position or length of zero or less
// leaves the sentence unmarked.
TargetMarker targetMarker(
    const QString& sentence, int position, int length, int sentenceLeft, double fontSize);

// The pad (the part of the screen a child writes on): its size in a quiz whose inner area is
// `innerSize`, and its colour (0xRRGGBB).
QSize padSize(QSize innerSize);
inline constexpr unsigned kPadColour = 0x008000;

// "だい1もん" for the first question, "だい 2 もん" to "だい 10 もん" after it.
QString questionCaption(int place);

} // namespace writing
