#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace ui
{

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

    QColor backgroundColour() const { return background_; }

    // The persistent image, always the size of the box times the device pixel ratio.
    const QImage& image();
    // Shows `picture` instead (shared, not copied: QImage copies its pixels only when one of
    // the two is drawn on next); a picture of another size or pixel ratio is fitted to the box
    // as the box's own image is.
    void setImage(const QImage& picture);
    // The device pixel ratio the image is made for.
    qreal pixelRatio() const;
    // A rectangle of the box in image pixels (covering it), and back.
    QRect toImage(const QRect& box) const;
    QRect toBox(const QRect& pixels) const;

    // Fills the image with the background colour.
    virtual void clear();
    // Copies the whole of `source` stretched or shrunk into `target` (smoothly).
    void drawStretched(const QImage& source, const QRect& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The image to draw on; after drawing, report the area with imageChanged().
    QImage& canvas();
    // Records a change of the image in `area` (image pixels) and repaints that area only, when
    // the event loop next turns.
    virtual void imageChanged(const QRect& area);
    // The pixel ratio the image has now: the screen's once image() or canvas() has fitted it.
    qreal imageRatio() const { return ratio_; }

private:
    void fitImage();

    QImage image_;
    qreal ratio_ = 1.0;
    QColor background_;
};

} // namespace ui
