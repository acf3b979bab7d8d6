/*
 * Compares text drawn by ui::drawText, and controls drawn under ui::ProgramStyle, with what Qt
 * itself draws. Pictures from the two different painters are compared by their ink, with a small
 * tolerance, while repeated drawing and small text must match pixel for pixel. Large glyphs are
 * kept as pictures between paints, and two running counters tell how many were rendered and how
 * many pictures were made. The pictures and the counters outlive a single test, so the tests
 * compare counter values before and after a step and forget the pictures first where a cold start
 * matters.
 */
#include "testmain.h"
#include "ui/fonts.h"
#include "ui/largetext.h"
#include "ui/programstyle.h"

#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

namespace
{

// The box tells where the clearly visible ink lies; the amount adds up every difference from the
// background, however faint.
struct Ink {
    QRect box;
    qint64 amount = 0;
};

// Where an image differs from its background (the colour of its top-left pixel), and by how
// much in all.
Ink inkOf(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The top-left pixel has to be free of text, or the whole measurement would be taken against
    // the wrong colour.
    const int background = qGray(image.pixel(0, 0));
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey values make text of any colour measurable: on white (255) pure blue has a grey
            // of 39 and so differs by 216.
            const int difference = qAbs(background - qGray(image.pixel(x, y)));
            ink.amount += difference;
            // The faint fringe of a smoothed glyph stays out of the box, so it cannot shift an
            // edge, but it has already been added to the amount.
            if (difference > 24)
                ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The size is given in logical pixels: 700 by 260 at ratio 2 makes an image of 1400 by 520, on
// which the painter still uses the logical coordinates.
QImage blank(QSize size, double ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// A pixel size replaces the 12 points, so the height does not depend on the screen's resolution.
// That matters because the choice between Qt's drawing and the kept pictures goes by pixels.
QFont pixelFont(const QString& face, int pixels)
{
    QFont font = ui::makeFont(face, 12);
    font.setPixelSize(pixels);
    return font;
}

// The same text must cover the same pixels, give or take the rounding of a glyph's position.
void compareInk(const QImage& expected, const QImage& actual)
{
    // A failed check returns from this helper only. Qt Test marks the running test as failed, but
    // its steps after the call still run.
    const Ink want = inkOf(expected);
    const Ink got = inkOf(actual);
    // Two blank pictures would agree in everything, so the expected one must show some text.
    QVERIFY(!want.box.isEmpty());
    const QString boxes = QStringLiteral("Qt %1,%2 %3x%4, here %5,%6 %7x%8")
                              .arg(want.box.x())
                              .arg(want.box.y())
                              .arg(want.box.width())
                              .arg(want.box.height())
                              .arg(got.box.x())
                              .arg(got.box.y())
                              .arg(got.box.width())
                              .arg(got.box.height());
    // Each edge may move by two device pixels, whatever the ratio of the images.
    QVERIFY2(qAbs(want.box.left() - got.box.left()) <= 2, qPrintable(boxes));
    QVERIFY2(qAbs(want.box.right() - got.box.right()) <= 2, qPrintable(boxes));
    QVERIFY2(qAbs(want.box.top() - got.box.top()) <= 2, qPrintable(boxes));
    QVERIFY2(qAbs(want.box.bottom() - got.box.bottom()) <= 2, qPrintable(boxes));
    // The ink may differ by a twentieth: an expected amount of 100000 accepts 95000 to 105000.
    // This finds strokes too thick, too thin or missing inside a box of the right size.
    QVERIFY2(qAbs(want.amount - got.amount) <= want.amount / 20,
        qPrintable(QStringLiteral("ink %1 against %2").arg(got.amount).arg(want.amount)));
}

} // namespace

class TestLargeText : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsQtDoes_data();
    void drawsAsQtDoes();
    void smallTextIsLeftToQt();
    void drawsAtABaseline();
    void controlsLookAsInFusion_data();
    void controlsLookAsInFusion();
    void listRowsLookAsInFusion();
    void menuBarOverflowButtonHasAPicture();
    void aPaintKeepsOnlyItsColour();
    void smoothingChangesNoPixel_data();
    void smoothingChangesNoPixel();
    void preparedTextDrawsTheSamePixels_data();
    void preparedTextDrawsTheSamePixels();
    void preparingSmallTextLeavesNoPictures();
};

void TestLargeText::drawsAsQtDoes_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    const QString kana = QStringLiteral("がくしゅう");
    QTest::newRow("keys, centred") << ui::kGothic << 70 << 1.0 << int(Qt::AlignCenter) << kana;
    // 40 pixels alone would be small text; at ratio 2 they are 80 device pixels, above the limit
    // of 64.
    QTest::newRow("at scale 2") << ui::kGothic << 40 << 2.0 << int(Qt::AlignCenter) << kana;
    QTest::newRow("mincho, top left")
        << ui::kMincho << 100 << 1.0 << int(Qt::AlignLeft | Qt::AlignTop)
        << QStringLiteral("だい1もん");
    QTest::newRow("proportional, bottom right")
        << ui::kPGothic << 90 << 1.0 << int(Qt::AlignRight | Qt::AlignBottom)
        << QStringLiteral("よむ ka1");
    // Ten full-width characters of 120 pixels need about 1200, twice the width of the place, so
    // the cut at its edge is compared too.
    QTest::newRow("wider than its place, clipped")
        << ui::kGothic << 120 << 1.0 << int(Qt::AlignLeft | Qt::AlignVCenter)
        << QStringLiteral("もんだいをえらんでね");
}

void TestLargeText::drawsAsQtDoes()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(double, ratio);
    QFETCH(int, flags);
    QFETCH(QString, text);
    const QSize size(700, 260);
    const QRectF place(20, 30, 600, 200);
    QImage byQt = blank(size, ratio);
    QImage here = blank(size, ratio);
    // Both painters get the same font and pen and differ only in the call that draws. Each painter
    // ends with its round of the loop, before the images are read.
    for (QImage* image : { &byQt, &here }) {
        QPainter painter(image);
        painter.setFont(pixelFont(face, pixels));
        painter.setPen(QColor(0x00, 0x00, 0xFF));
        // Makes sure that the text is large enough for the kept pictures; otherwise Qt would be
        // compared with itself.
        QVERIFY(ui::drawsFromGlyphPictures(painter));
        if (image == &byQt)
            painter.drawText(place, flags, text);
        else
            ui::drawText(painter, place, flags, text);
    }
    compareInk(byQt, here);
    // The second time the same glyphs come from the kept pictures: the same pixels again.
    QImage again = blank(size, ratio);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&again);
        painter.setFont(pixelFont(face, pixels));
        painter.setPen(QColor(0x00, 0x00, 0xFF));
        ui::drawText(painter, place, flags, text);
    }
    QCOMPARE(again, here);
    // Blue stays blue.
    const QRect box = inkOf(here).box;
    const QColor middle = here.pixelColor(box.center());
    // The centre of the box may fall in a gap between strokes, so plain white is accepted as well
    // as a bluish pixel.
    QVERIFY(middle.blue() > middle.red() || middle == Qt::white);
}

// At 24 device pixels the text is below the limit, so ui::drawText must give exactly Qt's pixels,
// with no tolerance.
void TestLargeText::smallTextIsLeftToQt()
{
    QImage byQt = blank(QSize(300, 60), 1.0);
    QImage here = blank(QSize(300, 60), 1.0);
    for (QImage* image : { &byQt, &here }) {
        QPainter painter(image);
        painter.setFont(pixelFont(ui::kGothic, 24));
        QVERIFY(!ui::drawsFromGlyphPictures(painter));
        if (image == &byQt)
            painter.drawText(QRectF(0, 0, 300, 60), Qt::AlignCenter, QStringLiteral("つぎ"));
        else
            ui::drawText(painter, QRectF(0, 0, 300, 60), Qt::AlignCenter, QStringLiteral("つぎ"));
    }
    QCOMPARE(here, byQt);
}

// With a point instead of a rectangle, y = 150 is the baseline: the glyphs rise above it and there
// is no alignment or clipping to a place.
void TestLargeText::drawsAtABaseline()
{
    QImage byQt = blank(QSize(500, 200), 1.0);
    QImage here = blank(QSize(500, 200), 1.0);
    for (QImage* image : { &byQt, &here }) {
        QPainter painter(image);
        painter.setFont(pixelFont(ui::kMincho, 110));
        if (image == &byQt)
            painter.drawText(QPointF(10, 150), QStringLiteral("山川"));
        else
            ui::drawText(painter, QPointF(10, 150), QStringLiteral("山川"));
    }
    compareInk(byQt, here);
}

void TestLargeText::controlsLookAsInFusion_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestLargeText::controlsLookAsInFusion()
{
    QFETCH(bool, enabled);
    // setStyle() does not take ownership, so both styles are declared before the widgets that use
    // them and outlive them.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::ProgramStyle program;
    QList<QImage> shots;
    for (QStyle* style : { static_cast<QStyle*>(fusion.get()), static_cast<QStyle*>(&program) }) {
        QPushButton button(QStringLiteral("はじめる"));
        button.setStyle(style);
        // 60 points are 80 pixels at 96 dpi, over the limit of 64, so the caption is large text
        // under the program's style.
        button.setFont(ui::makeFont(ui::kGothic, 60, true));
        button.setEnabled(enabled);
        button.resize(520, 140);
        QImage shot = blank(button.size(), 1.0);
        button.render(&shot);
        // The caption alone, inside the button's frame.
        shots << shot.copy(shot.rect().adjusted(10, 10, -10, -10));
    }
    compareInk(shots[0], shots[1]);
}

void TestLargeText::listRowsLookAsInFusion()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::ProgramStyle program;
    QList<QImage> shots;
    for (QStyle* style : { static_cast<QStyle*>(fusion.get()), static_cast<QStyle*>(&program) }) {
        QListWidget list;
        list.setStyle(style);
        list.setFont(ui::makeFont(ui::kGothic, 60));
        list.addItems({ QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1") });
        list.resize(600, 260);
        // One row is selected and the other is not, so the text is compared both on the highlight
        // and on the plain background.
        list.setCurrentRow(1);
        QImage shot = blank(list.size(), 1.0);
        list.render(&shot);
        // Cutting off the frame leaves the list's own background in the top-left corner, from
        // which inkOf() takes its reference colour.
        shots << shot.copy(shot.rect().adjusted(4, 4, -4, -4));
    }
    compareInk(shots[0], shots[1]);
}

void TestLargeText::menuBarOverflowButtonHasAPicture()
{
    ui::ProgramStyle style;
    for (const auto which : { QStyle::SP_ToolBarHorizontalExtensionButton,
             QStyle::SP_ToolBarVerticalExtensionButton }) {
        const QImage picture = style.standardIcon(which, nullptr, nullptr).pixmap(16, 16).toImage();
        QVERIFY(!picture.isNull());
        // A picture can be valid and still blank, so something must differ from its corner.
        QVERIFY(inkOf(picture).amount > 0);
    }
}

void TestLargeText::aPaintKeepsOnlyItsColour()
{
    const QString text = QStringLiteral("もじ");
    const QFont font = ui::makeFont(ui::kGothic, 70);
    // The image is thrown away; the draw is made only for its effect on the kept pictures and on
    // the counter.
    const auto draw = [&](const QColor& colour) {
        QImage image = blank(QSize(300, 140), 1.0);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(colour);
        ui::drawText(painter, QRectF(0, 0, 300, 140), Qt::AlignCenter, text);
    };
    // Glyphs kept by an earlier test would not be rendered again, and the counts below would come
    // out too low.
    ui::forgetGlyphPictures();
    int rendered = ui::glyphsRendered();
    draw(Qt::black);
    draw(Qt::black);
    // The text has two different characters. The first draw renders both and the second finds them
    // kept, so two draws add 2, not 4.
    QCOMPARE(ui::glyphsRendered() - rendered, 2);
    // Another colour renders again: a paint keeps the picture in its colour only.
    draw(Qt::white);
    QCOMPARE(ui::glyphsRendered() - rendered, 4);

    // Text prepared ahead keeps its coverage for any colour.
    ui::forgetGlyphPictures();
    // An invalid colour asks for coverage alone, which can later be tinted with any pen.
    ui::prepareText(font, QColor(), text, 1.0);
    // Read after the preparation, so that the glyphs rendered there do not count against the
    // paints.
    rendered = ui::glyphsRendered();
    draw(Qt::black);
    draw(Qt::white);
    draw(Qt::red);
    QCOMPARE(ui::glyphsRendered(), rendered);
}

void TestLargeText::smoothingChangesNoPixel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 2") << 2.0;
    QTest::newRow("at 1.5") << 1.5;
}

void TestLargeText::smoothingChangesNoPixel()
{
    QFETCH(double, ratio);
    const auto draw = [ratio](bool smooth) {
        QImage image = blank(QSize(600, 140), ratio);
        QPainter painter(&image);
        painter.setFont(ui::makeFont(ui::kGothic, 70));
        painter.setPen(QColor(0x00, 0x00, 0xFF));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        // The place starts at 7.25, 5.5, off the whole pixels, where smooth scaling of a picture
        // would blur its edges if the painter's hint were followed.
        ui::drawText(
            painter, QRectF(7.25, 5.5, 580, 120), Qt::AlignCenter, QStringLiteral("ひよこ"));
        // The painter's own setting is left as it was.
        if (painter.testRenderHint(QPainter::SmoothPixmapTransform) != smooth)
            return QImage();
        return image;
    };
    const QImage sharp = draw(false);
    QVERIFY(!inkOf(sharp).box.isEmpty());
    // A changed hint makes the lambda return a null image. That equals no drawn picture, so it
    // fails here, or at the ink check above for the first draw.
    QCOMPARE(draw(true), sharp);
}

void TestLargeText::preparedTextDrawsTheSamePixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("inColour");
    QTest::newRow("coverage only") << 1.0 << false;
    QTest::newRow("in its colour") << 1.0 << true;
    QTest::newRow("coverage only, at scale 2") << 2.0 << false;
    QTest::newRow("in its colour, at scale 2") << 2.0 << true;
}

void TestLargeText::preparedTextDrawsTheSamePixels()
{
    QFETCH(double, ratio);
    QFETCH(bool, inColour);
    const QString text = QStringLiteral("たしかめる");
    const QFont font = ui::makeFont(ui::kPGothic, 66);
    const QColor colour(0xFF, 0x00, 0x80);
    const QRectF place(10, 10, 580, 120);
    // Font, colour, place and ratio stay the same for both draws, so only the preparation can make
    // a difference.
    const auto draw = [&] {
        QImage image = blank(QSize(600, 140), ratio);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(colour);
        ui::drawText(painter, place, Qt::AlignCenter, text);
        return image;
    };
    ui::forgetGlyphPictures();
    const int renderedBefore = ui::glyphsRendered();
    const QImage unprepared = draw();
    // Five different kana, each rendered once.
    QCOMPARE(ui::glyphsRendered() - renderedBefore, 5);

    ui::forgetGlyphPictures();
    // A valid colour prepares finished pictures in that colour; an invalid one prepares the
    // coverage only. The ratio is that of the later paint, since the glyphs are made in device
    // pixels.
    ui::prepareText(font, inColour ? colour : QColor(), text, ratio);
    // Both counters are read between the preparation and the paint, so the checks below see the
    // paint's work alone.
    const int rendered = ui::glyphsRendered();
    const int made = ui::glyphPicturesMade();
    const QImage prepared = draw();
    QCOMPARE(prepared, unprepared);
    // Nothing rendered at the paint; in its colour not even a picture made.
    QCOMPARE(ui::glyphsRendered(), rendered);
    // With coverage only, the paint still has to make one coloured picture for each of the five
    // kana.
    QCOMPARE(ui::glyphPicturesMade() - made, inColour ? 0 : 5);
}

void TestLargeText::preparingSmallTextLeavesNoPictures()
{
    // Text of 64 device pixels or less (30 points are 40 pixels) is Qt's: it is painted once,
    // nothing of it kept here.
    const int rendered = ui::glyphsRendered();
    const int made = ui::glyphPicturesMade();
    const QFont kept = ui::prepareText(
        ui::makeFont(ui::kGothic, 30), QColor(Qt::black), QStringLiteral("けす"), 1.0);
    QCOMPARE(ui::glyphsRendered(), rendered);
    QCOMPARE(ui::glyphPicturesMade(), made);
    // The returned font must still be of the requested family, though nothing was prepared for it.
    QCOMPARE(kept.family(), QFont(ui::makeFont(ui::kGothic, 30)).family());
}

MOJIPIYO_TEST_MAIN(TestLargeText)
#include "tst_largetext.moc"
