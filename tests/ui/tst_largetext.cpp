#include "testmain.h"

#include "ui/fonts.h"
#include "ui/largetext.h"

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>
#include <memory>

namespace
{

QFont gothic(int pixels, bool bold, const QString& face = ui::kGothic)
{
    QFont font = ui::makeFont(face, 0, bold);
    font.setPixelSize(pixels);
    return font;
}

// A white picture of `size` device-independent pixels at the pixel ratio.
QImage blank(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The ink of a picture on white: how much of it there is (in pixels of full colour), where
// its middle lies, and the rectangle that holds it (in device pixels).
struct Ink {
    double amount = 0;
    QPointF centre;
    QRect bounds;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int darkness = 255 * 3 - qRed(p) - qGreen(p) - qBlue(p);
            if (darkness == 0)
                continue;
            const double w = darkness / 255.0;
            ink.amount += w;
            sx += w * x;
            sy += w * y;
            ink.bounds |= QRect(x, y, 1, 1);
        }
    if (ink.amount > 0)
        ink.centre = QPointF(sx / ink.amount, sy / ink.amount);
    return ink;
}

} // namespace

class TestLargeText : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsQtDrawsIt_data();
    void drawsAsQtDrawsIt();
    void leavesToQt_data();
    void leavesToQt();
    void labelsAndButtonsDrawTheirLargeCaptions();
};

void TestLargeText::drawsAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels"); // device-independent
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("face");

    const int centre = Qt::AlignCenter;
    QTest::newRow("heading, centred") << u"あなたのとくてんは"_qs << 141 << false << 1.0 << centre
                                      << QRect(0, 0, 1500, 205) << QColor(0x0000FF) << ui::kGothic;
    QTest::newRow("score, bold, ratio 2")
        << u"80"_qs << 283 << true << 2.0 << centre << QRect(410, 205, 410, 410) << QColor(0xFF0000)
        << ui::kGothic;
    QTest::newRow("unit, right and bottom")
        << u"てん"_qs << 93 << false << 1.0 << int(Qt::AlignRight | Qt::AlignBottom)
        << QRect(20, 10, 300, 150) << QColor(0x0000FF) << ui::kGothic;
    QTest::newRow("left and top, ratio 2")
        << u"おわりにする"_qs << 70 << false << 2.0 << int(Qt::AlignLeft | Qt::AlignTop)
        << QRect(5, 7, 600, 120) << QColor(Qt::black) << ui::kGothic;
    QTest::newRow("button caption, ratio 2")
        << u"ちがうもんだいをする"_qs << 33 << false << 2.0
        << int(Qt::AlignCenter | Qt::TextShowMnemonic) << QRect(3, 4, 410, 51) << QColor(Qt::black)
        << ui::kGothic;
    // Wider than its rectangle: cut at the rectangle's sides, as Qt cuts it.
    QTest::newRow("clipped") << u"もういちどする"_qs << 120 << false << 1.0 << centre
                             << QRect(100, 20, 300, 160) << QColor(0x008000) << ui::kGothic;
    QTest::newRow("half-transparent")
        << u"100"_qs << 200 << true << 1.0 << centre << QRect(0, 0, 500, 260)
        << QColor(0, 0, 255, 128) << ui::kGothic;
    // A face without a bold of its own: made bold by FreeType, at the device's size too.
    QTest::newRow("mincho made bold, ratio 2")
        << u"あなた"_qs << 100 << true << 2.0 << centre << QRect(0, 0, 500, 150)
        << QColor(Qt::black) << ui::kMincho;
}

void TestLargeText::drawsAsQtDrawsIt()
{
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(qreal, ratio);
    QFETCH(int, flags);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    QFETCH(QString, face);
    const QSize size(rect.right() + 40, rect.bottom() + 40);

    QImage byQt = blank(size, ratio);
    {
        QPainter painter(&byQt);
        painter.setFont(gothic(pixels, bold, face));
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
    }
    ui::LargeText large;
    {
        // Another line kept before, larger and in another colour, takes nothing from this one.
        QImage before = blank(QSize(1800, 400), ratio);
        QPainter painter(&before);
        painter.setFont(gothic(300, true));
        painter.setPen(QColor(0xFF00FF));
        QVERIFY(large.draw(&painter, QRect(0, 0, 1800, 400), Qt::AlignCenter, u"■■■■■■"_qs));
    }
    QImage byGlyphs = blank(size, ratio);
    for (int time = 0; time < 2; ++time) { // made, then from what it kept
        byGlyphs.fill(Qt::white);
        QPainter painter(&byGlyphs);
        painter.setFont(gothic(pixels, bold, face));
        painter.setPen(colour);
        QVERIFY(large.draw(&painter, rect, flags, text));
        painter.end();

        const Ink expected = inkOf(byQt), got = inkOf(byGlyphs);
        QVERIFY(expected.amount > 100);
        // The same glyphs in the same places: as much ink (outlines filled by Qt, pictures
        // rendered by FreeType), each glyph at the device pixel nearest to Qt's place, so the
        // middle of the ink within three quarters of a pixel, its box within one.
        QVERIFY2(std::abs(got.amount - expected.amount) < 0.02 * expected.amount,
            qPrintable(QStringLiteral("%1 against %2").arg(got.amount).arg(expected.amount)));
        QVERIFY2(QLineF(got.centre, expected.centre).length() < 0.75,
            qPrintable(QStringLiteral("(%1, %2) against (%3, %4)")
                           .arg(got.centre.x())
                           .arg(got.centre.y())
                           .arg(expected.centre.x())
                           .arg(expected.centre.y())));
        for (const int d :
            { got.bounds.left() - expected.bounds.left(), got.bounds.top() - expected.bounds.top(),
                got.bounds.right() - expected.bounds.right(),
                got.bounds.bottom() - expected.bounds.bottom() })
            QVERIFY2(std::abs(d) <= 1, qPrintable(QString::number(d)));
        // Nothing outside the rectangle.
        const QRect device(rect.topLeft() * ratio, rect.size() * ratio);
        QVERIFY(device.contains(got.bounds));
        // In the pen's colour where the ink is full.
        const QRgb middle = byGlyphs.pixel(got.bounds.center());
        if (colour.alpha() == 255 && qRed(middle) + qGreen(middle) + qBlue(middle) == 0)
            QCOMPARE(QColor(middle), colour);
    }
}

void TestLargeText::leavesToQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("turn"); // degrees the painter is turned by
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("drawn");

    const int centre = Qt::AlignCenter;
    QTest::newRow("64 pixels: Qt's glyph cache")
        << u"てん"_qs << 64 << 1.0 << centre << 0 << false << false;
    QTest::newRow("65 pixels") << u"てん"_qs << 65 << 1.0 << centre << 0 << false << true;
    QTest::newRow("32 at ratio 2: Qt's glyph cache")
        << u"てん"_qs << 32 << 2.0 << centre << 0 << false << false;
    QTest::newRow("33 at ratio 2") << u"てん"_qs << 33 << 2.0 << centre << 0 << false << true;
    QTest::newRow("two lines") << u"あ\nい"_qs << 100 << 1.0 << centre << 0 << false << false;
    QTest::newRow("two lines, carriage return")
        << u"あ\rい"_qs << 100 << 1.0 << centre << 0 << false << false;
    QTest::newRow("mnemonic") << u"&おわる"_qs << 100 << 1.0 << int(centre | Qt::TextShowMnemonic)
                              << 0 << false << false;
    QTest::newRow("ampersand, no mnemonics")
        << u"あ&い"_qs << 100 << 1.0 << centre << 0 << false << true;
    QTest::newRow("word wrap") << u"あい"_qs << 100 << 1.0 << int(centre | Qt::TextWordWrap) << 0
                               << false << false;
    QTest::newRow("justified") << u"あい"_qs << 100 << 1.0 << int(Qt::AlignJustify) << 0 << false
                               << false;
    QTest::newRow("turned painter") << u"あい"_qs << 100 << 1.0 << centre << 30 << false << false;
    QTest::newRow("gradient pen") << u"あい"_qs << 100 << 1.0 << centre << 0 << true << false;
}

void TestLargeText::leavesToQt()
{
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(qreal, ratio);
    QFETCH(int, flags);
    QFETCH(int, turn);
    QFETCH(bool, gradient);
    QFETCH(bool, drawn);
    QImage image = blank(QSize(600, 300), ratio);
    QPainter painter(&image);
    painter.setFont(gothic(pixels, false));
    if (gradient) {
        QLinearGradient shade(0, 0, 600, 0);
        shade.setColorAt(0, Qt::red);
        shade.setColorAt(1, Qt::blue);
        painter.setPen(QPen(QBrush(shade), 1));
    } else {
        painter.setPen(Qt::black);
    }
    painter.rotate(turn);
    ui::LargeText large;
    QCOMPARE(large.draw(&painter, QRect(0, 0, 600, 300), flags, text), drawn);
    painter.end();
    // What it leaves to Qt it leaves untouched.
    QCOMPARE(inkOf(image).amount > 0, drawn);
}

void TestLargeText::labelsAndButtonsDrawTheirLargeCaptions()
{
    // The program's style draws a label's and a button's large caption this way: the label
    // shows exactly what LargeText draws, which looks as Qt's outlines look but is not their
    // picture to the pixel.
    QLabel label(u"あなたのとくてんは"_qs);
    label.setAlignment(Qt::AlignCenter);
    label.setFont(gothic(141, false));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x0000FF));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.resize(1500, 205);
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto drawn = [&label](bool outlines) {
        QImage image = blank(label.size(), 1);
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(QColor(0x0000FF));
        const int flags = Qt::AlignCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
        if (outlines)
            painter.drawText(label.contentsRect(), flags, label.text());
        else
            ui::LargeText().draw(&painter, label.contentsRect(), flags, label.text());
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(shown, drawn(false));
    QVERIFY(shown != drawn(true));
    const Ink expected = inkOf(drawn(true)), got = inkOf(shown);
    QVERIFY(std::abs(got.amount - expected.amount) < 0.02 * expected.amount);
    QVERIFY(QLineF(got.centre, expected.centre).length() < 0.75);

    // A button: as Fusion draws it, the caption by the other way.
    const auto button = [](QStyle* style) {
        QPushButton b(u"おわりにする"_qs);
        if (style)
            b.setStyle(style);
        b.setFont(gothic(80, false));
        b.resize(600, 120);
        return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_qs));
    const QImage ours = button(nullptr), fusions = button(fusion.get());
    QVERIFY(ours != fusions);
    const Ink a = inkOf(ours), b = inkOf(fusions);
    QVERIFY(std::abs(a.amount - b.amount) < 0.02 * b.amount);
    QVERIFY(QLineF(a.centre, b.centre).length() < 0.75);
}

MOJIPIYO_TEST_MAIN(TestLargeText)
#include "tst_largetext.moc"
