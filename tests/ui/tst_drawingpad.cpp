#include "testmain.h"
#include "ui/drawingpad.h"
#include "ui/picturebox.h"
#include "ui/roundline.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <memory>

namespace {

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
        QMouseEvent event(type, QPointF(at), pad.mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&pad, &event);
    }
    // Presses `button` at the first point, moves through the others holding `held`, releases.
    void drag(const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton,
              Qt::MouseButtons held = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, points.first(), button, held);
        for (qsizetype i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points.at(i), Qt::NoButton, held);
        send(QEvent::MouseButtonRelease, points.last(), button, held & ~Qt::MouseButtons(button));
    }

    QColor at(int x, int y) { return pad.image().pixelColor(x, y); }
    QImage snapshot() { return pad.image().copy(); }

    ui::PictureBox copy{kWhite};
    ui::DrawingPad pad{kGreen};
};

QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

int countInColumn(const QImage& image, int x, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

class TestDrawingPad : public QObject {
    Q_OBJECT
private slots:
    void leftDragDrawsLinesOfTheWidth_data();
    void leftDragDrawsLinesOfTheWidth();
    void strokeEndsAreRound();
    void strokeFollowsEveryMove();
    void otherButtonsDrawNothing_data();
    void otherButtonsDrawNothing();
    void clickWithoutMoveDrawsNothingButTakesTheUndoCopy();
    void undoPutsBackTheImageBeforeTheLastStroke();
    void undoBeforeAnyStrokeTurnsThePadWhite();
    void undoAfterClearBringsBackTheDrawingBeforeTheLastStroke();
    void undoAfterClearKeepsItsPictureThroughRepeatsClearsAndStrokes();
    void undoCopyChangedElsewhereIsStillRestoredWhole();
    void clearKeepsTheUndoCopyAndMovesTheCurrentPoint();
    void anyMixOfToolsEndsAsWithWholeImageCopies();
    void printedTextIsInThePenColourOnTheImage();
    void segmentRepaintsOnlyItsRectangle();
    void stretchedCopyFillsOnlyItsCell();
};

void TestDrawingPad::leftDragDrawsLinesOfTheWidth_data()
{
    QTest::addColumn<int>("width");
    for (int width : {2, 3, 5, 6, 8, 10, 12, 15, 16, 20})
        QTest::addRow("width %d", width) << width;
}

void TestDrawingPad::leftDragDrawsLinesOfTheWidth()
{
    QFETCH(int, width);
    Pad p;
    p.pad.setLineWidth(width);
    p.drag({{40, 60}, {90, 60}, {160, 60}});
    const QImage image = p.snapshot();
    for (int x : {50, 100, 150}) {
        QCOMPARE(countInColumn(image, x, kWhite), width);
        QCOMPARE(countInColumn(image, x, kWhite) + countInColumn(image, x, kGreen), 120);
    }
    QCOMPARE(countInColumn(image, 20, kWhite), 0);
}

void TestDrawingPad::strokeEndsAreRound()
{
    Pad p;
    p.pad.setLineWidth(20);
    p.drag({{60, 60}, {140, 60}});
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
    p.drag({{30, 20}, {30, 100}, {170, 100}});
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
    p.drag({{40, 40}, {100, 80}, {160, 40}}, Qt::MouseButton(pressed), Qt::MouseButtons(held));
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
}

void TestDrawingPad::clickWithoutMoveDrawsNothingButTakesTheUndoCopy()
{
    Pad p;
    p.drag({{20, 20}, {180, 20}});
    const QImage drawn = p.snapshot();
    p.drag({{100, 80}});
    QCOMPARE(p.snapshot(), drawn);
    // The click replaced the undo copy, so undo keeps the stroke made before it.
    p.pad.undo();
    QCOMPARE(p.snapshot(), drawn);
}

void TestDrawingPad::undoPutsBackTheImageBeforeTheLastStroke()
{
    Pad p;
    p.drag({{20, 20}, {180, 20}});
    const QImage first = p.snapshot();
    p.pad.setPenColour(QColor(0xFF, 0x00, 0x00));
    p.drag({{20, 90}, {100, 60}, {180, 90}});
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
    p.drag({{20, 20}, {180, 100}});
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kWhite));
}

void TestDrawingPad::undoAfterClearBringsBackTheDrawingBeforeTheLastStroke()
{
    Pad p;
    p.drag({{20, 20}, {180, 20}});
    const QImage first = p.snapshot();
    p.drag({{20, 100}, {180, 100}});
    p.pad.clear();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoAfterClearKeepsItsPictureThroughRepeatsClearsAndStrokes()
{
    // An undo after a clear exchanges the images; the undo picture must stay the one before
    // the last stroke whatever follows.
    Pad p;
    p.drag({{20, 20}, {180, 20}});
    const QImage first = p.snapshot();
    p.drag({{20, 100}, {180, 100}});
    p.pad.clear();
    p.pad.undo();
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    p.pad.clear();
    QCOMPARE(p.snapshot(), filled(QSize(200, 120), kGreen));
    QCOMPARE(p.copy.image(), first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
    // A stroke after the undo starts from the restored picture, and undo goes back to it.
    p.drag({{20, 60}, {180, 60}});
    QCOMPARE(p.copy.image(), first);
    QVERIFY(p.snapshot() != first);
    p.pad.undo();
    QCOMPARE(p.snapshot(), first);
}

void TestDrawingPad::undoCopyChangedElsewhereIsStillRestoredWhole()
{
    Pad p;
    p.drag({{20, 20}, {180, 20}});
    p.drag({{20, 100}, {180, 100}});
    // Something else paints over the undo copy: undo shows that picture, all of it.
    p.copy.clear();
    p.copy.drawStretched(filled(QSize(10, 10), QColor(0x00, 0x00, 0xFF)), QRect(150, 0, 50, 50));
    p.pad.undo();
    QCOMPARE(p.snapshot(), p.copy.image());
}

void TestDrawingPad::clearKeepsTheUndoCopyAndMovesTheCurrentPoint()
{
    Pad p;
    p.drag({{20, 20}, {180, 60}});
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
    const QColor colours[3] = {kWhite, kGreen, QColor(0xFF, 0x00, 0xFF)};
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
            } else {
                p.send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
                ui::drawRoundLine(model, modelPoint, at, p.pad.lineWidth(), p.pad.penColour().rgb());
                modelPoint = at;
            }
        } else if (what == 6) {
            p.pad.undo();
            model = modelCopy.copy();
        } else if (what == 7) {
            p.pad.clear();
            model.fill(kGreen);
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

    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    p.pad.installEventFilter(&recorder);
    p.send(QEvent::MouseButtonPress, {300, 200}, Qt::LeftButton, Qt::LeftButton);
    p.send(QEvent::MouseMove, {310, 205}, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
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

MOJIPIYO_TEST_MAIN(TestDrawingPad)
#include "tst_drawingpad.moc"
