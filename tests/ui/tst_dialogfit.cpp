// Every control of every dialog inside its window, with a window manager's title bar and
// border around it, at every size of display the program meets.
#include "testmain.h"
#include "widgettesting.h"

#include "fakeplatform.h"
#include "services/screennames.h"

#include <QDialog>

using testing::TestProgram;

namespace
{

// The controls of a dialog: its child widgets, and those in the plain containers it holds.
void collectControls(QWidget* parent, QList<QWidget*>& controls)
{
    // Direct children only, so that the recursion below decides which containers are looked into.
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own has its own place on the display and need not lie
        // inside its parent.
        if (child->isWindow())
            continue;
        // An exact match of the meta-object: only a plain QWidget is opened up and left out of the
        // list itself. A subclass with its own Q_OBJECT counts as one control, and its children
        // are not collected.
        if (child->metaObject() == &QWidget::staticMetaObject)
            collectControls(child, controls);
        else
            controls << child;
    }
}

} // namespace

class TestDialogFit : public QObject
{
    Q_OBJECT
private slots:
    void everyControlInside_data();
    void everyControlInside();
};

void TestDialogFit::everyControlInside_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("learners");
    namespace n = ui::screenNames;
    // Sizes are in logical pixels, so 3840x2160 at scale 2 is laid out as 1920x1080.
    const QList<std::pair<QByteArray, QSize>> displays { { "800x600", QSize(800, 600) },
        { "1366x768", QSize(1366, 768) }, { "1920x1080", QSize(1920, 1080) },
        { "3840x2160 at scale 2", QSize(1920, 1080) } };
    // No window manager, a thin frame, and a tall title bar (a large title font).
    const QList<std::pair<QByteArray, QMargins>> frames { { "no frame", QMargins() },
        { "a frame", QMargins(4, 28, 4, 4) }, { "a tall frame", QMargins(6, 42, 6, 6) } };
    // The flag fills the "learners" column; it lets the same screen run once with a learner file
    // and once without.
    const QList<std::pair<QByteArray, std::pair<QString, bool>>> screens {
        { "pen thickness", { n::frmfutosa, false } },
        { "learners", { n::frmsiyousya, true } },
        { "learners, none yet", { n::frmsiyousya, false } },
        { "save location", { n::frmfile, false } },
        { "records", { n::frmkekka, false } },
    };
    // 5 screens × 4 displays × 3 frames make 60 rows. "records, 800x600, a frame" carries 800x600,
    // margins 4, 28, 4, 4 and false. The values must be streamed in the order of the addColumn
    // calls.
    for (const auto& [screenName, screen] : screens)
        for (const auto& [displayName, display] : displays)
            for (const auto& [frameName, frame] : frames)
                QTest::newRow(screenName + ", " + displayName + ", " + frameName)
                    << screen.first << display << frame << screen.second;
}

void TestDialogFit::everyControlInside()
{
    QFETCH(QString, screen);
    QFETCH(QSize, display);
    QFETCH(QMargins, frame);
    QFETCH(bool, learners);
    TestProgram program;
    // Display and frame are set before the dialog is shown, so its placing can take them into
    // account.
    program.fake.display.geometry = QRect(QPoint(0, 0), display);
    program.fake.display.frame = frame;
    program.state.use_records = true;
    // The first line, 3, agrees with the three names after it.
    if (learners)
        program.writeFile(QStringLiteral("k1siyou.dat"),
            { QStringLiteral(" 3 "), QStringLiteral("たろう"), QStringLiteral("はなこ"),
                QStringLiteral("じろう") });
    QStringList outside;
    // Stays null if the lambda never runs; contains() is false for a null rectangle, so the last
    // check then fails as well.
    QRect window;
    testing::whileShown<QDialog>(
        program, screen, [&] { program.fake.screens.showModal(screen); },
        [&](QDialog* dialog) {
            // geometry() leaves out the frame, so it is added here: 400x300 at 100,100 with
            // margins 4, 28, 4, 4 becomes 408x332 at 96,72. It is kept outside the lambda because
            // the dialog is unloaded before the check.
            window = dialog->geometry().marginsAdded(frame);
            QList<QWidget*> controls;
            collectControls(dialog, controls);
            // With no controls the loop would find nothing outside and the test would pass without
            // checking anything.
            QVERIFY(!controls.isEmpty());
            // Hidden ones too: each may be shown while the dialog is open.
            for (QWidget* control : controls) {
                // A control's own position is relative to its container; mapTo turns it into the
                // dialog's coordinates, also for nested ones.
                const QRect place(control->mapTo(dialog, QPoint(0, 0)), control->size());
                // Touching the edge is allowed: in a dialog 400 wide, a control at x 300 may be
                // 100 wide but not 101.
                if (!dialog->rect().contains(place))
                    outside << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                   .arg(control->objectName())
                                   .arg(place.x())
                                   .arg(place.y())
                                   .arg(place.width())
                                   .arg(place.height())
                                   .arg(dialog->width())
                                   .arg(dialog->height());
            }
        });
    // Checked only now, so that one failure names all the controls found outside.
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    // The whole window, frame included, on the screen.
    QVERIFY2(QRect(QPoint(0, 0), display).contains(window),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(window.x())
                       .arg(window.y())
                       .arg(window.width())
                       .arg(window.height())));
}

MOJIPIYO_TEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
