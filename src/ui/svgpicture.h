#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <future>

namespace ui
{

// A picture drawn from an SVG file, stretched to the widget's size. It is rendered once for
// each size and device pixel ratio and then kept in Qt's pixmap cache, so painting it again,
// or another widget of the same picture and size, costs one pixmap copy. Once the widget has
// its place and is being shown, the picture is rendered on a thread of its own while the window
// comes up, and its first paint takes it from there.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(QString path, QWidget* parent = nullptr);
    ~SvgPicture() override;

    // The picture at the widget's present size and device pixel ratio.
    QPixmap pixmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString path_;
    mutable std::future<QImage> rendering_;
    mutable QString rendering_key_;
};

// The picture of an SVG file stretched to `size` (in device-independent pixels) at the pixel
// ratio `ratio`: rendered once for each size and ratio and then kept in Qt's pixmap cache. An
// empty pixmap for an empty size.
QPixmap svgPixmap(const QString& path, QSize size, qreal ratio);

// Renders the picture svgPixmap(path, size, ratio) gives beside the program, in a thread of its
// own, and puts it in the pixmap cache once it is done (on the thread of `context`, and not if
// `context` is gone by then), so that the first svgPixmap of it costs a look-up.
void prepareSvgPixmap(const QString& path, QSize size, qreal ratio, QObject* context);

// Whether the pixmap cache holds that picture.
bool svgPixmapCached(const QString& path, QSize size, qreal ratio);

// An icon drawn from an SVG file once, at each of the square sizes given (in pixels), without
// Qt's SVG icon engine plug-in.
QIcon svgIcon(const QString& path, const QList<int>& sizes);

} // namespace ui
