#include "testmain.h"

#include "ui/svgpicture.h"

#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

class TestSvgPicture : public QObject
{
    Q_OBJECT
private slots:
    void drawsThePictureAtItsSizeOnceForEachSize();
    void iconHasEachSizeDrawn();
    void pictureRenderedWhileShowingIsTheSame();
    void preparedBesideTheProgram();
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

void TestSvgPicture::pictureRenderedWhileShowingIsTheSame()
{
    QPixmapCache::clear();
    // Drawn at once, in this thread.
    ui::SvgPicture direct(QStringLiteral(":/mojipiyo/hyosi.svg"));
    direct.resize(170, 260);
    const QImage expected = direct.pixmap().toImage();
    QPixmapCache::clear();
    // Given its size, then shown: drawn on a thread of its own while the window comes up.
    QWidget window;
    auto* shown = new ui::SvgPicture(QStringLiteral(":/mojipiyo/hyosi.svg"), &window);
    shown->setGeometry(10, 10, 170, 260);
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(shown->pixmap().toImage().convertToFormat(expected.format()), expected);
    // A new size while shown is drawn at that size.
    shown->resize(85, 130);
    QCOMPARE(shown->pixmap().size(), QSize(85, 130));
    QCOMPARE(shown->grab().toImage().size(), QSize(85, 130));
}

void TestSvgPicture::preparedBesideTheProgram()
{
    // Rendered in a thread of its own; once it is in the cache, svgPixmap gives that very
    // pixmap, the same picture as one rendered there and then.
    const QString path = QStringLiteral(":/mojipiyo/tokuten.svg");
    const QSize size(121, 124);
    QPixmapCache::clear();
    QVERIFY(!ui::svgPixmapCached(path, size, 2));
    QObject context;
    ui::prepareSvgPixmap(path, size, 2, &context);
    for (int turn = 0; turn < 500 && !ui::svgPixmapCached(path, size, 2); ++turn)
        QTest::qWait(10);
    QVERIFY(ui::svgPixmapCached(path, size, 2));
    const QPixmap prepared = ui::svgPixmap(path, size, 2);
    QCOMPARE(prepared.size(), QSize(242, 248));
    QCOMPARE(prepared.devicePixelRatio(), 2.0);
    QCOMPARE(ui::svgPixmap(path, size, 2).cacheKey(), prepared.cacheKey());
    QPixmapCache::clear();
    const QImage direct = ui::svgPixmap(path, size, 2).toImage();
    QCOMPARE(prepared.toImage(), direct);
    int drawn = 0;
    for (int y = 0; y < direct.height(); y += 4)
        for (int x = 0; x < direct.width(); x += 4)
            drawn += qAlpha(direct.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY(drawn > 100);

    // Not put in the cache once its receiver is gone.
    QPixmapCache::clear();
    {
        QObject gone;
        ui::prepareSvgPixmap(path, size, 1, &gone);
    }
    for (int turn = 0; turn < 20; ++turn)
        QTest::qWait(10);
    QVERIFY(!ui::svgPixmapCached(path, size, 1));
}

MOJIPIYO_TEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
