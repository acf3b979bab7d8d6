/*
 * Computes the score screen's rectangles and font sizes from the inner window size alone, and
 * rounds rectangles to pixels as a separate last step.
 */
#include "logic/records/tokutenlayout.h"

#include "services/layout.h"

#include <cmath>

namespace records
{

TokutenLayout tokutenLayout(int innerWidth, int innerHeight)
{
    TokutenLayout l;
    const double H = innerHeight;
    const double W = innerWidth;
    // A height of 579 gives B = 115 and q = 23; the 4 pixels left over stay below the fifth band.
    const double B = std::floor(H / 5.0);
    l.band = B;
    l.fifthOfBand = int(std::floor(B / 5.0));
    const double q = l.fifthOfBand;

    l.Label1 = QRectF(0, 0, W, B);
    l.Label2 = QRectF(2 * B, B, 2 * B, 2 * B);
    l.Label3 = QRectF(4 * B, 2 * B, B, 3 * q);
    const double buttonLeft = W - 2 * B;
    l.cmdkekka = QRectF(buttonLeft, 3.75 * B, 2 * B, 0.25 * B);
    l.Command1 = QRectF(buttonLeft, 4 * B, 2 * B, 0.25 * B);
    l.Command2 = QRectF(buttonLeft, 4.25 * B, 2 * B, 0.25 * B);
    l.Command3 = QRectF(buttonLeft, 4.5 * B, 2 * B, 0.25 * B);
    const QRectF button = l.Command1;
    // Shares the column's right edge and ends where cmdkekka begins: left is W - 3B, top 3.5B.
    l.cmdmatigai = QRectF(button.right() - 1.5 * button.width(), l.cmdkekka.top() - button.height(),
        1.5 * button.width(), button.height());
    l.cmdkiku = QRectF(4.1 * B, 1.4 * B, 0.8 * B, 0.4 * B);

    l.buttonFont = int(std::floor(14.0 * H / 569.0));
    l.headingFont = int(std::floor(60.0 * H / 579.0));
    l.scoreFont = int(std::floor(120.0 * H / 579.0));
    l.unitFont = int(std::floor(40.0 * H / 579.0));
    return l;
}

// Sizes are rounded apart from positions, so equal buttons stay equal. With B = 114, Command2
// covers 484 to 512 and Command3 starts at 513.
QRect toPixels(const QRectF& r)
{
    return QRect(ui::roundHalfEven(r.left()), ui::roundHalfEven(r.top()),
        ui::roundHalfEven(r.width()), ui::roundHalfEven(r.height()));
}

} // namespace records
