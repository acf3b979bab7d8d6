#include "testmain.h"
#include "ui/fonts.h"
#include "ui/pitchlabel.h"

#include <QImage>
#include <QTest>

namespace
{

// The leftmost and rightmost columns holding ink between x0 and x1.
QPair<int, int> inkColumns(const QImage& image, int x0, int x1)
{
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return { first, last };
}

QImage render(ui::PitchLabel& label)
{
    label.adjustSize();
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

} // namespace

class TestPitchLabel : public QObject
{
    Q_OBJECT
private slots:
    void charactersSitOnePitchApart_data();
    void charactersSitOnePitchApart();
};

void TestPitchLabel::charactersSitOnePitchApart_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pitch");
    // The gothic face's own advance at 48 points is 64 pixels: both a tighter and a wider
    // pitch must win over it, in a fixed and in a proportional face.
    QTest::addRow("gothic, tighter") << ui::kGothic << 60;
    QTest::addRow("gothic, wider") << ui::kGothic << 90;
    QTest::addRow("proportional gothic") << ui::kPGothic << 70;
}

void TestPitchLabel::charactersSitOnePitchApart()
{
    QFETCH(QString, face);
    QFETCH(int, pitch);
    ui::PitchLabel label;
    label.setFont(ui::makeFont(face, 48));
    label.setPitch(pitch);
    label.setText(QStringLiteral("ロロロ"));
    const QImage image = render(label);
    QCOMPARE(label.width(), 3 * pitch);
    const auto first = inkColumns(image, 0, pitch);
    QVERIFY(first.first >= 0);
    for (int i = 1; i < 3; ++i) {
        const auto cell = inkColumns(image, i * pitch, (i + 1) * pitch);
        QCOMPARE(cell.first, first.first + i * pitch);
        QCOMPARE(cell.second, first.second + i * pitch);
    }
}

MOJIPIYO_TEST_MAIN(TestPitchLabel)
#include "tst_pitchlabel.moc"
