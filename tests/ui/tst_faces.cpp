// Buttons drawn in their face colour: flat and exact, with visible pressed, selected,
// disabled and focus states; and the screens' buttons really painted so.
#include "testmain.h"

#include "fakeplatform.h"
#include "problemtext.h"
#include "ui/widgets.h"

#include <QImage>
#include <QPushButton>

using testing::TestProgram;

namespace
{

// Every pixel of the face inside the edge, along the top and the bottom, away from the
// centred caption: empty when each is exactly `face`, else the first that is not.
QString faceDiffers(QWidget* button, const QColor& face)
{
    const QImage image = button->grab().toImage();
    const int inset = 5;
    for (int y : { inset, image.height() - 1 - inset }) {
        for (int x = inset; x < image.width() - inset; ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour != face)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(colour.name(), face.name());
        }
    }
    return QString();
}

bool faceIsExactly(QWidget* button, const QColor& face)
{
    return faceDiffers(button, face).isEmpty();
}

#define QVERIFY_FACE(button, face)                                                                 \
    QVERIFY2(faceIsExactly(button, face), qPrintable(faceDiffers(button, face)))

} // namespace

class TestFaces : public QObject
{
    Q_OBJECT
private slots:
    void flatAndExact_data();
    void flatAndExact();
    void screensPaintTheirFaces_data();
    void screensPaintTheirFaces();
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
    QPushButton* other = ui::makeButton(&window, QStringLiteral("o"), QStringLiteral("つぎ"), face);
    other->setGeometry(10, 100, 150, 50);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    QVERIFY_FACE(button, face);
    const QImage up = button->grab().toImage();

    // Pressed: the face sinks in and darkens.
    button->setDown(true);
    QVERIFY(!faceIsExactly(button, face));
    button->setDown(false);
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
    QVERIFY_FACE(button, face);
    QVERIFY(button->grab().toImage() != up);
    button->setEnabled(true);

    // An option button: the selected one stays visibly down.
    QPushButton* option = ui::makeOptionButton(QStringLiteral("かんじをよむ"), &window);
    option->setGeometry(200, 10, 150, 50);
    ui::setFace(option, face);
    option->show();
    QVERIFY_FACE(option, face);
    option->setChecked(true);
    QVERIFY(!faceIsExactly(option, face));
}

void TestFaces::screensPaintTheirFaces_data()
{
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
    QTest::newRow("writing せん") << QStringLiteral("frmkanjik") << QStringLiteral("cmdsen")
                                  << QColor(0x00, 0xFF, 0xFF);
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
    TestProgram program;
    program.state.use_records = true;
    app::SharedState& s = program.state;
    problems::putTenCopies(s, QStringLiteral("かわであそぶ"), QStringLiteral("川"), 2);
    s.write_mode = screen == QStringLiteral("frmkanjik");
    program.fake.screens.show(screen);
    QWidget* shown = program.screen<QWidget>(screen);
    QVERIFY(shown);
    auto* found = shown->findChild<QPushButton*>(button);
    QVERIFY(found);
    QVERIFY_FACE(found, face);
}

MOJIPIYO_TEST_MAIN(TestFaces)
#include "tst_faces.moc"
