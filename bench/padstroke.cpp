// How long the writing quiz's drawing pad takes for one stroke segment (a mouse move turned
// into pixels, with the repaint of the changed rectangle and the writing guides), for one
// undo, and for a clear and the undo after it against a full repaint of the pad, on a pad
// sized for a 3840 × 2160 screen, at the device pixel ratio 1 and, in a second run of this
// program under QT_SCALE_FACTOR=2, at 2 (the same screen seen as 1920 × 1080 with every line
// drawn at the screen's own resolution). Prints the figures beside the 16.7 ms of one frame
// at 60 Hz, and the smoothed line's drawing against the plain Qt way (a QPainter line with
// round caps, antialiased, into the same image) of the same segments measured in the same run.

#include "logic/writing/writinglayout.h"
#include "services/layout.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"
#include "ui/smoothline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

struct Figures {
    double median_us;
    double p95_us;
};

Figures summarise(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return { double(ns[ns.size() / 2]) / 1000.0, double(ns[ns.size() * 95 / 100]) / 1000.0 };
}

// Counts the paint events of the pad, so that the figures are known to include repaints, and
// keeps the rectangle of each while `rects` is set.
struct PaintCounter : QObject {
    int paints = 0;
    std::vector<QRect>* rects = nullptr;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (rects)
                rects->push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        return false;
    }
};

// Qt's own share of a segment: a widget in the pad's place that, for each mouse move, asks for
// the repaint of the rectangle the pad asked for at the same move, and copies it from an image
// of the pad's pixels, drawing nothing and showing no guides.
class RepaintOnly : public QWidget
{
public:
    RepaintOnly(const QImage& image, QWidget* parent)
        : QWidget(parent)
        , image_(image)
    {
        setAttribute(Qt::WA_StaticContents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::vector<QRect> rects;
    size_t next = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (next < rects.size())
            update(rects[next++]);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect area = event->rect();
        const qreal ratio = image_.devicePixelRatio();
        painter.drawImage(QRectF(area), image_,
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }

private:
    QImage image_;
};

// The pad drawn the plain Qt way: a QPainter line with round caps, antialiased, from the last
// point to the mouse, straight into the image, and the repaint of its rectangle. The baseline of
// the segment's cost, measured in the same run.
void drawPlainLine(QImage& image, QPointF from, QPointF to, qreal width, QRgb colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

class PlainPad : public ui::PictureBox
{
public:
    using ui::PictureBox::PictureBox;
    int width_ = 1;
    QPointF last_;

protected:
    void mousePressEvent(QMouseEvent* event) override { last_ = event->position(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPointF to = event->position();
        drawPlainLine(canvas(), last_, to, width_, 0xFFFFFFFF);
        const qreal reach = width_ / 2.0 + 2;
        imageChanged(toImage(
            QRectF(last_, to).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect()));
        last_ = to;
    }
};

void send(QWidget& pad, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(
        type, QPointF(at), pad.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&pad, &event);
}

// A point on a zigzag over the pad, about `step` pixels from the one before.
QPoint along(const QSize& size, int i, int step)
{
    const int span = size.width() - 80;
    const int x = 40 + (i * step) % (2 * span);
    const int row = (i * step) / (2 * span);
    return QPoint(x < 40 + span ? x : 40 + 2 * span - (x - 40),
        40 + (row * 37 + (i % 7) * 3) % (size.height() - 80));
}

// Writes over 64 MB, more than the processor's caches hold, so that what is measured next
// finds none of its data there.
void emptyCaches()
{
    static std::vector<quint64> junk(8 << 20, 1);
    for (quint64& word : junk)
        ++word;
}

void measure(const char* title, QSize padSize, int lineWidth)
{
    QWidget window;
    window.resize(padSize + QSize(20, 20));
    ui::PictureBox copy(QColor(0xFF, 0xFF, 0xFF), &window);
    copy.hide();
    copy.resize(padSize);
    ui::DrawingPad pad(QColor(0x00, 0x80, 0x00), &window);
    pad.move(10, 10);
    pad.resize(padSize);
    pad.setUndoCopy(&copy);
    PlainPad plainPad(QColor(0x00, 0x80, 0x00), &window);
    plainPad.move(10, 10);
    plainPad.resize(padSize);
    plainPad.width_ = lineWidth;
    plainPad.hide();
    pad.setPenColour(QColor(0xFF, 0xFF, 0xFF));
    pad.setLineWidth(lineWidth);
    pad.setGuides(1, padSize.height());
    window.show();
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    PaintCounter counter;
    pad.installEventFilter(&counter);

    // Segments: one mouse move each, then the event loop repaints what changed.
    const int segments = 20000;
    std::vector<qint64> segment_ns, plain_segment_ns;
    segment_ns.reserve(segments);
    send(pad, QEvent::MouseButtonPress, along(padSize, 0, 6), Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer timer;
    // The segments' moves to `to`, each timed with the turn of the event loop after it.
    const auto timeMoves = [&](QWidget& to, std::vector<qint64>& into) {
        for (int i = 1; i <= segments; ++i) {
            const QPoint at = along(padSize, i, 6);
            timer.start();
            send(to, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            QCoreApplication::processEvents();
            into.push_back(timer.nsecsElapsed());
        }
    };
    std::vector<QRect> repainted;
    repainted.reserve(segments);
    counter.rects = &repainted;
    timeMoves(pad, segment_ns);
    counter.rects = nullptr;
    send(
        pad, QEvent::MouseButtonRelease, along(padSize, segments, 6), Qt::LeftButton, Qt::NoButton);
    const int segmentPaints = counter.paints;

    // The same moves to a widget that only repaints the same rectangles (Qt's share).
    std::vector<qint64> repaint_only_ns;
    {
        RepaintOnly floor(pad.image(), &window);
        floor.move(10, 10);
        floor.resize(padSize);
        floor.rects = repainted;
        pad.hide();
        floor.show();
        settle();
        timeMoves(floor, repaint_only_ns);
        floor.hide();
        pad.show();
        settle();
    }

    // The same segments on the plain pad in the same place.
    pad.hide();
    plainPad.show();
    settle();
    send(plainPad, QEvent::MouseButtonPress, along(padSize, 0, 6), Qt::LeftButton, Qt::LeftButton);
    timeMoves(plainPad, plain_segment_ns);
    plainPad.hide();
    pad.show();
    settle();

    // Strokes of 60 segments, each started with a press (which keeps the undo copy) and
    // then undone; every tenth time a clear and the undo after it, when the whole pad differs
    // from the copy, against a repaint of the whole pad (the floor of any undo that changes
    // the whole picture on the screen) showing the same image. The processor's caches are
    // emptied before each, so that both read the image from memory, as the undo must; the
    // same repaint again at once, with the image in the caches, is shown beside them.
    const int strokes = 300;
    std::vector<qint64> start_ns, undo_ns, clear_ns, undo_whole_ns, undo_call_ns, repaint_ns,
        warm_ns;
    int wholePaints = 0;
    auto repaint = [&pad, &timer](std::vector<qint64>& into) {
        timer.start();
        pad.update();
        QCoreApplication::processEvents();
        into.push_back(timer.nsecsElapsed());
    };
    for (int s = 0; s < strokes; ++s) {
        const int base = s * 61;
        timer.start();
        send(
            pad, QEvent::MouseButtonPress, along(padSize, base, 6), Qt::LeftButton, Qt::LeftButton);
        start_ns.push_back(timer.nsecsElapsed());
        for (int i = 1; i <= 60; ++i)
            send(pad, QEvent::MouseMove, along(padSize, base + i, 6), Qt::NoButton, Qt::LeftButton);
        send(pad, QEvent::MouseButtonRelease, along(padSize, base + 60, 6), Qt::LeftButton,
            Qt::NoButton);
        QCoreApplication::processEvents();
        timer.start();
        pad.undo();
        QCoreApplication::processEvents();
        undo_ns.push_back(timer.nsecsElapsed());
        if (s % 10 == 0) {
            const int paintsBefore = counter.paints;
            emptyCaches();
            timer.start();
            pad.clear();
            QCoreApplication::processEvents();
            clear_ns.push_back(timer.nsecsElapsed());
            emptyCaches();
            timer.start();
            pad.undo();
            undo_call_ns.push_back(timer.nsecsElapsed());
            QCoreApplication::processEvents();
            undo_whole_ns.push_back(timer.nsecsElapsed());
            emptyCaches();
            repaint(repaint_ns);
            repaint(warm_ns);
            wholePaints += counter.paints - paintsBefore;
        }
    }

    // The drawing alone, smoothed as the pad draws and the plain Qt way, into an image of the
    // pad's pixels: the same segments, alternating, so both see the same load.
    const qreal ratio = pad.devicePixelRatioF();
    QImage plain = pad.image().copy();
    plain.setDevicePixelRatio(1); // drawn in image pixels, as the smoothed line is
    QImage smooth = pad.image().copy();
    ui::StrokeCoverage coverage;
    std::vector<qint64> plain_ns, smooth_ns;
    for (int i = 1; i <= segments; ++i) {
        const QPointF from = QPointF(along(padSize, i - 1, 6)) * ratio;
        const QPointF to = QPointF(along(padSize, i, 6)) * ratio;
        if (i % 60 == 0)
            coverage.clear();
        timer.start();
        drawPlainLine(plain, from, to, lineWidth * ratio, 0xFFFFFFFF);
        plain_ns.push_back(timer.nsecsElapsed());
        timer.start();
        ui::drawSmoothLine(smooth, coverage, from, to, lineWidth * ratio, 0xFFFFFFFF);
        smooth_ns.push_back(timer.nsecsElapsed());
    }

    const Figures segment = summarise(segment_ns);
    const Figures plainDraw = summarise(plain_ns);
    const Figures smoothDraw = summarise(smooth_ns);
    const Figures start = summarise(start_ns);
    const Figures undo = summarise(undo_ns);
    const Figures whole = summarise(undo_whole_ns);
    const Figures cleared = summarise(clear_ns);
    const Figures undoCall = summarise(undo_call_ns);
    const Figures full = summarise(repaint_ns);
    const Figures warm = summarise(warm_ns);
    std::printf("%s: pad %d x %d pixels, line width %d pixels, pixel ratio %.0f (image %d x %d)\n",
        title, padSize.width(), padSize.height(), lineWidth, ratio, pad.image().width(),
        pad.image().height());
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (%d repaints for %d moves)\n",
        "stroke segment (move, draw, repaint)", segment.median_us, segment.p95_us, segmentPaints,
        segments);
    const Figures repaintOnly = summarise(repaint_only_ns);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (segment / this: %.2f)\n",
        "  the same repaints alone (Qt's share)", repaintOnly.median_us, repaintOnly.p95_us,
        segment.median_us / repaintOnly.median_us);
    const Figures plainSegment = summarise(plain_segment_ns);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (smoothed / plain: %.2f)\n",
        "  the plain pad (the baseline)", plainSegment.median_us, plainSegment.p95_us,
        segment.median_us / plainSegment.median_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "  drawing alone, smoothed",
        smoothDraw.median_us, smoothDraw.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (smoothed / plain: %.2f)\n",
        "  drawing alone, QPainter (the baseline)", plainDraw.median_us, plainDraw.p95_us,
        smoothDraw.median_us / plainDraw.median_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "stroke start (keeps the undo copy)",
        start.median_us, start.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "undo of a 60-segment stroke",
        undo.median_us, undo.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "clear (fill, repaint)",
        cleared.median_us, cleared.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (/ full repaint: %.2f)\n",
        "undo after a clear (whole pad)", whole.median_us, whole.p95_us,
        whole.median_us / full.median_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "  the undo alone, before its paint",
        undoCall.median_us, undoCall.p95_us);
    std::printf(
        "  %-40s median %8.1f us   95%% %8.1f us   (%d paints for %zu clears, undos, repaints)\n",
        "  full repaint (the baseline)", full.median_us, full.p95_us, wholePaints,
        4 * repaint_ns.size());
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (undo after a clear / this: %.2f)\n",
        "  the same repaint again at once", warm.median_us, warm.p95_us,
        whole.median_us / warm.median_us);
    std::printf("  one frame at 60 Hz: 16700 us; targets: segment <= 15 us, undo after a clear "
                "<= one frame (%s)\n",
        segment.median_us <= 15 && whole.p95_us <= 16700 ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool scaled = qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2");
    QApplication app(argc, argv);
    if (scaled) {
        // The same screen at scale 2: the layout sees 1920 x 1080, the image has 2 x 2
        // pixels for each of the layout's.
        QMainWindow probe;
        probe.menuBar()->addMenu(QStringLiteral("えらぶ"));
        const int menu = probe.menuBar()->sizeHint().height();
        const QSize screen(1920, 1080);
        const float u = writing::layoutUnit(screen.width(), screen.height() - menu);
        const QSize pad(ui::roundHalfEven(u * 500.0f), ui::roundHalfEven(u * 380.0f));
        std::printf("The same screen at QT_SCALE_FACTOR=2 (%d x %d, menu bar %d)\n\n",
            screen.width(), screen.height(), menu);
        measure("as the quiz lays it out", pad, *writing::lineWidth(u, 2));
        std::printf("\n");
        measure("thickest pen", pad, *writing::lineWidth(u, 4));
        return 0;
    }

    QMainWindow probe;
    probe.menuBar()->addMenu(QStringLiteral("えらぶ"));
    const int menu = probe.menuBar()->sizeHint().height();
    const QSize screen(3840, 2160);
    const float u = writing::layoutUnit(screen.width(), screen.height() - menu);
    const QSize pad(ui::roundHalfEven(u * 500.0f), ui::roundHalfEven(u * 380.0f));
    // The unit taken from the width alone makes the largest pad a 3840-wide screen could have.
    const float wide = float(screen.width()) / float(writing::kCanvasWidth);
    const QSize widest(ui::roundHalfEven(wide * 500.0f), ui::roundHalfEven(wide * 380.0f));

    std::printf("Drawing pad on a %d x %d screen (menu bar %d pixels)\n\n", screen.width(),
        screen.height(), menu);
    measure("as the quiz lays it out", pad, *writing::lineWidth(u, 2));
    std::printf("\n");
    measure("thickest pen", pad, *writing::lineWidth(u, 4));
    std::printf("\n");
    measure("unit from the width alone", widest, *writing::lineWidth(wide, 2));
    std::printf("\n");
    std::fflush(stdout);
    QProcess twice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    twice.setProcessEnvironment(environment);
    twice.setProcessChannelMode(QProcess::ForwardedChannels);
    twice.start(QCoreApplication::applicationFilePath(), {});
    twice.waitForFinished(-1);
    return twice.exitCode();
}
