#pragma once

#include <QRect>
#include <array>

namespace cover
{

// The cover screen is laid out on a virtual canvas 800 units wide; the scale is the inner
// width in pixels / 800, and every place and size is the scaled value taken to the nearest
// whole pixel (halves to the even neighbour). The lowest controls end 500 units down, so on a
// screen wider than 800 by 520 the height sets the scale instead, and no button falls off the
// bottom of a wide screen.
enum class CoverControl {
    lbl1,
    File1,
    cmdok,
    cmdseiseki,
    cmdmondai,
    imghyosi,
    cmdsiyosya,
    opyomi,
    opkaki,
    lblsiyousya,
    cmdmatigai,
    cmdkiku
};
inline constexpr size_t kCoverControls = size_t(CoverControl::lblsiyousya) + 1;

struct CoverPlace {
    CoverControl control;
    int left, top, width, height; // units
    double fontSize; // units (points at scale 1); 0 for none
};

// In the order the controls are placed.
inline constexpr std::array<CoverPlace, 9> kCoverPlaces { {
    { CoverControl::lbl1, 150, 40, 600, 40, 30 },
    { CoverControl::File1, 50, 100, 400, 350, 30 },
    { CoverControl::cmdok, 250, 450, 300, 50, 20 },
    { CoverControl::cmdseiseki, 600, 450, 150, 50, 20 },
    { CoverControl::cmdmondai, 600, 380, 150, 50, 16 },
    { CoverControl::imghyosi, 500, 100, 160, 250, 0 },
    { CoverControl::cmdsiyosya, 50, 450, 150, 50, 20 },
    { CoverControl::opyomi, 10, 10, 130, 40, 16 },
    { CoverControl::opkaki, 10, 55, 130, 40, 16 },
} };

// Who is practising, shown at the top right while the records table is in use.
inline constexpr CoverPlace kLearnerLabelPlace { CoverControl::lblsiyousya, 450, 4, 340, 32, 16 };
// The review run of missed kanji, offered beside the picture while kanji are due.
inline constexpr CoverPlace kReviewButtonPlace { CoverControl::cmdmatigai, 665, 270, 130, 80, 16 };
// 「きく」, which reads the instruction aloud, to the right of the picture (with a voice only).
inline constexpr CoverPlace kSpeechButtonPlace { CoverControl::cmdkiku, 675, 110, 110, 50, 16 };

inline constexpr int kCoverWidth = 800;
inline constexpr int kCoverHeight = 520;

float coverScale(int innerWidth, int innerHeight);
// The control's place in pixels at the given scale.
QRect coverRect(const CoverPlace& place, float scale);
// The control's font size in points at the given scale (not rounded).
double coverFontSize(const CoverPlace& place, float scale);

} // namespace cover
