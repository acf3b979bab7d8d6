#include "testmain.h"

#include "fakeplatform.h"
#include "screens/records/chartdrawing.h"
#include "screens/records/frmkekka.h"
#include "screens/records/progresschart.h"
#include "services/screennames.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using records::PracticeKind;

namespace
{

// Where a picture is darker than half grey.
using Ink = QList<QList<bool>>;
Ink inkOf(const QImage& image)
{
    Ink ink(image.height(), QList<bool>(image.width(), false));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink[y][x] = qGray(image.pixel(x, y)) < 128;
    return ink;
}

// `text` drawn upright in `font` at `ratio`, cut to its ink.
Ink uprightInk(const QString& text, const QFont& font, qreal ratio)
{
    QImage image(QSize(200, 200) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, text);
    }
    const Ink ink = inkOf(image);
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink[y][x]) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    Ink cut;
    for (int y = top; y <= bottom; ++y)
        cut << ink[y].mid(left, right - left + 1);
    return cut;
}

// The best overlap (shared ink over all ink) of `glyph` laid anywhere on `picture`.
double bestMatch(const Ink& picture, const Ink& glyph)
{
    const int gh = int(glyph.size());
    const int gw = gh ? int(glyph[0].size()) : 0;
    double best = 0;
    for (int y = 0; y + gh <= picture.size(); ++y) {
        for (int x = 0; x + gw <= (picture.isEmpty() ? 0 : picture[0].size()); ++x) {
            int both = 0, either = 0;
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const bool a = glyph[gy][gx];
                    const bool b = picture[y + gy][x + gx];
                    both += a && b;
                    either += a || b;
                }
            if (either)
                best = std::max(best, double(both) / either);
        }
    }
    return best;
}

// Whether Qt Charts is mapped into this process.
bool chartsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts.so");
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT
private slots:
    // First: no test before it opens the chart's plug-in.
    void chartsOpenedWhileTheTableIsShown();
    void unitStandsUprightAndLarge_data();
    void unitStandsUprightAndLarge();
};

void TestChart::chartsOpenedWhileTheTableIsShown()
{
    testing::TestProgram p;
    p.state.use_records = true;
    p.state.from_score = false;
    QVERIFY(!chartsMapped());
    bool atFirst = true;
    bool afterIdle = false;
    QStringList resolvedAtFirst;
    QTimer::singleShot(0, [&] {
        // The table is on display; Qt Charts is not opened by its load or its first showing.
        atFirst = chartsMapped();
        resolvedAtFirst = p.fake.plugins.resolved;
        // While the teacher reads the table, with グラフ not pressed, it is opened.
        QElapsedTimer waited;
        waited.start();
        while (!chartsMapped() && waited.elapsed() < 5000)
            QTest::qWait(20);
        afterIdle = chartsMapped();
        QWidget* screen = p.fake.screens.find(ui::screenNames::frmkekka)->widget();
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
    });
    p.fake.screens.showModal(ui::screenNames::frmkekka);
    QVERIFY(!atFirst);
    QVERIFY(!resolvedAtFirst.contains(u"mojipiyo_chart"_qs));
    QVERIFY(afterIdle);
    QCOMPARE(p.fake.plugins.resolved.count(u"mojipiyo_chart"_qs), 1);
}

void TestChart::unitStandsUprightAndLarge_data()
{
    QTest::addColumn<PracticeKind>("kind");
    QTest::newRow("reading") << PracticeKind::Reading;
    QTest::newRow("writing") << PracticeKind::Writing;
}

void TestChart::unitStandsUprightAndLarge()
{
    QFETCH(PracticeKind, kind);
    testing::MissablePlugins plugins;
    QWidget window;
    window.resize(780, 265);
    auto* chart = new records::ProgressChart(kind, plugins, &window);
    chart->setGeometry(0, 0, 780, 265);
    chart->setLines({ records::ProgressLine { kind, u"1かず"_qs, { { 1, 40 }, { 2, 90 } } } }, 2,
        { u"1かず"_qs });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = chart->grab().toImage();
    // The unit of the side axis, 点, upright in its face as large as the face makes it (at
    // least 12 points: 16 pixels at 96 dots an inch), somewhere left of the plot, where a
    // rotated or smaller 点 would not match it.
    const QFont unit = records::chartLook(kind).unitFont;
    QVERIFY(unit.pointSizeF() >= 12);
    const Ink glyph = uprightInk(u"点"_qs, unit, shot.devicePixelRatio());
    QVERIFY(glyph.size() >= 12 * shot.devicePixelRatio());
    const double match = bestMatch(inkOf(shot.copy(0, 0, shot.width() / 5, shot.height())), glyph);
    QVERIFY2(match > 0.75, qPrintable(QString::number(match)));
}

MOJIPIYO_TEST_MAIN(TestChart)
#include "tst_chart.moc"
