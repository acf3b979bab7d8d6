/*
 * Drives the program's cover through its menu and checks what comes of it: the learner label, a
 * PDF file, a print preview or a message. The tests build a Cover, whose constructor puts settings
 * and a problem set in place; start() then launches the program and looks up the cover's widget,
 * which the other helpers need. Save dialog and message boxes are fakes: a test queues the path to
 * be returned, chooses the menu entry and reads back the recorded requests and messages. The print
 * preview is a real dialog that holds up the menu call, so the steps that inspect and close it are
 * queued beforehand with a timer.
 */
#include "testmain.h"

#include "fakeplatform.h"
#include "filesizelimit.h"
#include "menuclick.h"
#include "pdftext.h"
#include "services/screennames.h"
#include "widgettesting.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

using testing::TestProgram;

namespace
{

// Compared with the whole prompt, so wording and the \r line breaks must match exactly. Both tests
// in which writing fails expect this same text.
const QString kPdfNotWritten = u"PDFファイルを書き出せませんでした。\r"
                               u"ディスクがいっぱいか、書きこめない場所です（前からあったファイルは"
                               u"そのままです）。"_qs;

QList<TestProgram::Problem> tenProblems()
{
    // The first problem differs from the nine others, so the PDF test can look for its sentence.
    // かわ is what 川 replaces: the sheet is expected to hold かわであそぶ and also 川であそぶ.
    QList<TestProgram::Problem> problems;
    problems << TestProgram::Problem { QStringLiteral("かわであそぶ"), QStringLiteral("川"), 1, 2 };
    for (int i = 1; i < 10; ++i)
        problems << TestProgram::Problem { QStringLiteral("やまにのぼる"), QStringLiteral("山"), 1,
            2 };
    return problems;
}

// The program on its cover with the records table in use and the set abc.ka1 in its folder.
struct Cover {
    // Declared first and public: tests reach through it to the fakes, the state and the folder.
    TestProgram p;
    QWidget* cover = nullptr;

    // Settings and set are written before the program starts, so it finds them at launch. The
    // switch is stored as the text True or False, not as a bool.
    explicit Cover(bool records = true)
    {
        p.fake.settings.values.insert(QStringLiteral("mojipiyo/password/seiseki_siyou"),
            records ? QStringLiteral("True") : QStringLiteral("False"));
        p.writeSet(QStringLiteral("abc.ka1"), tenProblems());
    }
    // Kept apart from the constructor so that a test can still add files or take away a plug-in
    // before launch. Until this has run, cover is null, and child(), chooseSet() and chooseEntry()
    // must not be called.
    void start()
    {
        p.start();
        cover = p.fake.screens.find(ui::screenNames::frmhyosi)->widget();
    }
    template <class T> T* child(const char* name) const { return testing::control<T>(cover, name); }
    // Row 0 is abc, the one set the constructor writes. A failing QVERIFY in this helper marks the
    // test as failed but returns only from the helper, so the calling test still runs on.
    void chooseSet() const { QVERIFY(testing::clickRow(child<QListView>("File1"), 0)); }
    // The menu entry `name` chosen with the mouse.
    void chooseEntry(const char* name) const
    {
        testing::clickMenuEntry(cover->findChild<QMenuBar*>(), child<QAction>(name));
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it fills the
// table whose rows are handed one by one to the slot of the same name.
class TestWorksheetMenu : public QObject
{
    Q_OBJECT
private slots:
    void learnerLabelFollowsTheRecordsTable();
    void learnerLabelAfterChoosing();
    void pdfOfTheChosenSet_data();
    void pdfOfTheChosenSet();
    void pdfNeedsAChosenSet();
    void pdfCancelledWritesNothing();
    void pdfUnwritableIsTold();
    void pdfOnAFullDiskKeepsTheEarlierFile();
    void printShowsThePreview();
    void printWithoutItsPluginIsTold();
    void answerPageWhenTheTeacherAsks_data();
    void answerPageWhenTheTeacherAsks();
};

void TestWorksheetMenu::learnerLabelFollowsTheRecordsTable()
{
    {
        // The inner braces end this program before the second one is built, so the two do not
        // exist side by side.
        Cover c(false);
        c.start();
        QVERIFY(!c.child<QLabel>("lblsiyousya")->isVisible());
    }
    Cover c;
    c.start();
    auto* label = c.child<QLabel>("lblsiyousya");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), u"する人：みんな"_qs);
    // Switching the records table off hides it.
    c.chooseEntry("mnunosiyou");
    QVERIFY(!label->isVisible());
}

void TestWorksheetMenu::learnerLabelAfterChoosing()
{
    Cover c;
    // The list holds its count on the first line and then the names, here one. The learner's own
    // file starts out with the count 0.
    c.p.writeFile(QStringLiteral("k1siyou.dat"), { u" 1 "_qs, u"たろう"_qs });
    c.p.writeFile(QStringLiteral("k1たろう.dat"), { u" 0 "_qs });
    c.start();
    auto* label = c.child<QLabel>("lblsiyousya");
    QCOMPARE(label->text(), u"する人：みんな"_qs);
    // The learner dialog opens on the first learner; its decide button chooses たろう.
    QTimer::singleShot(0, [&] {
        // Queued before the click below, because that click returns only once the dialog is
        // closed. This therefore runs while the dialog is open, and the decide button ends the
        // wait.
        QWidget* dialog = c.p.fake.screens.find(ui::screenNames::frmsiyousya)->widget();
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    QTest::mouseClick(c.child<QPushButton>("cmdsiyosya"), Qt::LeftButton);
    QCOMPARE(c.p.state.learner_name, u"たろう"_qs);
    QCOMPARE(label->text(), u"する人：たろう"_qs);
}

void TestWorksheetMenu::pdfOfTheChosenSet_data()
{
    QTest::addColumn<bool>("learnerChosen");
    QTest::newRow("everyone together") << false;
    QTest::newRow("a learner") << true;
}

void TestWorksheetMenu::pdfOfTheChosenSet()
{
    QFETCH(bool, learnerChosen);
    Cover c;
    c.start();
    if (learnerChosen) {
        // Sets the learner straight into the program's state after launch, without the dialog; the
        // export has to pick up mode and name from there.
        c.p.state.learner_mode = true;
        c.p.state.learner_name = u"はなこ"_qs;
    }
    c.chooseSet();
    const QString pdf = c.p.path(QStringLiteral("abc.pdf"));
    // Must be queued before the entry is chosen, since the fake dialog answers during that call.
    c.p.fake.dialogs.saveResults.enqueue(pdf);
    c.chooseEntry("mnupdf");

    QCOMPARE(c.p.fake.dialogs.saveRequests.size(), 1);
    const ui::FileRequest request = c.p.fake.dialogs.saveRequests[0];
    QCOMPARE(request.filter, u"PDFファイル|*.pdf"_qs);
    // The suggestion is the set's name with .pdf in place of .ka1.
    QCOMPARE(request.fileName, u"abc.pdf"_qs);
    QCOMPARE(request.defaultExtension, u"pdf"_qs);
    QVERIFY(request.confirmOverwrite);
    QVERIFY(c.p.fake.messages.shown.isEmpty());
    const QString text = testing::pdfText(pdf);
    QVERIFY2(text.contains(u"かんじをかこうabc"_qs), qPrintable(text));
    QVERIFY2(text.contains(u"かわであそぶ"_qs), qPrintable(text));
    QVERIFY2(text.contains(u"川であそぶ"_qs), qPrintable(text));
    // The name and the date (the test clock's 2026-12-20) only for a chosen learner.
    QCOMPARE(text.contains(u"なまえはなこ"_qs), learnerChosen);
    QCOMPARE(text.contains(u"2026ねん12がつ20にち"_qs), learnerChosen);
}

void TestWorksheetMenu::pdfNeedsAChosenSet()
{
    Cover c;
    c.start();
    c.chooseEntry("mnupdf");
    // A missing choice is reported before the save dialog is reached, so no file name was asked
    // for.
    QCOMPARE(
        c.p.fake.messages.prompts(), QStringList({ u"プリントにする問題をえらんでください。"_qs }));
    QCOMPARE(c.p.fake.messages.titles(), QStringList({ u"プリント"_qs }));
    QCOMPARE(c.p.fake.dialogs.saveRequests.size(), 0);
}

void TestWorksheetMenu::pdfCancelledWritesNothing()
{
    Cover c;
    c.start();
    c.chooseSet();
    // Nothing was put into saveResults, which the fake takes as a cancelled dialog.
    c.chooseEntry("mnupdf"); // the dialog is cancelled
    QCOMPARE(c.p.fake.dialogs.saveRequests.size(), 1);
    QVERIFY(c.p.fake.messages.shown.isEmpty());
    // Looks for PDFs of whatever name, so a file written under an unexpected one would show up
    // too.
    QCOMPARE(QDir(c.p.dir.path()).entryList({ QStringLiteral("*.pdf") }), QStringList());
}

void TestWorksheetMenu::pdfUnwritableIsTold()
{
    Cover c;
    c.start();
    c.chooseSet();
    // The folder nofolder does not exist, so the file cannot even be opened; the next test covers
    // a failure during writing.
    c.p.fake.dialogs.saveResults.enqueue(c.p.path(QStringLiteral("nofolder/abc.pdf")));
    c.chooseEntry("mnupdf");
    QCOMPARE(c.p.fake.messages.prompts(), QStringList({ kPdfNotWritten }));
}

// The disk fills up while the PDF is written over an earlier one: the earlier file stays as
// it was, no temporary file is left beside it, and the teacher is told.
void TestWorksheetMenu::pdfOnAFullDiskKeepsTheEarlierFile()
{
    Cover c;
    c.start();
    c.chooseSet();
    const QString pdf = c.p.path(QStringLiteral("abc.pdf"));
    c.p.writeBytes(QStringLiteral("abc.pdf"), QByteArray("%PDF-1.4 the earlier sheet\n"));
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would make
    // the comparison at the end fail.
    const QStringList before = QDir(c.p.dir.path()).entryList(QDir::Files | QDir::Hidden);
    c.p.fake.dialogs.saveResults.enqueue(pdf);
    {
        // Far less than a worksheet of two pages with its faces takes.
        testing::FileSizeLimit full(4096);
        // Without a limit in force the PDF would simply be written. The limit lasts only for this
        // block, so the checks after it run without one.
        QVERIFY(full.active());
        c.chooseEntry("mnupdf");
    }
    QCOMPARE(c.p.fake.messages.prompts(), QStringList({ kPdfNotWritten }));
    QCOMPARE(c.p.fake.messages.titles(), QStringList({ u"プリント"_qs }));
    QCOMPARE(c.p.readBytes(pdf), QByteArray("%PDF-1.4 the earlier sheet\n"));
    QCOMPARE(QDir(c.p.dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestWorksheetMenu::printShowsThePreview()
{
    Cover c;
    c.start();
    c.chooseSet();
    // The real print preview of Qt opens on the worksheet; the test closes it.
    QString title;
    // The timer's function only collects values, and the checks follow once the menu call has
    // returned. A failing check inside it would return before reject() and leave the preview open,
    // with the menu call still waiting.
    int pages = 0;
    QRect shownAt, screen;
    QList<QToolBar*> bars;
    bool everyToolShown = false;
    QTimer::singleShot(0, [&] {
        // The program makes the preview itself, so the test has no pointer to it and searches the
        // top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && w->isVisible()) {
                title = preview->windowTitle();
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                    pages = widget->pageCount();
                shownAt = preview->frameGeometry();
                screen = preview->screen()->availableGeometry();
                bars = preview->findChildren<QToolBar*>();
                // Every tool of its bar in view (the print button among them), none left
                // behind the bar's overflow button.
                everyToolShown = !bars.isEmpty();
                // A button's geometry is given in the coordinates of its bar, so it can be held
                // against the bar's rect directly. Actions without a widget are passed over.
                for (QToolBar* bar : bars)
                    for (QAction* tool : bar->actions())
                        if (QWidget* button = bar->widgetForAction(tool); button
                            && (!button->isVisible() || !bar->rect().contains(button->geometry())))
                            everyToolShown = false;
                preview->reject();
            }
        }
    });
    c.chooseEntry("mnuinsatu");
    // Had no preview opened, the title would still be empty and the page count 0, and these checks
    // would fail.
    QCOMPARE(title, u"プリント　abc"_qs);
    QCOMPARE(pages, 2);
    // On the screen (Qt's offscreen one, smaller than the preview would want) it takes the
    // screen's whole free area.
    QCOMPARE(shownAt, screen);
    QVERIFY(everyToolShown);
}

void TestWorksheetMenu::printWithoutItsPluginIsTold()
{
    // As on a computer where the printing plug-in was not installed.
    Cover c;
    // Set before start(), so the plug-in is already missing when the program launches.
    c.p.fake.plugins.missing = { u"mojipiyo_print"_qs };
    c.start();
    c.chooseSet();
    bool previewed = false;
    // Also a safeguard: should a preview open after all, it is closed here, and the test fails
    // instead of waiting for ever.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && w->isVisible()) {
                previewed = true;
                preview->reject();
            }
        }
    });
    c.chooseEntry("mnuinsatu");
    QVERIFY(!previewed);
    QCOMPARE(c.p.fake.messages.prompts(),
        QStringList({ u"印刷できません。\r印刷に使う部品（mojipiyo_print.so）が見つからないか、"
                      "開けませんでした。\rもじぴよを入れ直してください。PDFファイルに書き出す"
                      "ことはできます。"_qs }));
    QCOMPARE(c.p.fake.messages.titles(), QStringList({ u"プリント"_qs }));
    // The cover goes on as before.
    QVERIFY(c.p.fake.screens.isVisible(ui::screenNames::frmhyosi));
}

void TestWorksheetMenu::answerPageWhenTheTeacherAsks_data()
{
    // The name column is held against two different things: the suggested file name in the PDF
    // rows, the preview's window title in the print rows. The answers add one page to the two of
    // the sheet.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF for the children") << false << false << 2 << u"abc.pdf"_qs;
    QTest::newRow("PDF with the answers") << true << false << 3 << u"abc（こたえつき）.pdf"_qs;
    QTest::newRow("print for the children") << false << true << 2 << u"プリント　abc"_qs;
    QTest::newRow("print with the answers")
        << true << true << 3 << u"プリント　abc（こたえつき）"_qs;
}

void TestWorksheetMenu::answerPageWhenTheTeacherAsks()
{
    QFETCH(bool, asked);
    QFETCH(bool, print);
    QFETCH(int, pages);
    QFETCH(QString, name);
    Cover c;
    c.start();
    c.chooseSet();
    auto* entry = c.child<QAction>("mnukotae");
    QVERIFY(entry);
    QCOMPARE(entry->text(), u"こたえのページもつける"_qs);
    // Off each time the cover is made: sheets are for the children unless the teacher asks.
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());
    if (asked) {
        testing::clickMenuEntry(c.cover->findChild<QMenuBar*>(), entry);
        QVERIFY(entry->isChecked());
    }
    if (print) {
        QString title;
        int shown = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
                if (preview && w->isVisible()) {
                    title = preview->windowTitle();
                    if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                        shown = widget->pageCount();
                    preview->reject();
                }
            }
        });
        c.chooseEntry("mnuinsatu");
        QCOMPARE(title, name);
        QCOMPARE(shown, pages);
        return;
    }
    // Saved under a name unlike the suggestion, so the suggested name can only have come from the
    // set and the answer entry.
    const QString pdf = c.p.path(QStringLiteral("sheet.pdf"));
    c.p.fake.dialogs.saveResults.enqueue(pdf);
    c.chooseEntry("mnupdf");
    QCOMPARE(c.p.fake.dialogs.saveRequests.size(), 1);
    QCOMPARE(c.p.fake.dialogs.saveRequests[0].fileName, name);
    QCOMPARE(testing::pdfPageCount(pdf), pages);
    // The heading of the answer page must be there when asked for and absent otherwise; comparing
    // with asked covers both.
    QCOMPARE(testing::pdfText(pdf).contains(u"こたえabc"_qs), asked);
}

// Because the Q_OBJECT class is declared in this .cpp, its moc output has to be included at the
// end.
MOJIPIYO_TEST_MAIN(TestWorksheetMenu)
#include "tst_worksheetmenu.moc"
