// How long the writing quiz's drawing pad takes for one stroke segment (a mouse move turned
// into pixels, with the repaint of the changed rectangle) and for one undo, on a pad sized for
// a 3840 × 2160 screen. Prints the figures beside the 16.7 ms of one frame at 60 Hz.

#include "ui/drawingpad.h"
#include "ui/layout.h"
#include "ui/picturebox.h"
#include "writing/writinglayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double median_us;
    double p95_us;
};

Figures summarise(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return {double(ns[ns.size() / 2]) / 1000.0, double(ns[ns.size() * 95 / 100]) / 1000.0};
}

// Counts the paint events of the pad, so that the figures are known to include repaints.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void send(ui::DrawingPad& pad, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), pad.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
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
    pad.setPenColour(QColor(0xFF, 0xFF, 0xFF));
    pad.setLineWidth(lineWidth);
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    PaintCounter counter;
    pad.installEventFilter(&counter);

    // Segments: one mouse move each, then the event loop repaints what changed.
    const int segments = 20000;
    std::vector<qint64> segment_ns;
    segment_ns.reserve(segments);
    send(pad, QEvent::MouseButtonPress, along(padSize, 0, 6), Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer timer;
    for (int i = 1; i <= segments; ++i) {
        const QPoint at = along(padSize, i, 6);
        timer.start();
        send(pad, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        segment_ns.push_back(timer.nsecsElapsed());
    }
    send(pad, QEvent::MouseButtonRelease, along(padSize, segments, 6), Qt::LeftButton,
         Qt::NoButton);
    const int segmentPaints = counter.paints;

    // Strokes of 60 segments, each started with a press (which keeps the undo copy) and
    // then undone; and the undo after clearing, when the whole pad differs from the copy.
    const int strokes = 300;
    std::vector<qint64> start_ns, undo_ns, undo_whole_ns;
    for (int s = 0; s < strokes; ++s) {
        const int base = s * 61;
        timer.start();
        send(pad, QEvent::MouseButtonPress, along(padSize, base, 6), Qt::LeftButton,
             Qt::LeftButton);
        start_ns.push_back(timer.nsecsElapsed());
        for (int i = 1; i <= 60; ++i)
            send(pad, QEvent::MouseMove, along(padSize, base + i, 6), Qt::NoButton,
                 Qt::LeftButton);
        send(pad, QEvent::MouseButtonRelease, along(padSize, base + 60, 6), Qt::LeftButton,
             Qt::NoButton);
        QCoreApplication::processEvents();
        timer.start();
        pad.undo();
        QCoreApplication::processEvents();
        undo_ns.push_back(timer.nsecsElapsed());
        if (s % 10 == 0) {
            pad.clear();
            QCoreApplication::processEvents();
            timer.start();
            pad.undo();
            QCoreApplication::processEvents();
            undo_whole_ns.push_back(timer.nsecsElapsed());
        }
    }

    const Figures segment = summarise(segment_ns);
    const Figures start = summarise(start_ns);
    const Figures undo = summarise(undo_ns);
    const Figures whole = summarise(undo_whole_ns);
    std::printf("%s: pad %d x %d pixels, line width %d pixels\n", title, padSize.width(),
                padSize.height(), lineWidth);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us   (%d repaints for %d moves)\n",
                "stroke segment (move, draw, repaint)", segment.median_us, segment.p95_us,
                segmentPaints, segments);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "stroke start (keeps the undo copy)",
                start.median_us, start.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "undo of a 60-segment stroke",
                undo.median_us, undo.p95_us);
    std::printf("  %-40s median %8.1f us   95%% %8.1f us\n", "undo after clearing (whole pad)",
                whole.median_us, whole.p95_us);
    std::printf("  one frame at 60 Hz: 16700 us; targets: segment <= 20 us, undo <= 500 us\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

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
    return 0;
}
