#pragma once

#include <QRectF>

// The score screen laid out in bands: B is a fifth of the inner height, rounded down, and q a
// fifth of B, rounded down. Places are real numbers of pixels; font sizes whole points.
namespace records
{

struct TokutenLayout {
    double band = 0; // B
    int fifthOfBand = 0; // q
    QRectF Label1; // the heading across the top band
    QRectF Label2; // the score
    QRectF Label3; // "てん", level with the lower half of the score
    QRectF cmdkekka;
    QRectF Command1;
    QRectF Command2;
    QRectF Command3;
    // The retry of the run's misses: above the column of buttons, half as wide again as one
    // of them, reaching further left.
    QRectF cmdmatigai;
    QRectF cmdkiku; // 「きく」, right of the score and above "てん"
    int buttonFont = 0; // Command1 to Command3
    int headingFont = 0; // Label1
    int scoreFont = 0; // Label2
    int unitFont = 0; // Label3
};

TokutenLayout tokutenLayout(int innerWidth, int innerHeight);

// A real rectangle in whole pixels, each of left, top, width and height to the nearest
// (halves to even).
QRect toPixels(const QRectF& r);

} // namespace records
