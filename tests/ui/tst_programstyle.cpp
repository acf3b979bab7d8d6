#include "testmain.h"
#include "ui/fonts.h"
#include "ui/largetext.h"
#include "ui/programstyle.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <memory>

// The program's style draws the glyph pictures of list rows without pixmap smoothing, which
// only makes Qt copy them instead of blending them scanline by scanline: the pixels must be
// the very same as with smoothing on, as the rows were drawn before.
class TestProgramStyle : public QObject
{
    Q_OBJECT
private slots:
    void glyphPicturesIgnoreSmoothing_data();
    void glyphPicturesIgnoreSmoothing();
    void listRowsAtPixelRatioTwo();
    void scrollBarsAsFusionDrawsThem_data();
    void scrollBarsAsFusionDrawsThem();
};

namespace
{

QImage blank(QSize size, double ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

} // namespace

void TestProgramStyle::glyphPicturesIgnoreSmoothing_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("ratio 1") << 1.0 << QPointF(0, 0);
    QTest::newRow("ratio 2") << 2.0 << QPointF(0, 0);
    QTest::newRow("ratio 2, moved by whole pixels") << 2.0 << QPointF(37, 11);
    QTest::newRow("ratio 2, moved by a device pixel") << 2.0 << QPointF(0.5, 1.5);
    QTest::newRow("ratio 3") << 3.0 << QPointF(5, 3);
}

void TestProgramStyle::glyphPicturesIgnoreSmoothing()
{
    QFETCH(double, ratio);
    QFETCH(QPointF, moved);
    QFont font = ui::makeFont(ui::kGothic, 12);
    font.setPixelSize(70);
    QList<QImage> shots;
    for (const bool smooth : { true, false }) {
        QImage shot = blank(QSize(900, 130), ratio);
        QPainter painter(&shot);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.translate(moved);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x40, 0xC0));
        QVERIFY(ui::drawsFromGlyphPictures(painter));
        ui::drawText(painter, QRectF(3.25, 7.5, 880, 110), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("10たしざん.ka1 山川"));
        painter.end();
        shots << shot;
    }
    QVERIFY(shots[0] != blank(QSize(900, 130), ratio));
    QCOMPARE(shots[1], shots[0]);
}

void TestProgramStyle::listRowsAtPixelRatioTwo()
{
    // The rows, a chosen one among them, drawn from glyph pictures at twice the pixels: the
    // ink is where the text is, in the text's colour and in the chosen row's.
    ui::ProgramStyle style;
    QListWidget list;
    list.setStyle(&style);
    list.setFont(ui::makeFont(ui::kGothic, 30));
    list.addItems({ QStringLiteral("1かず.ka1"), QStringLiteral("2ようび.ka1") });
    list.resize(400, 200);
    list.setCurrentRow(1);
    QImage shot = blank(list.size(), 2.0);
    {
        QPainter painter(&shot);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        list.render(&painter);
    }
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    int dark = 0, light = 0;
    for (int y = first.top() * 2; y < first.bottom() * 2; ++y)
        for (int x = first.left() * 2; x < first.right() * 2; ++x)
            dark += qGray(shot.pixel(x, y)) < 64;
    for (int y = second.top() * 2; y < second.bottom() * 2; ++y)
        for (int x = second.left() * 2; x < second.right() * 2; ++x)
            light += qGray(shot.pixel(x, y)) > 192;
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    QVERIFY2(light > 500, qPrintable(QString::number(light)));
}

void TestProgramStyle::scrollBarsAsFusionDrawsThem_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("pictures"); // a ratio of a whole number: a picture lands on pixels
    QTest::newRow("tall, ratio 1") << 1.0 << int(Qt::Vertical) << true;
    QTest::newRow("tall, ratio 2") << 2.0 << int(Qt::Vertical) << true;
    QTest::newRow("wide, ratio 2") << 2.0 << int(Qt::Horizontal) << true;
    QTest::newRow("tall, ratio 1.5") << 1.5 << int(Qt::Vertical) << false;
}

void TestProgramStyle::scrollBarsAsFusionDrawsThem()
{
    // The scroll bar drawn by the program's style (the first time, again as it was, after its
    // slider moved, and back where it was) has the very pixels Fusion draws, on a background
    // of another colour. Each drawing is a new scroll bar, as each screen's list makes its own:
    // one that looks as one drawn before is copied from its picture, and one of other colours
    // is not.
    QFETCH(double, ratio);
    QFETCH(int, orientation);
    QFETCH(bool, pictures);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::ProgramStyle program;
    const auto shoot = [ratio, orientation](QStyle* style, int value, const QColor& button) {
        // In a window of colours of its own, as a screen's list: its scroll bar gets a copy of
        // them.
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xE0));
        if (button.isValid())
            palette.setColor(QPalette::Button, button);
        window.setPalette(palette);
        QScrollBar bar { Qt::Orientation(orientation), &window };
        bar.setStyle(style);
        bar.setRange(0, 240);
        bar.setPageStep(30);
        bar.setValue(value);
        bar.resize(orientation == Qt::Vertical ? QSize(14, 700) : QSize(600, 14));
        QImage shot(bar.size() * ratio, QImage::Format_RGB32);
        shot.setDevicePixelRatio(ratio);
        shot.fill(QColor(0xFF, 0xFF, 0x80));
        QPainter painter(&shot);
        bar.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        return shot;
    };
    for (const int value : { 0, 0, 120, 0, 240 }) {
        const QImage expected = shoot(fusion.get(), value, QColor());
        QCOMPARE(shoot(&program, value, QColor()), expected);
    }
    QCOMPARE(program.keptScrollBars(), pictures ? 3 : 0);
    const QColor pink(0xFF, 0xC0, 0xE0);
    const QImage expected = shoot(fusion.get(), 0, pink);
    QVERIFY(expected != shoot(fusion.get(), 0, QColor()));
    QCOMPARE(shoot(&program, 0, pink), expected);
    QCOMPARE(program.keptScrollBars(), pictures ? 4 : 0);
    QCOMPARE(shoot(&program, 0, QColor()), shoot(fusion.get(), 0, QColor()));
    QCOMPARE(program.keptScrollBars(), pictures ? 4 : 0);
}

MOJIPIYO_TEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
