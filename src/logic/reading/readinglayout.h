#pragma once

#include <QPointF>
#include <QString>
#include <array>

// The reading quiz laid out in one unit: the inner height of its window divided by 573. Every
// place and size is a whole number of units turned into pixels (nearest, halves to even);
// font sizes are units in points. Nothing here needs a widget, so any screen size can be tried.
namespace reading
{

inline constexpr int kKeyCount = 90;
inline constexpr int kKeyColumns = 18;
inline constexpr int kMarkCount = 10;

// Width, height, left and top in whole pixels, the order in which a control is placed.
struct Placement {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct ReadingLayout {
    float unit = 0;

    // Places in the window's inner area.
    Placement picboard;
    Placement lblmondai;
    Placement Label1;
    Placement lblhinto;
    Placement txtkana;
    Placement lblkai;
    Placement cmdmodoru;
    Placement cmdtasikame;
    Placement cmdkesu;
    Placement lblmaru;
    Placement picten;

    // The keys inside picboard: key 0's size, and each key's place in single precision as
    // the columns and rows of 40 units give it, then in whole pixels.
    Placement key;
    std::array<QPointF, kKeyCount> keyPlace {};
    std::array<Placement, kKeyCount> keys {};

    // The progress marks inside picten, mark 0 at the bottom.
    std::array<Placement, kMarkCount> marks {};

    // Font sizes in points.
    float keyFont = 0;
    float smallKanaFont = 0;
    float sentenceFont = 0; // lblmondai and Label1
    float answerFont = 0; // txtkana
    float numberFont = 0; // lblkai
    float judgementFont = 0; // lblmaru
    float buttonFont = 0;
    float markFont = 0;
    float hintFont = 0;
};

// Inner height in pixels over 573, in single precision.
float layoutUnit(int innerHeight);

// Every place, size and font size of the screen for an inner height in pixels.
ReadingLayout readingLayout(int innerHeight);

// Pixels from the left of the sentence to the character at 1-based `position`, for a sentence
// font of `pointSize`: 1.32 pixels per point for each character before it.
float overlayOffset(float pointSize, int position);
// The pitch in pixels at which the sentence and its overlay set their characters.
float characterPitch(float pointSize);

// The kana keyboard: five rows of eighteen keys, the kana table read from right to left.
// An empty caption is a blank key.
QString keyCaption(int key);
// Palette number of a key's face, by its column.
int keyPalette(int key);
// Every key reacts except fourteen of the blank ones (the blank key 25 reacts and adds nothing).
bool keyEnabled(int key);
// ゃ, っ, ゅ and ょ, shown smaller.
bool isSmallKana(int key);

// Progress mark i reads (i + 1) × 10 and has the palette colour 5 + i.
QString markCaption(int mark);
int markPalette(int mark);

} // namespace reading
