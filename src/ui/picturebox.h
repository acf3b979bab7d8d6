#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace ui
{

// Copies the pixels of `area` (in image pixels, clipped to both images) from one 32-bit image
// to another.
void copyPixels(QImage& target, const QImage& source, const QRect& area);

// The whole number by which `painter`'s way to its device scales, when that way is such a scale
// and a move by whole pixels, so that a picture made at that pixel ratio lands on the very
// pixels of the drawing it holds; 0 for any other way (a scale of 1.5, a turn, a move by part
// of a pixel).
int wholePixelScale(const QPainter& painter);

// A picture box with a persistent image: the box shows an image of its own size that keeps
// what was drawn on it while the window is covered. The image follows the box's size (new
// parts in the background colour, the old drawing kept at the top left corner) and the
// screen's device pixel ratio: it has size × ratio pixels and carries the ratio, so that a
// QPainter on it works in the box's coordinates and the screen shows every image pixel.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(const QColor& background, QWidget* parent = nullptr);
    ~PictureBox() override;

    // The size in pixels of the image of a box of `boxSize` at device pixel ratio `ratio`.
    static QSize imagePixels(QSize boxSize, qreal ratio);

    // Makes ahead (in idle time) the blank image that a box of `boxSize` at pixel ratio `ratio`
    // in `background` fits itself to when first used: the next box fitted to that size, ratio
    // and colour takes it instead of making its own. A new image of several megabytes costs
    // the kernel a page fault for every 4 KB the first time it is written (2 000 for the
    // writing quiz's pad at 4K), so it is filled a few rows at a time by fillPreparedImage();
    // a box that takes it before it is full fills the rest. The box gives it back when it
    // changes to another image or is deleted, and then the next box of that size and ratio
    // takes it, in any colour. One image is kept; a new call replaces it.
    static void prepareBlankImage(QSize boxSize, qreal ratio, const QColor& background);
    // Fills the next `rows` rows of the image made ahead; whether it is full now.
    static bool fillPreparedImage(int rows);
    // The image made ahead and not taken now (null if none), and how many of its rows are
    // filled.
    static const QImage& preparedBlankImage();
    static int preparedRows();

    QColor backgroundColour() const { return background_; }

    // The persistent image, always the size of the box times the device pixel ratio.
    const QImage& image();
    // The device pixel ratio the image is made for.
    qreal pixelRatio() const;
    // A rectangle of the box in image pixels (covering it), and back.
    QRect toImage(const QRect& box) const;
    QRect toBox(const QRect& pixels) const;

    // Fills the image with the background colour.
    virtual void clear();
    // Copies the whole of `source` stretched or shrunk into `target` (smoothly).
    void drawStretched(const QImage& source, const QRect& target);
    // Copies the pixels of `area` (image pixels) in `source` to the same place of the image; the
    // part of `area` that lies outside either image is left out.
    void copyArea(const QImage& source, const QRect& area);

    // Exchanges the images of this box and `other` without copying a pixel; both count as
    // changed.
    void swapImage(PictureBox& other);
    // Whether the image has the box's size and pixel ratio now (it is fitted when next used).
    bool imageFits() const;

    // Something that holds part of a box's picture elsewhere (a drawing pad that exchanged its
    // image with its undo copy's) and gives it back when the box's image is next used.
    class Loan
    {
    public:
        // Completes `image`, the box's image as it is (not fitted to the box), with the pixels
        // held elsewhere. The box holds no loan any more when this is called.
        virtual void giveBack(QImage& image) = 0;

    protected:
        ~Loan() = default;
    };
    // From now on part of the picture is held by `loan`, which gives it back before the image is
    // next used in any way (shown, read, drawn on or fitted); nullptr ends the loan with nothing
    // given back. The revision does not change by either, nor while the loan lasts: the holder
    // keeps track of the picture itself.
    void lend(Loan* loan) { loan_ = loan; }
    // The image as it is, neither fitted nor given back: for the holder of the loan only.
    QImage& lentImage() { return image_; }

    // Changes every time the image is changed, so a user of the image can tell whether it is
    // still the image it saw last.
    quint64 revision() const { return revision_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The image to draw on; after drawing, report the area with imageChanged().
    QImage& canvas();
    // Records a change of the image in `area` (image pixels) and repaints that area only, when
    // the event loop next turns.
    virtual void imageChanged(const QRect& area);
    // The same, painted at once: for the line under the pen, which is then on the screen before
    // the next move is read, without a wake-up of the event loop for every move.
    void imageChangedNow(const QRect& area);
    // Called before clear(), drawStretched(), copyArea(), swapImage() or fitting to a new size
    // or ratio change the image in `area` (image pixels; the whole image before a fit or an
    // exchange). The image must then be read as it is, with imageAsItIs().
    virtual void aboutToChange(const QRect& area) { Q_UNUSED(area) }
    const QImage& imageAsItIs() const { return image_; }
    // The pixel ratio the image has now: the screen's once image() or canvas() has fitted it.
    qreal imageRatio() const { return ratio_; }

private:
    void fitImage();
    // Gives the image made ahead back when the box holds it, alone.
    void giveBackPreparedImage();

    QImage image_;
    qreal ratio_ = 1.0;
    QColor background_;
    quint64 revision_ = 0;
    Loan* loan_ = nullptr;
};

} // namespace ui
