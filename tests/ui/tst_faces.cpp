// Buttons drawn in their face colour: flat and exact, with visible pressed, selected,
// disabled and focus states; and the screens' buttons really painted so.
#include "testmain.h"

#include "fakeplatform.h"
#include "problemtext.h"
#include "services/screennames.h"
#include "ui/fonts.h"
#include "ui/widgets.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

using testing::TestProgram;

namespace
{

// Every pixel of the face inside the edge, along the top and the bottom, away from the
// centred caption: empty when each is exactly `face`, else the first that is not.
QString faceDiffers(QWidget* button, const QColor& face)
{
    // The grab paints the button afresh in its present state, so the caller sets the state first.
    // Coordinates from here on are image pixels.
    const QImage image = button->grab().toImage();
    const int inset = 5;
    // Only two rows are read, because glyphs of the caption cross the rows in the middle. For an
    // image of 150 x 50 they are rows 5 and 44, with x from 5 to 144.
    for (int y : { inset, image.height() - 1 - inset }) {
        for (int x = inset; x < image.width() - inset; ++x) {
            const QColor colour(image.pixel(x, y));
            // A QColor made from a pixel value is opaque RGB, so `face` has to be an opaque RGB
            // colour too, or equal colours would compare as different.
            if (colour != face)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(colour.name(), face.name());
        }
    }
    // The empty string is the success value that faceIsExactly tests for.
    return QString();
}

bool faceIsExactly(QWidget* button, const QColor& face)
{
    return faceDiffers(button, face).isEmpty();
}

// A macro, not a function, so that a failing QVERIFY2 returns from the test itself and reports the
// caller's line. Both arguments appear twice in it: pass plain expressions without side effects.
#define QVERIFY_FACE(button, face)                                                                 \
    QVERIFY2(faceIsExactly(button, face), qPrintable(faceDiffers(button, face)))

// The look these buttons had when a style sheet drew them, the reference for the pixels.
QString referenceSheet(const QColor& face)
{
    // Lightness is the mean of the largest and smallest channel. Pure blue gives about 127, as do
    // yellow, green and magenta, so the faces compared in this test get the black focus frame.
    const bool dark = face.lightness() < 96;
    const QString focus = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    // The state rules weigh the same, so where two apply the later one wins: a checked button with
    // the focus keeps its 4-pixel inset border. The disabled rule sets only the caption's colour
    // and leaves the border of a checked button alone. darker(125) divides the brightness by 1.25:
    // white 255 becomes 204 when pressed.
    return QStringLiteral(
        "QPushButton { background-color: %1; border: 2px outset %2; padding: 2px; }"
        "QPushButton:focus { border: 2px solid %3; }"
        "QPushButton:pressed { background-color: %4; border: 2px inset %2; }"
        "QPushButton:checked { background-color: %5; border: 4px inset #303030; }"
        "QPushButton:disabled { color: #808080; }")
        .arg(face.name(), face.darker(170).name(), focus, face.darker(125).name(),
            face.darker(160).name());
}

// The button's own paint at a pixel ratio, as the window's backing store would get it.
QImage paintAt(QWidget* button, qreal ratio)
{
    // The image is sized in device pixels: a button of 151 x 47 at ratio 2 gives 302 x 94.
    QImage image((QSizeF(button->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before rendering, so that the button paints in its own coordinates and the painter
    // scales them up.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined data. The fill gives both sides of a comparison the same start,
    // and a spot left unpainted stands out.
    image.fill(Qt::magenta);
    button->render(&image);
    return image;
}

// Where the button's picture, as its icon renders it for the button's state at `ratio`, stands
// in the button's own paint: every opaque pixel of it exactly, near the button's centre (it
// may sit a pixel or two off). Empty when it is there, else what is wrong.
QString pictureMissing(QAbstractButton* button, qreal ratio)
{
    // Both images are brought to the same unpremultiplied format, so that their raw pixel values
    // can be compared directly.
    const QImage shot = paintAt(button, ratio).convertToFormat(QImage::Format_ARGB32);
    const QImage picture = button->icon()
                               .pixmap(button->iconSize(), ratio,
                                   button->isEnabled() ? QIcon::Normal : QIcon::Disabled)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    // Half-transparent edge pixels blend with the face beneath and have no fixed value in the
    // paint, so only fully opaque ones are collected.
    QList<QPoint> opaque;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                opaque << QPoint(x, y);
    // Without this floor an icon that renders empty would pass: std::all_of over an empty list is
    // true at the first position tried.
    if (opaque.size() < 20)
        return QStringLiteral("%1 has no picture to look for").arg(button->objectName());
    // In device pixels, rounded down: a picture 32 wide in a paint 90 wide starts at x = 29.
    const QPoint centred(
        (shot.width() - picture.width()) / 2, (shot.height() - picture.height()) / 2);
    // The allowance grows with the ratio: 2 pixels each way at ratio 1 (25 positions), 4 at ratio
    // 2 (81 positions).
    const int slack = int(2 * ratio);
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx) {
            const QPoint at = centred + QPoint(dx, dy);
            // The bounds test comes first because a shifted picture may reach past the paint,
            // where QImage::pixel has no valid value to give.
            const bool found = std::all_of(opaque.cbegin(), opaque.cend(), [&](QPoint p) {
                const QPoint q = at + p;
                return shot.rect().contains(q) && shot.pixel(q) == picture.pixel(p);
            });
            if (found)
                return QString();
        }
    }
    return QStringLiteral("the picture of %1 (%2 x %3 pixels) is not painted at ratio %4")
        .arg(button->objectName())
        .arg(picture.width())
        .arg(picture.height())
        .arg(ratio);
}

// How many pixels of the button's paint are within 8 of `colour` in each channel.
int pixelsNear(QAbstractButton* button, const QColor& colour, const QRect& area = QRect())
{
    const QImage shot = button->grab().toImage();
    // `area` is in pixels of the grabbed image and must lie inside it. A default QRect is null and
    // stands for the whole button.
    const QRect inside = area.isNull() ? shot.rect() : area;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(shot.pixel(x, y));
            // The comparison adds 1 or 0. For the colour FF E0 00 it takes red from 247, green
            // from 216 to 232 and blue up to 8, so pure yellow, with green at 255, is not counted.
            count += std::abs(c.red() - colour.red()) <= 8
                && std::abs(c.green() - colour.green()) <= 8
                && std::abs(c.blue() - colour.blue()) <= 8;
        }
    return count;
}

} // namespace

// Qt Test finds the private slots by name and runs a test once for each row that the slot of the
// same name ending in _data adds. The last test has no such slot and runs once.
class TestFaces : public QObject
{
    Q_OBJECT
private slots:
    void flatAndExact_data();
    void flatAndExact();
    void screensPaintTheirFaces_data();
    void screensPaintTheirFaces();
    void samePixelsAsTheStyleSheet_data();
    void samePixelsAsTheStyleSheet();
    void picturesOfEveryScreen_data();
    void picturesOfEveryScreen();
    void gradingPicturesInTheirColours();
};

void TestFaces::flatAndExact_data()
{
    QTest::addColumn<QColor>("face");
    QTest::newRow("yellow") << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("green") << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("magenta") << QColor(0xFF, 0x00, 0xFF);
    QTest::newRow("white") << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("blue") << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("cyan") << QColor(0x00, 0xFF, 0xFF);
}

void TestFaces::flatAndExact()
{
    QFETCH(QColor, face);
    QWidget window;
    window.resize(400, 200);
    QPushButton* button
        = ui::makeButton(&window, QStringLiteral("b"), QStringLiteral("せいせき"), face);
    button->setGeometry(10, 10, 150, 50);
    // A second button to hold the focus, so that the first can be grabbed without its focus frame.
    QPushButton* other = ui::makeButton(&window, QStringLiteral("o"), QStringLiteral("つぎ"), face);
    other->setGeometry(10, 100, 150, 50);
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in an active window; without this wait hasFocus() below
    // could be false.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    QVERIFY_FACE(button, face);
    // The plain state, taken while `other` has the focus. The later grabs are measured against it.
    const QImage up = button->grab().toImage();

    // Pressed: the face sinks in and darkens.
    button->setDown(true);
    // setDown changes the look without emitting pressed() or clicked(), so no handler runs.
    QVERIFY(!faceIsExactly(button, face));
    button->setDown(false);
    // Equality with the first grab shows that releasing leaves no trace of the pressed look.
    QCOMPARE(button->grab().toImage(), up);

    // Focused: a frame shows, the face stays exact.
    button->setFocus();
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    QVERIFY(focused != up);
    QVERIFY_FACE(button, face);
    other->setFocus();

    // Disabled: the same face, a caption in another colour.
    button->setEnabled(false);
    // The face must stay exact and yet the whole grab must differ from the enabled one, so the
    // change has to lie outside the two rows that the face check reads.
    QVERIFY_FACE(button, face);
    QVERIFY(button->grab().toImage() != up);
    button->setEnabled(true);

    // An option button: the selected one stays visibly down.
    QPushButton* option = ui::makeOptionButton(QStringLiteral("かんじをよむ"), &window);
    option->setGeometry(200, 10, 150, 50);
    ui::setFace(option, face);
    // A child made after its window is on display stays hidden until it is shown itself.
    option->show();
    QVERIFY_FACE(option, face);
    option->setChecked(true);
    QVERIFY(!faceIsExactly(option, face));
}

void TestFaces::screensPaintTheirFaces_data()
{
    // Column names and types must match the QFETCH lines of the test. `button` is the object name
    // by which the test finds the button on the screen.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("face");
    const QColor yellow(0xFF, 0xFF, 0x00);
    QTest::newRow("cover がくしゅうをはじめる, disabled")
        << QStringLiteral("frmhyosi") << QStringLiteral("cmdok") << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("cover 問題をつくる")
        << QStringLiteral("frmhyosi") << QStringLiteral("cmdmondai") << QColor(0xFF, 0x00, 0xFF);
    QTest::newRow("cover せいせき")
        << QStringLiteral("frmhyosi") << QStringLiteral("cmdseiseki") << yellow;
    QTest::newRow("cover する人") << QStringLiteral("frmhyosi") << QStringLiteral("cmdsiyosya")
                                  << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("cover かんじをかく")
        << QStringLiteral("frmhyosi") << QStringLiteral("opkaki") << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("score もういちどする")
        << QStringLiteral("frmtokuten") << QStringLiteral("Command1") << yellow;
    QTest::newRow("score おわりにする")
        << QStringLiteral("frmtokuten") << QStringLiteral("Command3") << QColor(0xFF, 0x00, 0xFF);
    QTest::newRow("writing たしかめ")
        << QStringLiteral("frmkanjik") << QStringLiteral("cmdtasikame") << yellow;
    // (せん, the pen in use, is pressed in at the start.)
    QTest::newRow("writing けしごむ")
        << QStringLiteral("frmkanjik") << QStringLiteral("cmdkesu") << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("editor 保存する")
        << QStringLiteral("frmmondai") << QStringLiteral("cmdhozon") << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("reading たしかめる")
        << QStringLiteral("frmkanjiy1") << QStringLiteral("cmdtasikame")
        << QColor(0x00, 0xC0, 0xC0);
}

void TestFaces::screensPaintTheirFaces()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QColor, face);
    // Each row builds its own program, so no state carries over from one screen to the next.
    TestProgram program;
    program.state.use_records = true;
    app::SharedState& s = program.state;
    problems::putTenCopies(s, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
    // True just for the two frmkanjik rows; the other screens are shown with it false.
    s.write_mode = screen == QStringLiteral("frmkanjik");
    program.fake.screens.show(screen);
    QWidget* shown = program.screen<QWidget>(screen);
    QVERIFY(shown);
    // The search goes through nested children as well and gives null when no push button has that
    // name, which the next check catches before the button is used.
    auto* found = shown->findChild<QPushButton*>(button);
    QVERIFY(found);
    QVERIFY_FACE(found, face);
}

void TestFaces::samePixelsAsTheStyleSheet_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("ratio");
    const QColor red(0xFF, 0x00, 0x00), black(Qt::black), white(Qt::white);
    const QColor blue(0x00, 0x00, 0xFF), yellow(0xFF, 0xFF, 0x00), green(0x00, 0xFF, 0x00);
    // Five looks at two ratios make ten rows; the suffix keeps their names apart. The ratio is
    // that of the image painted into, so no scaled screen is needed.
    for (qreal ratio : { 1.0, 2.0 }) {
        const QByteArray at = ratio == 1.0 ? " at 1" : " at 2";
        QTest::newRow("blue, red caption, large" + at)
            << blue << red << QSize(260, 70) << 30.0 << ratio;
        QTest::newRow("yellow, small" + at) << yellow << black << QSize(90, 40) << 9.0 << ratio;
        // With odd sides the caption's centre falls between pixels, so a different way of rounding
        // would show here.
        QTest::newRow("green, odd size" + at) << green << black << QSize(151, 47) << 20.0 << ratio;
        QTest::newRow("white, tiny" + at) << white << black << QSize(50, 20) << 9.0 << ratio;
        QTest::newRow("magenta, white caption" + at)
            << QColor(0xFF, 0x00, 0xFF) << white << QSize(200, 90) << 40.0 << ratio;
    }
}

void TestFaces::samePixelsAsTheStyleSheet()
{
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(QSize, size);
    QFETCH(qreal, points);
    QFETCH(qreal, ratio);
    QWidget window;
    // Room for both buttons and the small one below. For 260 x 70 the window is 280 x 200, the
    // buttons start at y = 10 and 90, and the small one fills 170 to 190.
    window.resize(size.width() + 20, 2 * size.height() + 60);
    QPushButton* ours = ui::makeOptionButton(QStringLiteral("かんじをよむ"), &window);
    ui::setFace(ours, face);
    QPushButton* reference = ui::makeOptionButton(QStringLiteral("かんじをよむ"), &window);
    ui::setFaceColour(reference, face);
    reference->setStyleSheet(referenceSheet(face));
    QPushButton* elsewhere = ui::makeButton(&window, QStringLiteral("e"), QStringLiteral("e"));
    elsewhere->setGeometry(0, 2 * size.height() + 30, 20, 20);
    QButtonGroup group;
    group.addButton(ours);
    group.addButton(reference);
    // Both buttons have to be checked at the same time and unchecked again. An exclusive group
    // would release one when the other is checked.
    group.setExclusive(false);
    int top = 10;
    // One loop sets caption colour, font and size for both, so that only the way the face is drawn
    // can differ.
    for (QPushButton* button : { ours, reference }) {
        ui::setTextColour(button, text);
        button->setFont(ui::makeFont(ui::kGothic, points));
        button->setGeometry(10, top, size.width(), size.height());
        top += size.height() + 10;
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The whole images decide. The pixel loop runs only after a mismatch, to log the first
    // differing place and both values under the state's name.
    const auto compareIn = [&](const char* state) {
        const QImage a = paintAt(ours, ratio), b = paintAt(reference, ratio);
        if (a == b)
            return true;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    qWarning("%s: first difference at %d,%d: %08x, the style sheet %08x", state, x,
                        y, a.pixel(x, y), b.pixel(x, y));
                    return false;
                }
        // Reached when the images differ though no pixel compared in the loop does; it still
        // counts as a failure.
        return false;
    };
    // Puts both buttons through the same change, so that they are in the same state at each
    // comparison.
    const auto both = [&](auto change) {
        change(ours);
        change(reference);
    };
    elsewhere->setFocus();
    QVERIFY(compareIn("up"));
    both([](QPushButton* b) { b->setDown(true); });
    QVERIFY(compareIn("pressed"));
    both([](QPushButton* b) { b->setDown(false); });
    both([](QPushButton* b) { b->setChecked(true); });
    QVERIFY(compareIn("selected"));
    // Disabled while still checked, then unchecked while disabled, which setChecked allows: two
    // combined states from three steps.
    both([](QPushButton* b) { b->setEnabled(false); });
    QVERIFY(compareIn("selected, disabled"));
    both([](QPushButton* b) { b->setChecked(false); });
    QVERIFY(compareIn("disabled"));
    // A disabled widget cannot take the focus, so this comes before the focus checks.
    both([](QPushButton* b) { b->setEnabled(true); });
    for (QPushButton* button : { ours, reference }) {
        button->setFocus();
        QVERIFY(button->hasFocus());
    }
    // Focus moves on: compare each while it holds the focus.
    ours->setFocus();
    // Only one widget has the focus at a time, so this paint is kept and compared once the
    // reference has had its turn.
    const QImage focusedOurs = paintAt(ours, ratio);
    reference->setFocus();
    const QImage focusedReference = paintAt(reference, ratio);
    QCOMPARE(focusedOurs, focusedReference);
    ours->setFocus();
    // Checked and focused together: the case where the sheet's order of rules decides which border
    // shows.
    ours->setChecked(true);
    const QImage selectedOurs = paintAt(ours, ratio);
    reference->setFocus();
    reference->setChecked(true);
    QCOMPARE(selectedOurs, paintAt(reference, ratio));
}

void TestFaces::picturesOfEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("modal");
    // Object names of the buttons expected to carry an icon. An empty list means that the screen
    // must have none.
    QTest::addColumn<QStringList>("pictured");
    namespace n = ui::screenNames;
    QTest::newRow("cover") << n::frmhyosi << false << QStringList();
    QTest::newRow("editor") << n::frmmondai << false << QStringList();
    QTest::newRow("reading quiz") << n::frmkanjiy1 << false << QStringList();
    QTest::newRow("writing quiz") << n::frmkanjik << false
                                  << QStringList { QStringLiteral("cmdmaru"),
                                         QStringLiteral("cmdbatu") };
    QTest::newRow("score") << n::frmtokuten << false << QStringList();
    QTest::newRow("pen thickness") << n::frmfutosa << true << QStringList();
    QTest::newRow("learners") << n::frmsiyousya << true << QStringList();
    QTest::newRow("save location") << n::frmfile << true << QStringList();
    QTest::newRow("records") << n::frmkekka << true << QStringList();
}

void TestFaces::picturesOfEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, modal);
    QFETCH(QStringList, pictured);
    TestProgram program;
    program.state.use_records = true;
    problems::putTenCopies(program.state, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
    program.state.write_mode = screen == ui::screenNames::frmkanjik;
    // Shared by both ways of opening a screen. A failing check in here returns from the lambda
    // only, though Qt Test still records the failure for the running test.
    const auto look = [&](QWidget* shown) {
        QVERIFY(shown);
        // Every button with a picture is one the table names, and each shows its picture.
        QStringList found;
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            // isVisibleTo asks whether the button would show if the screen did, so buttons hidden
            // on purpose are left out even when the screen itself is not on display.
            if (button->icon().isNull() || !button->isVisibleTo(shown))
                continue;
            found << button->objectName();
            for (qreal ratio : { 1.0, 2.0 }) {
                const QString missing = pictureMissing(button, ratio);
                QVERIFY2(missing.isEmpty(), qPrintable(missing));
            }
        }
        // findChildren follows the object tree, not the table. Sorting both puts cmdbatu before
        // cmdmaru on each side, and a doubled or extra name still fails.
        found.sort();
        pictured.sort();
        QCOMPARE(found, pictured);
    };
    if (modal) {
        // Opening a modal screen is passed in as a call, next to the check to be run on that
        // screen.
        testing::whileShown<QWidget>(
            program, screen, [&] { program.fake.screens.showModal(screen); }, look);
    } else {
        program.fake.screens.show(screen);
        look(program.screen<QWidget>(screen));
    }
}

void TestFaces::gradingPicturesInTheirColours()
{
    TestProgram program;
    problems::putTenCopies(program.state, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
    program.state.write_mode = true;
    program.fake.screens.show(ui::screenNames::frmkanjik);
    auto* quiz = program.screen<QWidget>(ui::screenNames::frmkanjik);
    quiz->show();
    QVERIFY(QTest::qWaitForWindowExposed(quiz));
    auto* maru = testing::control<QPushButton>(quiz, "cmdmaru");
    auto* batu = testing::control<QPushButton>(quiz, "cmdbatu");
    QTest::mouseClick(testing::control<QPushButton>(quiz, "cmdtasikame"), Qt::LeftButton);
    // An icon may be drawn differently on a disabled button, so the colours are counted only once
    // the click has left both enabled.
    QVERIFY(maru->isEnabled() && batu->isEnabled());
    // ○: a smiling face, darker yellow than the button, with black eyes and pink cheeks.
    const QRect middle(maru->width() / 2 - 16, maru->height() / 2 - 16, 32, 32);
    // The square holds 32 x 32 = 1024 pixels. The limits are lower bounds on the share of each
    // colour, not exact counts.
    QVERIFY(pixelsNear(maru, QColor(0xFF, 0xE0, 0x00), middle) > 200);
    QVERIFY(pixelsNear(maru, QColor(0xFF, 0x9A, 0x9A), middle) > 6);
    QVERIFY(pixelsNear(maru, Qt::black, middle) > 40);
    // ×: black strokes crossing in the middle of the button, and none near its edges.
    const QPoint centre = batu->rect().center();
    // The 6 x 6 square holds 36 pixels, from 3 before the centre to 2 after it, and more than 30
    // must be near black.
    QVERIFY(pixelsNear(batu, Qt::black, QRect(centre - QPoint(3, 3), QSize(6, 6))) > 30);
    QVERIFY(pixelsNear(batu, Qt::black, batu->rect()) > 150);
    // Columns and rows 6 to 13, clear of the border in the top left corner: a stroke reaching this
    // far out would be counted.
    QCOMPARE(pixelsNear(batu, Qt::black, QRect(6, 6, 8, 8)), 0);
}

MOJIPIYO_TEST_MAIN(TestFaces)
#include "tst_faces.moc"
