#include "mouseinput.h"
#include "paintrecorder.h"
#include "testmain.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"
#include "ui/smoothline.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPointingDevice>
#include <QRegion>
#include <QTabletEvent>
#include <QTest>
#include <cmath>
#include <memory>

namespace
{

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// A pad of 200 × 120 pixels with its white undo copy, as the writing quiz has them.
struct Pad {
    Pad()
    {
        copy.resize(200, 120);
        pad.resize(200, 120);
        pad.setUndoCopy(&copy);
        pad.setPenColour(kWhite);
        pad.setLineWidth(10);
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        testing::sendMouse(&pad, type, at, button, held);
    }
    // Presses `button` at the first point, moves through the others holding `held`, releases.
    void drag(const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton,
        Qt::MouseButtons held = Qt::LeftButton)
    {
        testing::stroke(&pad, points, testing::StrokePace::AtOnce, button, held);
    }

    // The same through QTest's mouse events, as the window system delivers them.
    void stroke(const QList<QPoint>& points)
    {
        QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::mouseMove(&pad, points.at(i));
        QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, points.last());
    }

    // Two strokes across the pad, the top one and then the bottom one, and a clear: the
    // picture after the first stroke, which an undo brings back.
    QImage twoStrokesCleared()
    {
        stroke({ { 20, 20 }, { 180, 20 } });
        const QImage first = snapshot();
        stroke({ { 20, 100 }, { 180, 100 } });
        pad.clear();
        return first;
    }

    QColor at(int x, int y) { return pad.image().pixelColor(x, y); }
    QImage snapshot() { return pad.image().copy(); }

    ui::PictureBox copy { kWhite };
    ui::DrawingPad pad { kGreen };
};

QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// How much of the column a white line on green covers, in pixels: a white pixel counts 1, a
// blend of white and green its share of white.
double coverInColumn(const QImage& image, int x)
{
    double cover = 0;
    for (int y = 0; y < image.height(); ++y)
        cover += image.pixelColor(x, y).red() / 255.0;
    return cover;
}

int countInColumn(const QImage& image, int x, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// Counts the requests to repaint that reach a window.
class UpdateRequests : public QObject
{
public:
    explicit UpdateRequests(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::UpdateRequest ? 1 : 0;
        return false;
    }
};

} // namespace

class TestDrawingPad : public QObject
{
    Q_OBJECT
private slots:
    void leftDragDrawsLinesOfTheWidth_data();
    void leftDragDrawsLinesOfTheWidth();
    void strokeEndsAreRound();
    void strokeFollowsEveryMove();
    void otherButtonsDrawNothing_data();
    void otherButtonsDrawNothing();
    void pressWithoutMoveDrawsARoundDot();
    void moveAfterAPressWithTwoButtonsDrawsOverEarlierStrokes();
    void undoPutsBackTheImageBeforeTheLastStroke();
    void undoBeforeAnyStrokeTurnsThePadWhite();
    void undoAfterClearBringsBackTheDrawingBeforeTheLastStroke();
    void undoAfterClearKeepsItsPictureThroughRepeatsClearsAndStrokes();
    void undoCopyChangedElsewhereIsStillRestoredWhole();
    void undoAfterClearSharesTheUndoPictureWithoutCopyingIt();
    void undoAfterClearThenUndoStrokesAndClearsAsWithCopies();
    void resizedAfterAnUndoAfterAClearUndoesAsWithCopies();
    void anyMixOfUndosAfterClearsEndsAsWithWholeImageCopies();
    void clearKeepsTheUndoCopyAndMovesTheCurrentPoint();
    void anyMixOfToolsEndsAsWithWholeImageCopies();
    void printedTextIsInThePenColourOnTheImage();
    void segmentRepaintsOnlyItsRectangle();
    void stretchedCopyFillsOnlyItsCell();
    void guidesLieUnderTheDrawingAndNeverInIt();
    void screenShowsWhatAWholeRepaintShows();
    void strokesAreKeptForTheComparison();
    void penPressureSetsTheWidthAndTheEraserEndErases();
    void oneFingerDrawsAndATapMakesADot();
};

namespace
{

// A pen tablet's stylus, by its tip or its eraser end.
QPointingDevice* stylus(QPointingDevice::PointerType end)
{
    static QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    static QPointingDevice eraser(QStringLiteral("eraser"), 2, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    return end == QPointingDevice::PointerType::Eraser ? &eraser : &pen;
}

void sendTablet(QWidget& to, QEvent::Type type, QPointF at, qreal pressure,
    QPointingDevice::PointerType end, Qt::MouseButton button, Qt::MouseButtons held)
{
    QTabletEvent event(type, stylus(end), at, to.mapToGlobal(at), pressure, 0, 0, 0, 0, 0,
        Qt::NoModifier, button, held);
    QCoreApplication::sendEvent(&to, &event);
}

// The rows of column x that are not green.
int inkRows(const QImage& image, int x)
{
    return image.height() - countInColumn(image, x, kGreen);
}

} // namespace

void TestDrawingPad::leftDragDrawsLinesOfTheWidth_data()
{
    QTest::addColumn<int>("width");
    for (int width : { 2, 3, 5, 6, 8, 10, 12, 15, 16, 20 })
        QTest::addRow("width %d", width) << width;
}

void TestDrawingPad::leftDragDrawsLinesOfTheWidth()
{
    QFETCH(int, width);
    Pad p;
    p.pad.setLineWidth(width);
    p.drag({ { 40, 60 }, { 90, 60 }, { 160, 60 } });
    const QImage image = p.snapshot();
    for (int x : { 50, 100, 150 }) {
        // Smoothed: the line's edges lie on the row boundaries for an even width, so it
        // fills whole rows; an odd width leaves a half-covered row on each side.
        QVERIFY2(std::abs(coverInColumn(image, x) - width) <= 0.05,
            qPrintable(QString::number(coverInColumn(image, x))));
        QCOMPARE(countInColumn(image, x, kWhite), width % 2 == 0 ? width : width - 1);
        QCOMPARE(countInColumn(image, x, kWhite) + countInColumn(image, x, kGreen),
            width % 2 == 0 ? 120 : 118);
    }
    QCOMPARE(countInColumn(image, 20, kWhite), 0);
    QCOMPARE(coverInColumn(image, 20), 0.0);
}

void TestDrawingPad::strokeEndsAreRound()
{
    Pad p;
    p.pad.setLineWidth(20);
    p.drag({ { 60, 60 }, { 140, 60 } });
    // The end reaches half the width beyond the last point along the line...
    QCOMPARE(p.at(140 + 8, 60), kWhite);
    QCOMPARE(p.at(60 - 8, 60), kWhite);
    QCOMPARE(p.at(140 + 12, 60), kGreen);
    // ...but not into the corners a square end would fill.
    QCOMPARE(p.at(140 + 8, 60 - 8), kGreen);
    QCOMPARE(p.at(60 - 8, 60 + 8), kGreen);
    QCOMPARE(p.at(140, 60 - 8), kWhite);
}

void TestDrawingPad::strokeFollowsEveryMove()
{
    Pad p;
    p.pad.setLineWidth(4);
    // An L: each segment starts where the last one ended.
    p.drag({ { 30, 20 }, { 30, 100 }, { 170, 100 } });
    QCOMPARE(p.at(30, 60), kWhite);
    QCOMPARE(p.at(100, 100), kWhite);
    // No straight line from the first point to the last.
    QCOMPARE(p.at(100, 60), kGreen);
    QCOMPARE(p.pad.currentPoint(), QPoint(170, 100));
}

void TestDrawingPad::otherButtonsDrawNothing_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("held");
    QTest::addRow("right") << int(Qt::RightButton) << int(Qt::RightButton);
    QTest::addRow("middle") << int(Qt::MiddleButton) << int(Qt::MiddleButton);
    QTest::addRow("left and right") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton);
    QTest::addRow("right pressed while left held")
        << int(Qt::RightButton) << int(Qt::LeftButton | Qt::RightButton);
}

void TestDrawingPad::otherButtonsDrawNothing()
{
    QFETCH(int, pressed);
    QFETCH(int, held);
    Pad p;
    p.drag(
        { { 40, 40 }, { 100, 80 }, { 160, 40 } }, Qt::MouseButton(pressed), Qt::MouseButtons(held));
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
}

void TestDrawingPad::pressWithoutMoveDrawsARoundDot()
{
    Pad p;
    p.drag({ { 20, 20 }, { 180, 20 } });
    const QImage drawn = p.snapshot();
    p.drag({ { 100, 80 } });
    // A dot of the line width (10) around the point, round: not into a square's corners.
    for (QPoint white :
        { QPoint(100, 80), QPoint(96, 80), QPoint(103, 80), QPoint(100, 76), QPoint(102, 82) })
        QCOMPARE(p.at(white.x(), white.y()), kWhite);
    for (QPoint green :
        { QPoint(106, 80), QPoint(93, 80), QPoint(100, 86), QPoint(104, 84), QPoint(95, 75) })
        QCOMPARE(p.at(green.x(), green.y()), kGreen);
    QCOMPARE(
        p.pad.strokes(), QList<QList<QPointF>>({ { { 20, 20 }, { 180, 20 } }, { { 100, 80 } } }));
    // The press took the undo copy first, so undo takes the dot away and keeps the stroke.
    p.pad.undo();
    QCOMPARE(p.snapshot(), drawn);
    QCOMPARE(p.pad.strokes(), QList<QList<QPointF>>({ { { 20, 20 }, { 180, 20 } } }));
}

void TestDrawingPad::moveAfterAPressWithTwoButtonsDrawsOverEarlierStrokes()
{
    Pad p;
    p.drag({ { 20, 60 }, { 180, 60 } });
    const QImage before = p.snapshot();
    // Left pressed while the right is held: the undo copy is taken and nothing drawn; moving
    // with the left alone then draws from that point, over the white stroke too.
    const QColor red(0xFF, 0x00, 0x00);
    p.pad.setPenColour(red);
    p.send(QEvent::MouseButtonPress, { 100, 20 }, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(p.snapshot(), before);
    p.pad.setLineWidth(9);
    p.send(QEvent::MouseMove, { 100, 100 }, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(p.at(100, 40), red);
    QCOMPARE(p.at(100, 60), red);
    // The red line's smoothed edge blends over the white stroke as over the green pad.
    QCOMPARE(p.at(95, 40), QColor(0x80, 0x40, 0x00));
    QCOMPARE(p.at(95, 60), QColor(0xFF, 0x7F, 0x7F));
    QCOMPARE(p.pad.strokes().size(), 1);
    p.pad.undo();
    QCOMPARE(p.snapshot(), before);
}

void TestDrawingPad::undoPutsBackTheImageBeforeTheLastStroke()
{
    Pad p;
    p.drag({ { 20, 20 }, { 180, 20 } });
    const QImage first = p.snapshot();
    p.pad.setPenColour(QColor(0xFF, 0x00, 0x00));
    p.drag({ { 20, 90 }, { 100, 60 }, { 180, 90 } });
    QVERIFY(p.snapshot() != first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoBeforeAnyStrokeTurnsThePadWhite()
{
    Pad p;
    p.pad.undo();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kWhite));
    p.pad.undo();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kWhite));
    // White strokes no longer show until the pad is cleared.
    p.drag({ { 20, 20 }, { 180, 100 } });
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kWhite));
}

void TestDrawingPad::undoAfterClearBringsBackTheDrawingBeforeTheLastStroke()
{
    Pad p;
    const QImage first = p.twoStrokesCleared();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoAfterClearKeepsItsPictureThroughRepeatsClearsAndStrokes()
{
    // An undo after a clear shares the undo copy's picture; that picture must stay the one before
    // the last stroke whatever follows.
    Pad p;
    const QImage first = p.twoStrokesCleared();
    p.pad.undo();
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    p.pad.clear();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    QCOMPARE(p.copy.image(), first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    // A stroke after the undo starts from the restored picture, and undo goes back to it.
    p.drag({ { 20, 60 }, { 180, 60 } });
    QCOMPARE(p.copy.image(), first);
    QVERIFY(p.snapshot() != first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoCopyChangedElsewhereIsStillRestoredWhole()
{
    Pad p;
    p.drag({ { 20, 20 }, { 180, 20 } });
    p.drag({ { 20, 100 }, { 180, 100 } });
    // Something else paints over the undo copy: undo shows that picture, all of it.
    p.copy.clear();
    p.copy.drawStretched(filled(QSize(10, 10), QColor(0x00, 0x00, 0xFF)), QRect(150, 0, 50, 50));
    p.pad.undo();
    QCOMPARE(p.snapshot(), p.copy.image());
}

void TestDrawingPad::undoAfterClearSharesTheUndoPictureWithoutCopyingIt()
{
    Pad p;
    p.stroke({ { 20, 20 }, { 180, 20 } });
    const QImage first = p.snapshot();
    p.stroke({ { 20, 100 }, { 180, 100 } });
    const auto pixels = [](const QImage& image) { return quintptr(image.constBits()); };
    QVERIFY(pixels(p.pad.image()) != pixels(p.copy.image()));
    // The undo after a clear shows the copy's pixels themselves, not a copy of them.
    p.pad.clear();
    p.pad.undo();
    QCOMPARE(pixels(p.pad.image()), pixels(p.copy.image()));
    QCOMPARE(p.snapshot(), first);
    // A clear then changes the pad alone, and the copy keeps the picture before the stroke.
    p.pad.clear();
    QVERIFY(pixels(p.pad.image()) != pixels(p.copy.image()));
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    QCOMPARE(p.copy.image(), first);
    // So does a stroke after the undo.
    p.pad.undo();
    p.stroke({ { 20, 60 }, { 180, 60 } });
    QCOMPARE(p.copy.image(), first);
    QVERIFY(p.snapshot() != first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoAfterClearThenUndoStrokesAndClearsAsWithCopies()
{
    // Only the pad is looked at here, never the undo copy.
    Pad p;
    const QImage green = filled(QSize(200, 120), kGreen);
    p.stroke({ { 20, 20 }, { 180, 20 } });
    const QImage first = p.snapshot();
    p.stroke({ { 20, 100 }, { 180, 100 } });
    const QImage both = p.snapshot();
    p.pad.clear();
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    // A stroke after the undo draws over the restored picture; undo takes just that stroke
    // away, and again.
    p.pad.setPenColour(QColor(0xFF, 0x00, 0xFF));
    p.stroke({ { 10, 110 }, { 100, 10 }, { 190, 110 } });
    QCOMPARE(p.at(100, 12), QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(p.at(20, 20), kWhite);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    // Two strokes, a clear, undo: the picture at the second stroke's press.
    p.pad.setPenColour(kWhite);
    p.stroke({ { 20, 100 }, { 180, 100 } });
    QCOMPARE(p.snapshot(), both);
    p.stroke({ { 100, 5 }, { 100, 115 } });
    p.pad.clear();
    QCOMPARE(p.snapshot(), green);
    p.pad.undo();
    QCOMPARE(p.snapshot(), both);
    // A stroke on the cleared pad, then undo: the cleared pad.
    p.pad.clear();
    p.stroke({ { 30, 60 }, { 170, 60 } });
    QVERIFY(p.snapshot() != green);
    p.pad.undo();
    QCOMPARE(p.snapshot(), green);
    p.pad.undo();
    QCOMPARE(p.snapshot(), green);
    // Text printed after an undo after a clear is undone like a stroke's drawing.
    p.stroke({ { 20, 20 }, { 180, 20 } });
    p.pad.clear();
    p.pad.undo();
    QCOMPARE(p.snapshot(), green);
    QFont font = p.pad.font();
    font.setPixelSize(80);
    p.pad.setFont(font);
    p.pad.setPenColour(QColor(0x80, 0x80, 0x80));
    p.pad.printText(QStringLiteral("十"), QPoint(0, 0));
    QVERIFY(p.snapshot() != green);
    p.pad.undo();
    QCOMPARE(p.snapshot(), green);
    // So is a picture put on the pad from elsewhere.
    p.stroke({ { 20, 20 }, { 180, 20 } });
    p.pad.clear();
    p.pad.undo();
    p.pad.drawStretched(filled(QSize(10, 10), QColor(0x00, 0x00, 0xFF)), QRect(150, 0, 50, 50));
    p.pad.drawStretched(filled(QSize(4, 4), QColor(0xFF, 0x00, 0x00)), QRect(0, 100, 40, 20));
    QCOMPARE(p.at(160, 10), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(p.at(10, 110), QColor(0xFF, 0x00, 0x00));
    p.pad.undo();
    QCOMPARE(p.snapshot(), green);
    // The copy's picture in the end: the pad as it was at the last press.
    QCOMPARE(p.copy.image(), green);
}

void TestDrawingPad::resizedAfterAnUndoAfterAClearUndoesAsWithCopies()
{
    // Both boxes grow while the pad shows the copy's picture: undo then shows the copy's
    // picture grown as the box grows it, the new part in the copy's white.
    Pad p;
    const QImage first = p.twoStrokesCleared();
    p.pad.undo();
    p.stroke({ { 100, 5 }, { 100, 115 } });
    p.pad.resize(230, 140);
    p.copy.resize(230, 140);
    p.pad.undo();
    QImage expected = filled(QSize(230, 140), kWhite);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            expected.setPixelColor(x, y, first.pixelColor(x, y));
    QCOMPARE(p.snapshot(), expected);
}

void TestDrawingPad::anyMixOfUndosAfterClearsEndsAsWithWholeImageCopies()
{
    // Strokes, undos and clears in any order, with many an undo right after a clear: a model
    // that copies whole images must see the same pad after every step, and the same undo copy
    // whenever it is looked at (every 25 steps).
    Pad p;
    QImage model = filled(QSize(200, 120), kGreen);
    QImage modelCopy = filled(QSize(200, 120), kWhite);
    ui::StrokeCoverage coverage;
    const QColor colours[3] = { kWhite, kGreen, QColor(0xFF, 0x00, 0xFF) };
    quint32 state = 54321;
    auto draw = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(n));
    };
    for (int step = 0; step < 300; ++step) {
        const int what = draw(8);
        if (what < 3) {
            QList<QPoint> points;
            for (int i = 0, n = 1 + draw(4); i < n; ++i)
                points.append(QPoint(draw(240) - 20, draw(160) - 20));
            p.stroke(points);
            modelCopy = model.copy();
            coverage.clear();
            for (qsizetype i = 0; i < points.size(); ++i)
                ui::drawSmoothLine(model, coverage, points.at(std::max<qsizetype>(0, i - 1)),
                    points.at(i), p.pad.lineWidth(), p.pad.penColour().rgb());
        } else if (what < 5) {
            p.pad.undo();
            model = modelCopy.copy();
        } else if (what == 5) {
            p.pad.clear();
            model.fill(kGreen);
            if (draw(2) == 0) {
                p.pad.undo();
                model = modelCopy.copy();
            }
        } else if (what == 6) {
            p.pad.setPenColour(colours[draw(3)]);
        } else {
            p.pad.setLineWidth(1 + draw(30));
        }
        QVERIFY2(p.pad.image() == model, qPrintable(QStringLiteral("step %1").arg(step)));
        if (step % 25 == 24)
            QVERIFY2(p.copy.image() == modelCopy,
                qPrintable(QStringLiteral("copy at step %1").arg(step)));
    }
}

void TestDrawingPad::clearKeepsTheUndoCopyAndMovesTheCurrentPoint()
{
    Pad p;
    p.drag({ { 20, 20 }, { 180, 60 } });
    const QImage copyBefore = p.copy.image().copy();
    p.pad.clear();
    QCOMPARE(p.pad.currentPoint(), QPoint(0, 0));
    QCOMPARE(p.copy.image(), copyBefore);
}

void TestDrawingPad::anyMixOfToolsEndsAsWithWholeImageCopies()
{
    // The pad moves only the changed part between itself and the undo copy; a model that
    // copies whole images must see the same pictures after every step.
    Pad p;
    QImage model = filled(QSize(200, 120), kGreen);
    QImage modelCopy = filled(QSize(200, 120), kWhite);
    QPoint modelPoint;
    ui::StrokeCoverage coverage;
    const QColor colours[3] = { kWhite, kGreen, QColor(0xFF, 0x00, 0xFF) };
    quint32 state = 12345;
    auto draw = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(n));
    };
    for (int step = 0; step < 400; ++step) {
        const int what = draw(10);
        if (what < 6) {
            const QPoint at(draw(240) - 20, draw(160) - 20);
            if (what == 0) {
                p.send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                modelCopy = model.copy();
                modelPoint = at;
                coverage.clear();
                ui::drawSmoothLine(
                    model, coverage, at, at, p.pad.lineWidth(), p.pad.penColour().rgb());
            } else {
                p.send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
                ui::drawSmoothLine(
                    model, coverage, modelPoint, at, p.pad.lineWidth(), p.pad.penColour().rgb());
                modelPoint = at;
            }
        } else if (what == 6) {
            p.pad.undo();
            model = modelCopy.copy();
            coverage.clear();
        } else if (what == 7) {
            p.pad.clear();
            model.fill(kGreen);
            coverage.clear();
            modelPoint = QPoint(0, 0);
        } else if (what == 8) {
            p.pad.setPenColour(colours[draw(3)]);
        } else {
            p.pad.setLineWidth(1 + draw(30));
        }
        QVERIFY2(p.pad.image() == model, qPrintable(QStringLiteral("step %1").arg(step)));
        QVERIFY2(p.copy.image() == modelCopy || what != 0,
            qPrintable(QStringLiteral("copy at step %1").arg(step)));
    }
}

void TestDrawingPad::printedTextIsInThePenColourOnTheImage()
{
    Pad p;
    QFont font = p.pad.font();
    font.setPixelSize(80);
    p.pad.setFont(font);
    const QColor grey(0x80, 0x80, 0x80);
    p.pad.setPenColour(grey);
    p.pad.printText(QStringLiteral("十"), QPoint(0, 0));
    const QImage image = p.snapshot();
    int grey_pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grey_pixels += image.pixelColor(x, y) == grey ? 1 : 0;
    QVERIFY2(grey_pixels > 200, qPrintable(QString::number(grey_pixels)));
    // The background stays the pad's own: the text leaves the right part untouched.
    QCOMPARE(countInColumn(image, 190, kGreen), 120);
}

void TestDrawingPad::segmentRepaintsOnlyItsRectangle()
{
    // The pad in a window, so that it really paints.
    QWidget window;
    window.resize(640, 480);
    Pad p;
    p.pad.setParent(&window);
    p.pad.resize(600, 440);
    p.copy.resize(600, 440);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    testing::PaintRecorder recorder(&p.pad);
    UpdateRequests requests(&window);
    p.send(QEvent::MouseButtonPress, { 300, 200 }, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    recorder.painted = QRegion();
    requests.count = 0;
    p.send(QEvent::MouseMove, { 310, 205 }, Qt::NoButton, Qt::LeftButton);
    // Repainted when the event loop next turns, in one request.
    QVERIFY(recorder.painted.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(requests.count, 1);
    QVERIFY(!recorder.painted.isEmpty());
    const QRect bounds = recorder.painted.boundingRect();
    QVERIFY2(QRect(280, 180, 50, 45).contains(bounds),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(bounds.x())
                       .arg(bounds.y())
                       .arg(bounds.width())
                       .arg(bounds.height())));
}

void TestDrawingPad::stretchedCopyFillsOnlyItsCell()
{
    ui::PictureBox panel(kGreen);
    panel.resize(100, 40);
    QImage source = filled(QSize(50, 38), kWhite);
    panel.drawStretched(source, QRect(20, 0, 20, 20));
    QCOMPARE(panel.image().pixelColor(20, 0), kWhite);
    QCOMPARE(panel.image().pixelColor(39, 19), kWhite);
    QCOMPARE(panel.image().pixelColor(40, 0), kGreen);
    QCOMPARE(panel.image().pixelColor(20, 20), kGreen);
    QCOMPARE(panel.image().pixelColor(19, 0), kGreen);
}

void TestDrawingPad::guidesLieUnderTheDrawingAndNeverInIt()
{
    QWidget window;
    window.resize(240, 160);
    Pad p;
    p.pad.setParent(&window);
    p.pad.setGuides(1, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // On the screen: the square's frame and, at its middle, the dotted cross.
    QImage shown = p.pad.grab().toImage();
    QVERIFY(shown.pixelColor(50, 0) != kGreen); // top of the frame
    QVERIFY(shown.pixelColor(99, 50) != kGreen); // right side of the frame
    int crossPixels = 0;
    int gaps = 0;
    for (int y = 2; y < 98; ++y) {
        const bool guide = shown.pixelColor(49, y) != kGreen;
        crossPixels += guide ? 1 : 0;
        gaps += guide ? 0 : 1;
    }
    QVERIFY2(crossPixels > 20 && gaps > 20, qPrintable(QString::number(crossPixels))); // dotted
    QCOMPARE(shown.pixelColor(150, 50), kGreen); // right of the square: no guides
    // In the image: nothing of them, so undo, clearing and the saved answers never see them.
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    // A stroke over them covers them.
    p.drag({ { 10, 50 }, { 90, 50 } });
    shown = p.pad.grab().toImage();
    QCOMPARE(shown.pixelColor(49, 50), kWhite);
    QCOMPARE(p.at(49, 40), kGreen);
    // Erased again (with a wider eraser), the guide is back under it.
    p.pad.setPenColour(kGreen);
    p.pad.setLineWidth(14);
    p.drag({ { 5, 50 }, { 95, 50 } });
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    QCOMPARE(p.pad.grab().toImage().pixelColor(49, 50), shown.pixelColor(49, 50 - 12));
    // Turned off, the pad shows its image alone.
    p.pad.setGuidesShown(false);
    QCOMPARE(p.pad.grab().toImage().convertToFormat(QImage::Format_RGB32),
        filled(QSize(200, 120), kGreen));
}

void TestDrawingPad::screenShowsWhatAWholeRepaintShows()
{
    // Strokes over the guides, each segment repainted on its own: what the window shows is
    // what the pad shows painted whole, the guides under the drawing and never over it.
    QWidget window;
    window.resize(260, 180);
    Pad p;
    p.pad.setParent(&window);
    p.pad.move(17, 11);
    p.pad.setGuides(2, 100);
    p.pad.setLineWidth(13);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QList<QPoint>> strokes { { { 10, 50 }, { 30, 48 }, { 49, 52 }, { 75, 50 } },
        { { 150, 5 }, { 149, 40 }, { 151, 80 }, { 150, 115 } },
        { { 95, 100 }, { 100, 95 }, { 110, 99 }, { 104, 90 } } };
    for (const QList<QPoint>& stroke : strokes)
        testing::stroke(&p.pad, stroke, testing::StrokePace::EventLoopBetween);
    p.pad.setPenColour(kGreen); // an eraser stroke over a guide brings the guide back
    p.drag({ { 40, 50 }, { 60, 50 } });
    QCoreApplication::processEvents();
    const QImage onScreen = window.screen()
                                ->grabWindow(window.winId(), 17, 11, 200, 120)
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage whole = p.pad.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, whole);
    QCOMPARE(onScreen.pixelColor(30, 48), kWhite);
    // Where the eraser went over the middle of the first square, the guides are back as on a
    // pad never drawn on.
    Pad fresh;
    fresh.pad.setGuides(2, 100);
    const QRect erased(44, 45, 12, 10);
    const QImage untouched = fresh.pad.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.copy(erased), untouched.copy(erased));
    QVERIFY(untouched.copy(erased) != filled(erased.size(), kGreen)); // the cross is there
}

void TestDrawingPad::strokesAreKeptForTheComparison()
{
    Pad p;
    using Strokes = QList<QList<QPointF>>;
    p.drag({ { 20, 20 }, { 60, 20 }, { 100, 22 } });
    p.drag({ { 50, 10 }, { 50, 100 } });
    QCOMPARE(p.pad.strokes(),
        Strokes({ { { 20, 20 }, { 60, 20 }, { 100, 22 } }, { { 50, 10 }, { 50, 100 } } }));
    p.pad.undo();
    QCOMPARE(p.pad.strokes(), Strokes({ { { 20, 20 }, { 60, 20 }, { 100, 22 } } }));
    p.pad.undo();
    QCOMPARE(p.pad.strokes(), Strokes({ { { 20, 20 }, { 60, 20 }, { 100, 22 } } }));
    // Other buttons make no strokes.
    p.drag({ { 10, 90 }, { 150, 90 } }, Qt::RightButton, Qt::RightButton);
    QCOMPARE(p.pad.strokes().size(), 1);
    // The eraser rubs out the stroke it goes over for the most part, and only that one.
    p.drag({ { 150, 100 }, { 190, 100 } });
    p.pad.setPenColour(kGreen);
    p.drag({ { 15, 20 }, { 105, 21 } });
    QCOMPARE(p.pad.strokes(), Strokes({ { { 150, 100 }, { 190, 100 } } }));
    p.pad.setPenColour(kWhite);
    p.pad.clear();
    QVERIFY(p.pad.strokes().isEmpty());
    // Undo after clearing brings back the strokes as they were at the last stroke start,
    // before the eraser went over the first one.
    p.pad.undo();
    QCOMPARE(p.pad.strokes(),
        Strokes({ { { 20, 20 }, { 60, 20 }, { 100, 22 } }, { { 150, 100 }, { 190, 100 } } }));
}

void TestDrawingPad::penPressureSetsTheWidthAndTheEraserEndErases()
{
    Pad p;
    p.pad.setLineWidth(10);
    const auto pen = QPointingDevice::PointerType::Pen;
    // Half pressure draws the chosen width, a hard press more, a light one less.
    for (const auto& [pressure, x, rows] :
        { std::tuple { 0.5, 40, 10 }, std::tuple { 1.0, 100, 16 }, std::tuple { 0.0, 160, 4 } }) {
        sendTablet(p.pad, QEvent::TabletPress, QPointF(x - 10, 60), pressure, pen, Qt::LeftButton,
            Qt::LeftButton);
        sendTablet(p.pad, QEvent::TabletMove, QPointF(x + 10, 60), pressure, pen, Qt::NoButton,
            Qt::LeftButton);
        sendTablet(p.pad, QEvent::TabletRelease, QPointF(x + 10, 60), pressure, pen, Qt::LeftButton,
            Qt::NoButton);
        QCOMPARE(inkRows(p.snapshot(), x), rows);
        QCOMPARE(countInColumn(p.snapshot(), x, kWhite), rows);
    }
    QCOMPARE(p.pad.strokes().size(), 3);
    // A tap of the pen is a dot.
    sendTablet(
        p.pad, QEvent::TabletPress, QPointF(100, 100), 0.5, pen, Qt::LeftButton, Qt::LeftButton);
    sendTablet(
        p.pad, QEvent::TabletRelease, QPointF(100, 100), 0.5, pen, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(p.at(100, 100), kWhite);
    const QImage beforeErasing = p.snapshot();
    // The other end erases, whatever the pen's colour, and rubs out the stroke under it.
    const auto eraser = QPointingDevice::PointerType::Eraser;
    sendTablet(
        p.pad, QEvent::TabletPress, QPointF(20, 60), 1.0, eraser, Qt::LeftButton, Qt::LeftButton);
    sendTablet(
        p.pad, QEvent::TabletMove, QPointF(60, 60), 1.0, eraser, Qt::NoButton, Qt::LeftButton);
    sendTablet(
        p.pad, QEvent::TabletRelease, QPointF(60, 60), 1.0, eraser, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(inkRows(p.snapshot(), 40), 0);
    QCOMPARE(p.pad.penColour(), kWhite);
    QCOMPARE(p.pad.strokes().size(), 3);
    // Undo brings back what the eraser took.
    p.pad.undo();
    QCOMPARE(p.snapshot(), beforeErasing);
    QCOMPARE(p.pad.strokes().size(), 4);
}

void TestDrawingPad::oneFingerDrawsAndATapMakesADot()
{
    QWidget window;
    window.resize(240, 160);
    Pad p;
    p.pad.setParent(&window);
    p.pad.setGuides(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* screen = device.get();
    QTest::touchEvent(&p.pad, screen).press(0, QPoint(30, 40), &p.pad);
    QTest::touchEvent(&p.pad, screen).move(0, QPoint(100, 40), &p.pad);
    QTest::touchEvent(&p.pad, screen).move(0, QPoint(170, 40), &p.pad);
    QTest::touchEvent(&p.pad, screen).release(0, QPoint(170, 40), &p.pad);
    for (int x : { 30, 60, 100, 140, 170 })
        QCOMPARE(p.at(x, 40), kWhite);
    QCOMPARE(inkRows(p.snapshot(), 100), 10);
    QCOMPARE(p.pad.strokes().size(), 1);
    // A tap: a dot at once.
    QTest::touchEvent(&p.pad, screen).press(0, QPoint(100, 90), &p.pad);
    QCOMPARE(p.at(100, 90), kWhite);
    QTest::touchEvent(&p.pad, screen).release(0, QPoint(100, 90), &p.pad);
    QCOMPARE(p.pad.strokes().size(), 2);
    // A second finger draws nothing; the first goes on.
    QTest::touchEvent(&p.pad, screen).press(0, QPoint(20, 110), &p.pad);
    QTest::touchEvent(&p.pad, screen).stationary(0).press(1, QPoint(150, 70), &p.pad);
    QTest::touchEvent(&p.pad, screen)
        .move(0, QPoint(60, 110), &p.pad)
        .move(1, QPoint(190, 70), &p.pad);
    QTest::touchEvent(&p.pad, screen)
        .release(0, QPoint(60, 110), &p.pad)
        .release(1, QPoint(190, 70), &p.pad);
    QCOMPARE(p.at(40, 110), kWhite);
    QCOMPARE(p.at(170, 70), kGreen);
    QCOMPARE(p.pad.strokes().size(), 3);
    // The undo copy was taken at the finger's press.
    p.pad.undo();
    QCOMPARE(p.at(40, 110), kGreen);
    QCOMPARE(p.at(100, 90), kWhite);
}

MOJIPIYO_TEST_MAIN(TestDrawingPad)
#include "tst_drawingpad.moc"
