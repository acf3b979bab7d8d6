// The real open, save and colour dialogs behind ui::Dialogs: Qt's own QFileDialog and
// QColorDialog, driven while they are open by a timer that finds the active modal dialog.
#include "testfiles.h"
#include "testmain.h"
#include "widgettesting.h"

#include "ui/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace
{

// Labels and patterns alternate between the bars, so these four pieces make two filters.
// openFileReturnsTheChosenFile expects them as "漢字問題１年 (*.ka1)" and "漢字問題ファイル (*.kam)".
const QString kSetFilter = QStringLiteral("漢字問題１年|*.ka1|漢字問題ファイル|*.kam");

// Runs `act` on the modal dialog of type `Dialog` that is open once the event loop next
// turns (the dialog's own loop); when the active modal widget is something else, `act` is not
// run, `found` stays false and whatever is open is closed, so that the test never hangs.
template <class Dialog> void whenOpen(bool& found, const std::function<void(Dialog*)>& act)
{
    // The timer keeps a reference to `found`, so the caller's variable must still exist when the
    // dialog's loop runs. `act` is copied into the timer and may be a temporary.
    found = false;
    // A zero timer fires only when an event loop turns. Callers therefore set this up before the
    // blocking call that opens the dialog; set up after it, nothing would press a button.
    QTimer::singleShot(0, [&found, act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        // Set before `act` runs, so `found` says that the right dialog opened, not that `act` got
        // through all its steps.
        found = true;
        // Should `act` fail half-way, the dialog is closed all the same a little later.
        QTimer::singleShot(5000, dialog, [dialog] {
            // By then `act` has normally closed the dialog, and rejecting is left to the case
            // where it is still up. With the dialog as the timer's context, the call is dropped if
            // the dialog has already been destroyed.
            if (dialog->isVisible())
                dialog->reject();
        });
        act(dialog);
    });
}

// Goes through each button box below the dialog and gives the first match, or null when no box has
// that standard button. Callers check for null before they click.
QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* b = box->button(which))
            return b;
    return nullptr;
}

// Types `name` (through the input method) into the file dialog's name box and presses its accept
// button (Open or Save).
void typeNameAndAccept(
    QFileDialog* dialog, const QString& name, QDialogButtonBox::StandardButton accept)
{
    // The box is found by the object name it has in Qt's own widget dialog, which is why these
    // tests depend on the native dialog being off.
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameBox);
    // The box may already hold an offered name, such as もんだい when saving, and the typed name must
    // replace it, not follow it.
    nameBox->clear();
    testing::typeInto(nameBox, name);
    QPushButton* ok = button(dialog, accept);
    // A failed QVERIFY returns only from this helper, not from the test. The dialog is then still
    // open, and the delayed reject in whenOpen ends it.
    QVERIFY(ok);
    // A click on a disabled button does nothing, so without this check a refused name would show
    // up only as a dialog that stays open.
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Leaves by the dialog's own Cancel button instead of calling reject(), so the path a user takes
// is the one tested.
void cancel(QDialog* dialog)
{
    QPushButton* no = button(dialog, QDialogButtonBox::Cancel);
    QVERIFY(no);
    QTest::mouseClick(no, Qt::LeftButton);
}

} // namespace

// Each test sets up whenOpen first, then makes the blocking ui::QtDialogs call, and checks the
// results after it returns. Values seen inside the dialog are copied to locals, since the dialog
// is not looked at again afterwards.
class TestQtFileColourDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so the three
    // small files are there with their first contents every time.
    void init();
    void openFileReturnsTheChosenFile();
    void openFileCancelledGivesNothing();
    void saveFileAddsTheExtension();
    void saveFileOverExistingAsksOnlyWhenTold_data();
    void saveFileOverExistingAsksOnlyWhenTold();
    void saveFileCancelledGivesNothing();
    void chooseColorReturnsTheChosenColour();
    void chooseColorCancelledGivesNothing();

private:
    // One folder serves all the tests of this object, and what a test leaves in it is seen by the
    // next one. It is deleted along with the object.
    QTemporaryDir dir_;
    // Symbolic links in the temporary path are resolved, so that the folder compares equal to the
    // canonical path taken from the dialog.
    QString folder() const { return QDir(dir_.path()).canonicalPath(); }
    QString in(const QString& name) const { return folder() + QLatin1Char('/') + name; }
};

void TestQtFileColourDialogs::init()
{
    QVERIFY(dir_.isValid());
    for (const char* name : { "a.ka1", "b.kam", "c.txt" })
        testing::putBytes(in(QString::fromLatin1(name)), "1\r\n");
}

void TestQtFileColourDialogs::openFileReturnsTheChosenFile()
{
    ui::QtDialogs dialogs;
    bool found = false;
    QString shownFolder;
    QStringList filters;
    // `native` and `mode` start with values the checks below refuse, so they cannot pass unless
    // the dialog was really looked at.
    bool native = true;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenOpen<QFileDialog>(found, [&](QFileDialog* d) {
        shownFolder = QDir(d->directory()).canonicalPath();
        filters = d->nameFilters();
        native = !d->testOption(QFileDialog::DontUseNativeDialog);
        mode = d->fileMode();
        // This comes last because accepting ends the dialog; its folder, filters and mode have to
        // be read before.
        typeNameAndAccept(d, QStringLiteral("a.ka1"), QDialogButtonBox::Open);
    });
    const auto chosen = dialogs.openFile({ folder(), kSetFilter, QString(), QString(), false });
    QVERIFY(found);
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, in(QStringLiteral("a.ka1")));
    QCOMPARE(shownFolder, folder());
    QCOMPARE(filters,
        (QStringList {
            QStringLiteral("漢字問題１年 (*.ka1)"), QStringLiteral("漢字問題ファイル (*.kam)") }));
    QVERIFY(!native);
    QCOMPARE(mode, QFileDialog::ExistingFile);
}

void TestQtFileColourDialogs::openFileCancelledGivesNothing()
{
    ui::QtDialogs dialogs;
    bool found = false;
    whenOpen<QFileDialog>(found, [](QFileDialog* d) {
        // A name that exists is typed before cancelling, which shows that the text left in the box
        // is not returned.
        testing::typeInto(
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QStringLiteral("a.ka1"));
        cancel(d);
    });
    const auto chosen = dialogs.openFile({ folder(), kSetFilter, QString(), QString(), false });
    QVERIFY(found);
    QVERIFY(!chosen.has_value());
}

void TestQtFileColourDialogs::saveFileAddsTheExtension()
{
    ui::QtDialogs dialogs;
    bool found = false;
    QString offeredName;
    whenOpen<QFileDialog>(found, [&](QFileDialog* d) {
        offeredName = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        typeNameAndAccept(d, QStringLiteral("やま"), QDialogButtonBox::Save);
    });
    const auto chosen = dialogs.saveFile({ folder(), QStringLiteral("漢字問題１年|*.ka1"),
        QStringLiteral("もんだい"), QStringLiteral("ka1"), true });
    QVERIFY(found);
    // The extension is passed separately and does not appear in the offered name. It is added on
    // accepting: typing やま with "ka1" gives やま.ka1.
    QCOMPARE(offeredName, QStringLiteral("もんだい"));
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, in(QStringLiteral("やま.ka1")));
    // Choosing is not saving: the dialog writes nothing.
    QCOMPARE(testing::filesIn(folder()),
        (QStringList {
            QStringLiteral("a.ka1"), QStringLiteral("b.kam"), QStringLiteral("c.txt") }));
}

void TestQtFileColourDialogs::saveFileOverExistingAsksOnlyWhenTold_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("replace"); // the answer to the question, when one is asked
    // Without confirmation no question comes, so the value of `replace` has no effect in this row.
    QTest::newRow("not asked") << false << false;
    QTest::newRow("asked, replace") << true << true;
    QTest::newRow("asked, keep") << true << false;
}

void TestQtFileColourDialogs::saveFileOverExistingAsksOnlyWhenTold()
{
    QFETCH(bool, confirm);
    QFETCH(bool, replace);
    ui::QtDialogs dialogs;
    bool found = false;
    bool asked = false;
    whenOpen<QFileDialog>(found, [&](QFileDialog* d) {
        // The question about the existing file opens its own loop inside the dialog's.
        QTimer::singleShot(0, [&asked, replace, d] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a question the active modal widget is not a message box, the cast gives null
            // and `asked` stays false, as the "not asked" row expects.
            if (!question)
                return;
            asked = true;
            QAbstractButton* answer
                = question->button(replace ? QMessageBox::Yes : QMessageBox::No);
            QVERIFY(answer);
            QTest::mouseClick(answer, Qt::LeftButton);
            if (!replace) // the file dialog stays open: leave it
                QTimer::singleShot(0, d, [d] { cancel(d); });
        });
        typeNameAndAccept(d, QStringLiteral("a.ka1"), QDialogButtonBox::Save);
    });
    const auto chosen = dialogs.saveFile({ folder(), QStringLiteral("漢字問題１年|*.ka1"),
        QString(), QStringLiteral("ka1"), confirm });
    QVERIFY(found);
    QCOMPARE(asked, confirm);
    // Only "asked, keep" gives no file: confirm is true and replace false, so !true || false is
    // false. The other two rows return a.ka1.
    const bool chosenFile = !confirm || replace;
    QCOMPARE(chosen.has_value(), chosenFile);
    if (chosen)
        QCOMPARE(*chosen, in(QStringLiteral("a.ka1")));
    // Even when the user agrees to replace the file, its bytes stay the same, since the dialog
    // only returns a path.
    QCOMPARE(testing::fileBytes(in(QStringLiteral("a.ka1"))), QByteArray("1\r\n"));
}

void TestQtFileColourDialogs::saveFileCancelledGivesNothing()
{
    ui::QtDialogs dialogs;
    bool found = false;
    whenOpen<QFileDialog>(found, [](QFileDialog* d) { cancel(d); });
    const auto chosen = dialogs.saveFile({ folder(), QStringLiteral("漢字問題１年|*.ka1"),
        QStringLiteral("もんだい"), QStringLiteral("ka1"), true });
    QVERIFY(found);
    QVERIFY(!chosen.has_value());
}

void TestQtFileColourDialogs::chooseColorReturnsTheChosenColour()
{
    ui::QtDialogs dialogs;
    bool found = false;
    QColor shown;
    bool native = true;
    whenOpen<QColorDialog>(found, [&](QColorDialog* d) {
        // Read before the new colour is set, so it shows the colour the dialog opened with.
        shown = d->currentColor();
        native = !d->testOption(QColorDialog::DontUseNativeDialog);
        d->setCurrentColor(QColor(0x40, 0x80, 0xC0));
        QPushButton* ok = button(d, QDialogButtonBox::Ok);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const auto chosen = dialogs.chooseColor(0xFF112233u);
    QVERIFY(found);
    // The top byte 0xFF is the alpha, followed by red, green and blue: 0xFF112233 opens the dialog
    // at red 0x11, green 0x22, blue 0x33.
    QCOMPARE(shown, QColor(0x11, 0x22, 0x33));
    QVERIFY(!native);
    QVERIFY(chosen.has_value());
    // The picked 0x40, 0x80, 0xC0 comes back in the same order with full alpha in front, as
    // 0xFF4080C0.
    QCOMPARE(*chosen, ui::Rgba(0xFF4080C0u));
}

void TestQtFileColourDialogs::chooseColorCancelledGivesNothing()
{
    ui::QtDialogs dialogs;
    bool found = false;
    whenOpen<QColorDialog>(found, [](QColorDialog* d) {
        // The colour is changed before cancelling, so the test would notice if the dialog's
        // current colour were returned in spite of Cancel.
        d->setCurrentColor(QColor(0x40, 0x80, 0xC0));
        cancel(d);
    });
    const auto chosen = dialogs.chooseColor(0xFF112233u);
    QVERIFY(found);
    QVERIFY(!chosen.has_value());
}

MOJIPIYO_TEST_MAIN(TestQtFileColourDialogs)
#include "tst_qtfilecolourdialogs.moc"
