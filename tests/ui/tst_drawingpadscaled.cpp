// The drawing pad on a screen with a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include "mouseinput.h"
#include "paintrecorder.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace
{

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// A pad of 100 × 60 with its white undo copy in a window of `windowSize` at `padAt`, white
// lines of `lineWidth`, as the writing quiz has them.
struct ScaledPad {
    explicit ScaledPad(
        QSize windowSize = QSize(140, 100), QPoint padAt = QPoint(), int lineWidth = 10)
    {
        window.resize(windowSize);
        copy.resize(100, 60);
        copy.hide();
        pad.move(padAt);
        pad.resize(100, 60);
        pad.setUndoCopy(&copy);
        pad.setPenColour(kWhite);
        pad.setLineWidth(lineWidth);
    }
    // Shows the window; false when it never came on display.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QWidget window;
    ui::PictureBox copy { kWhite, &window };
    ui::DrawingPad pad { kGreen, &window };
};

} // namespace

class TestDrawingPadScaled : public QObject
{
    Q_OBJECT
private slots:
    void imageFollowsThePixelRatio();
    void undoAfterClearRepaintsTheWholePad();
    void screenShowsWhatAWholeRepaintShows();
};

void TestDrawingPadScaled::imageFollowsThePixelRatio()
{
    ScaledPad scaled;
    ui::DrawingPad& pad = scaled.pad;
    pad.setGuidesShown(false);
    QVERIFY(scaled.show());
    QCOMPARE(pad.devicePixelRatioF(), 2.0);
    QCOMPARE(pad.image().size(), QSize(200, 120));
    QCOMPARE(pad.image().devicePixelRatio(), 2.0);

    // A level line 10 pixels wide covers 20 rows of the image: no 2-pixel stairs.
    testing::stroke(&pad, { { 10, 30 }, { 90, 30 } });
    int white = 0;
    for (int y = 0; y < 120; ++y)
        white += pad.image().pixelColor(100, y) == kWhite ? 1 : 0;
    QCOMPARE(white, 20);
    QCOMPARE(pad.image().pixelColor(100, 50), kWhite);
    QCOMPARE(pad.image().pixelColor(100, 49), kGreen);

    // A slanting line has smoothed edges: pixels between white and green.
    pad.clear();
    testing::stroke(&pad, { { 10, 10 }, { 90, 45 } });
    int between = 0;
    for (int y = 0; y < 120; ++y) {
        const QColor c = pad.image().pixelColor(100, y);
        between += c != kWhite && c != kGreen ? 1 : 0;
    }
    QVERIFY2(between >= 2, qPrintable(QString::number(between)));

    // The screen shows every pixel of the image.
    QImage shown = pad.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(200, 120));
    shown.setDevicePixelRatio(1);
    QImage image = pad.image().copy();
    image.setDevicePixelRatio(1);
    QCOMPARE(shown, image);

    // Undo puts back the whole image as it was at the press (the cleared pad).
    pad.undo();
    QImage green(QSize(200, 120), QImage::Format_RGB32);
    green.fill(kGreen);
    image = pad.image().copy();
    image.setDevicePixelRatio(1);
    QCOMPARE(image, green);
}

void TestDrawingPadScaled::undoAfterClearRepaintsTheWholePad()
{
    ScaledPad scaled;
    ui::DrawingPad& pad = scaled.pad;
    QVERIFY(scaled.show());
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, { 10, 30 });
    QTest::mouseMove(&pad, { 90, 50 });
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, { 90, 50 });
    const QImage first = pad.image().copy();
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, { 50, 5 });
    QTest::mouseMove(&pad, { 50, 55 });
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, { 50, 55 });
    pad.clear();
    QCoreApplication::processEvents();

    testing::PaintRecorder recorder(&pad);
    pad.undo();
    QCoreApplication::processEvents();
    // All 100 x 60 of the pad, not the quarter that 100 x 60 image pixels would be.
    QCOMPARE(recorder.painted, QRegion(0, 0, 100, 60));
    QCOMPARE(pad.image(), first);
    // A stroke after it is undone back to the same picture, at the screen's resolution.
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, { 10, 10 });
    QTest::mouseMove(&pad, { 90, 10 });
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, { 90, 10 });
    QVERIFY(pad.image() != first);
    pad.undo();
    QCOMPARE(pad.image(), first);
    QCOMPARE(pad.image().size(), QSize(200, 120));
}

void TestDrawingPadScaled::screenShowsWhatAWholeRepaintShows()
{
    // Segments repainted one by one over the guides show on the screen, pixel for pixel, what
    // the whole pad painted at once shows: no seams between the parts.
    ScaledPad scaled(QSize(260, 160), QPoint(17, 11), 7);
    ui::DrawingPad& pad = scaled.pad;
    QWidget& window = scaled.window;
    pad.setGuides(2, 50);
    QVERIFY(scaled.show());
    const QList<QList<QPoint>> strokes { { { 5, 25 }, { 15, 24 }, { 24, 26 }, { 37, 25 } },
        { { 75, 3 }, { 74, 20 }, { 76, 40 }, { 75, 57 } },
        { { 47, 50 }, { 50, 47 }, { 55, 49 }, { 52, 45 } } };
    for (const QList<QPoint>& stroke : strokes)
        testing::stroke(&pad, stroke, testing::StrokePace::EventLoopBetween);
    QCoreApplication::processEvents();
    // The window's picture in the screen's pixels (the offscreen screen gives as many of them as
    // the window has in its own coordinates, which is enough here); the pad from 34, 22.
    QImage onScreen = window.screen()
                          ->grabWindow(window.winId())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32)
                          .copy(34, 22, 200, 120);
    QImage whole = pad.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), QSize(200, 120));
    onScreen.setDevicePixelRatio(1);
    whole.setDevicePixelRatio(1);
    QCOMPARE(onScreen, whole);
    QCOMPARE(onScreen.pixelColor(30, 50), kWhite);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDrawingPadScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawingpadscaled.moc"
