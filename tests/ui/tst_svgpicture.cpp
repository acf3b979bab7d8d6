#include "testmain.h"

#include "ui/svgpicture.h"

#include <QImage>
#include <QPixmap>

class TestSvgPicture : public QObject
{
    Q_OBJECT
private slots:
    void drawsThePictureAtItsSizeOnceForEachSize();
    void iconHasEachSizeDrawn();
};

void TestSvgPicture::drawsThePictureAtItsSizeOnceForEachSize()
{
    ui::SvgPicture picture(QStringLiteral(":/mojipiyo/hyosi.svg"));
    picture.resize(160, 250);
    const QPixmap first = picture.pixmap();
    QCOMPARE(first.size(), QSize(160, 250));
    const QImage image = first.toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
    // Another picture of the same file and size is the cached one.
    ui::SvgPicture again(QStringLiteral(":/mojipiyo/hyosi.svg"));
    again.resize(160, 250);
    QCOMPARE(again.pixmap().cacheKey(), first.cacheKey());
    // A new size is drawn anew, at that size.
    again.resize(80, 125);
    const QPixmap smaller = again.pixmap();
    QCOMPARE(smaller.size(), QSize(80, 125));
    QVERIFY(smaller.cacheKey() != first.cacheKey());
}

void TestSvgPicture::iconHasEachSizeDrawn()
{
    const QIcon icon = ui::svgIcon(QStringLiteral(":/mojipiyo/icon.svg"), { 32, 64 });
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(32, 32), QSize(64, 64) }));
    const QImage image = icon.pixmap(64, 64).toImage();
    QVERIFY(qAlpha(image.pixel(32, 32)) > 0);
}

MOJIPIYO_TEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
