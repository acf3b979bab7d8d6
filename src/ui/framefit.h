#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace ui
{

class Display;

// Keeps a top-level window's frame (its title bar and border included) on a given rectangle:
// the client area is that rectangle less the edges the window manager draws. Until the
// window is shown those edges are only an estimate (those of a window already on the screen,
// or none); once the window manager has framed the window, the real edges are taken and the
// client area is corrected once more, so the frame never reaches past the rectangle.
class FrameFit : public QObject
{
    Q_OBJECT
public:
    FrameFit(QWidget* window, Display& display);

    // Places the window so that its frame covers `frame`, taking `margins` as the frame's
    // edges for now; a fixed size also keeps a window manager from resizing it. Returns the
    // size of the client area.
    QSize place(const QRect& frame, const QMargins& margins, bool fixedSize);
    // Places the window's client area, of `client` size, with the frame's corner at
    // `frameTopLeft`, whatever edges the window manager draws; no correction follows.
    void placeClient(const QPoint& frameTopLeft, const QSize& client, bool fixedSize);
    // The client area is never smaller than `client`: where the frame's rectangle less the
    // window manager's edges would be, the frame grows around its centre (kept inside the
    // screen's available area) instead. Applied at once to a placed window.
    void setMinimumClient(const QSize& client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const QMargins& margins);
    void resizeClient(const QSize& client, bool fixedSize);
    void correct();
    void correctSoon();

    QWidget* window_;
    Display& display_;
    QRect frame_;
    QSize minimum_client_;
    QMargins margins_;
    bool fixed_ = false;
    bool placed_ = false;
    int corrections_ = 0;
};

// The edges that the window manager draws around a top-level window (none before it is
// framed, or without a window manager).
QMargins frameMarginsOf(const QWidget* window);
// Those of the first visible decorated top-level window, or none (no window manager, none
// shown yet).
QMargins frameMarginsOfShownWindows();

} // namespace ui
