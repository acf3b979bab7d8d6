// A kana key copies its face and edge from a picture drawn once for its size, pixel ratio,
// colour and state: the key must look exactly as when it drew them itself. (Its kana is drawn
// over them as before.)
#include "testmain.h"

#include "screens/reading/kanakey.h"

#include <QImage>
#include <QPainter>

class TestKanaKey : public QObject
{
    Q_OBJECT
private slots:
    void looksAsDrawnByHand_data();
    void looksAsDrawnByHand();
};

namespace
{

// What a key without a kana draws: its face, a light edge at the top and left and a dark one at
// the bottom and right (the other way round when it is down).
QImage byHand(QSize size, double ratio, const QColor& face, bool down)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    const QRect r(QPoint(), size);
    painter.fillRect(r, down ? face.darker(125) : face);
    painter.setPen(down ? face.darker(170) : face.lighter(150));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? face.lighter(150) : face.darker(170));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    return image;
}

QImage shot(QWidget& key, double ratio)
{
    QImage image(key.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    key.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestKanaKey::looksAsDrawnByHand_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("down");
    QTest::newRow("ratio 1") << 1.0 << false;
    QTest::newRow("ratio 1, down") << 1.0 << true;
    QTest::newRow("ratio 2") << 2.0 << false;
    QTest::newRow("ratio 2, down") << 2.0 << true;
    QTest::newRow("ratio 3") << 3.0 << false;
    // Not on whole pixels: the key draws its face itself.
    QTest::newRow("ratio 1.5") << 1.5 << false;
}

void TestKanaKey::looksAsDrawnByHand()
{
    QFETCH(double, ratio);
    QFETCH(bool, down);
    const QSize size(83, 77);
    // The keyboard's colours; each key drawn twice, the second time from the picture kept,
    // and a key of another colour or size in between.
    for (const QColor& face : { QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0xFF, 0xC0),
             QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xFF) }) {
        for (const QSize& keySize : { size, QSize(60, 77), size }) {
            reading::KanaKey key;
            QPalette palette = key.palette();
            palette.setColor(QPalette::Button, face);
            palette.setColor(QPalette::ButtonText, Qt::black);
            key.setPalette(palette);
            key.resize(keySize);
            key.setDown(down);
            QCOMPARE(shot(key, ratio), byHand(keySize, ratio, face, down));
        }
    }
}

MOJIPIYO_TEST_MAIN(TestKanaKey)
#include "tst_kanakey.moc"
