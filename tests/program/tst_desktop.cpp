// What a desktop shows of the program beyond its own screens: pictures that stay sharp at any
// scale, and the names that screen readers and other assistive tools read out.
#include "fakeplatform.h"
#include "problemtext.h"
#include "testmain.h"

#include "logic/app/sharedstate.h"
#include "services/screennames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

using testing::TestProgram;

namespace
{

// Fills the state for a question screen. The set goes in first and the answers are blanked after
// it, so when `writing` is false no answer text from putTenCopies is left.
void putSet(app::SharedState& s, bool writing)
{
    s.write_mode = writing;
    s.sound_on = true;
    s.font_name = QStringLiteral("ＭＳ ゴシック");
    problems::putTenCopies(s, QStringLiteral("やまにのぼる"), QStringLiteral("山"), 2);
    if (!writing)
        s.answer.fill(QString());
}

// Display, random value and state are all put in place before show(), so the screen finds them
// when it loads. Only frmkanjik gets write mode; frmmondai gets no set at all.
QWidget* showScreen(TestProgram& program, const QString& name)
{
    program.fake.display.geometry = QRect(0, 0, 1024, 768);
    program.fake.random.setValues({ 0.5f });
    if (name != ui::screenNames::frmmondai)
        putSet(program.state, name == ui::screenNames::frmkanjik);
    program.fake.screens.show(name);
    return program.screen<QWidget>(name);
}

// Asks Qt's accessibility layer, as a screen reader would, rather than the widget's own property.
// Without an interface the result is empty, so a caller's check fails instead of crashing. Qt
// keeps ownership of the interface.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The SVG drawn straight at `side` device pixels.
QImage drawn(const QString& svg, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG need not cover them all.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// The mean difference of the colour channels of two pictures of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Premultiplied, a fully transparent pixel is zero in all channels, so a colour hidden behind
    // zero alpha cannot count as a difference.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // Alpha counts as a fourth channel. Two pixels of which one differs by 8 in alpha alone give 8
    // / (4 * 2) = 1.
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

// Qt Test runs each slot once per row of the `_data` slot of the same name. Every run builds its
// own TestProgram, so nothing carries over between rows.
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void gradeButtonsAreSharpAtScaleTwo_data();
    void gradeButtonsAreSharpAtScaleTwo();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void everyPictureButtonHasAName_data();
    void everyPictureButtonHasAName();
};

void TestDesktop::gradeButtonsAreSharpAtScaleTwo_data()
{
    // Column names and types must match the QFETCH lines of the test.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("svg");
    QTest::newRow("○") << QStringLiteral("cmdmaru") << QStringLiteral(":/mojipiyo/maru.svg");
    QTest::newRow("×") << QStringLiteral("cmdbatu") << QStringLiteral(":/mojipiyo/batu.svg");
}

void TestDesktop::gradeButtonsAreSharpAtScaleTwo()
{
    QFETCH(QString, button);
    QFETCH(QString, svg);
    TestProgram program;
    QWidget* quiz = showScreen(program, ui::screenNames::frmkanjik);
    auto* pictured = quiz->findChild<QPushButton*>(button);
    QVERIFY(pictured);
    const QSize logical = pictured->iconSize();

    // At a device pixel ratio of 2 the picture has twice the pixels each way, drawn from the
    // SVG at that size: not a smaller raster blown up.
    const QPixmap shown = pictured->icon().pixmap(logical, 2.0);
    // QPixmap::size() counts device pixels: an icon size of 24 x 24 must give 48 x 48. This also
    // guards meanDifference, which walks both pictures by the size of the first.
    QCOMPARE(shown.size(), logical * 2);
    // drawn() makes a square, so the comparison relies on a square icon size.
    const QImage sharp = drawn(svg, logical.width() * 2);
    // The counterexample: the same SVG drawn at single size and then enlarged, as a blurred button
    // would look.
    const QImage blown = drawn(svg, logical.width())
                             .scaled(logical * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double fromSvg = meanDifference(shown.toImage(), sharp);
    const double fromRaster = meanDifference(shown.toImage(), blown);
    QVERIFY2(fromSvg < 0.5, qPrintable(QString::number(fromSvg)));
    // The second bound shows that the measure can tell the two apart. With fromSvg at 0.25,
    // fromRaster must exceed 1.0; even at 0 it must exceed 0.5, so a picture that enlarges without
    // loss fails here.
    QVERIFY2(fromRaster > 2 * fromSvg + 0.5,
        qPrintable(QStringLiteral("%1 %2").arg(fromSvg).arg(fromRaster)));
}

void TestDesktop::controlsHaveAccessibleNames_data()
{
    using namespace ui::screenNames;
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Qt Test turns plain literals into QString as UTF-8. The second cell is the object name that
    // findChild looks up, so renaming a control breaks its row.
    QTest::newRow("drawing pad") << frmkanjik << "pickotae"
                                 << "かんじを かく ところ";
    QTest::newRow("right") << frmkanjik << "cmdmaru"
                           << "○";
    QTest::newRow("wrong") << frmkanjik << "cmdbatu"
                           << "×";
    QTest::newRow("reading answer") << frmkanjiy1 << "txtkana"
                                    << "こたえ";
    QTest::newRow("hint") << frmkanjiy1 << "lblhinto"
                          << "ヒント";
    QTest::newRow("sentence") << frmmondai << "Text1"
                              << "問題";
    QTest::newRow("kanji answer") << frmmondai << "Text2"
                                  << "答え";
    QTest::newRow("position") << frmmondai << "Text3"
                              << "位置";
    QTest::newRow("length") << frmmondai << "Text4"
                            << "文字数";
}

void TestDesktop::controlsHaveAccessibleNames()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestProgram program;
    QWidget* shown = showScreen(program, screen);
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    // Stops the row here when no child has that object name.
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

void TestDesktop::everyPictureButtonHasAName_data()
{
    using namespace ui::screenNames;
    QTest::addColumn<QString>("screen");
    // A new screen is covered only once it is added to this list.
    for (const QString& name : { frmhyosi, frmkanjiy1, frmkanjik, frmmondai, frmtokuten })
        QTest::newRow(qPrintable(name)) << name;
}

void TestDesktop::everyPictureButtonHasAName()
{
    QFETCH(QString, screen);
    TestProgram program;
    QWidget* shown = showScreen(program, screen);
    QVERIFY(shown);
    const auto buttons = shown->findChildren<QAbstractButton*>();
    // Without this, a screen with no buttons would pass with nothing checked.
    QVERIFY(!buttons.isEmpty());
    // A button that shows a picture or a text is named; the blank keys of the kana keyboard,
    // which show and type nothing, are left as they are.
    for (QAbstractButton* button : buttons)
        if (button->isVisibleTo(shown) && (!button->icon().isNull() || !button->text().isEmpty()))
            QVERIFY2(!accessibleName(button).trimmed().isEmpty(), qPrintable(button->objectName()));
}

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class.
MOJIPIYO_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
