#pragma once

// Helpers the screen tests share: typing through the input method, a window let come on display
// and be painted, a modal screen driven while it is on display, and the menu bar's height.
#include "fakeplatform.h"
#include "mouseinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace testing
{

// Types `text` into the box as an input method commits it (how kana and kanji arrive).
inline void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(box, &typed);
}

// Lets `window` come on display and be painted, then runs what waited for that first paint
// (a few turns of the event loop); false when the window never came on display.
inline bool afterFirstPaint(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    return true;
}

// The texts of a list's rows, top to bottom, as its model gives them to be shown.
inline QStringList rowTexts(const QAbstractItemView* list)
{
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        texts << model->index(row, 0, list->rootIndex()).data().toString();
    return texts;
}

// The centre of row `row` of the list, scrolled into view first; null when the row is not
// there.
inline std::optional<QPoint> rowCentre(QAbstractItemView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
    if (!index.isValid())
        return std::nullopt;
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    if (rect.isEmpty())
        return std::nullopt;
    return rect.center();
}

// Clicks row `row` of the list with the mouse, scrolled into view first, as a user chooses it;
// false when the row is not there.
inline bool clickRow(QAbstractItemView* list, int row)
{
    const std::optional<QPoint> centre = rowCentre(list, row);
    if (centre)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, *centre);
    return centre.has_value();
}

// Double-clicks row `row` of the list with the mouse (a press, a release, then the second
// press and release that make the double click), scrolled into view first.
inline bool doubleClickRow(QAbstractItemView* list, int row)
{
    const std::optional<QPoint> centre = rowCentre(list, row);
    if (centre) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, *centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, *centre);
    }
    return centre.has_value();
}

// What whileShown asks of the screen once `act` has run and the screen was closed.
enum class AfterShown {
    Unloaded, // the screen is no longer loaded
    MayStayLoaded, // the screen may stay loaded (hidden) for later
};

// The colour drawn at `inCell` (from the top left of the cell of `index`, in the view's own
// pixels) on the screen, the cell scrolled into view first: the pixel of the viewport's grab,
// whose pixels are the screen's device pixels.
inline QColor drawnColour(QAbstractItemView* view, const QModelIndex& index, QPoint inCell)
{
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    const QImage shot = view->viewport()->grab().toImage();
    return shot.pixelColor((cell.topLeft() + inCell) * shot.devicePixelRatio());
}

// Runs `act` on the modal screen `name` once it is on display (two turns of the event loop
// after `show` has entered the screen's own loop), closes it if `act` left it open, and
// destroys what was unloaded. Fails the test when `act` never ran and, unless `after` allows
// it, when the screen is still loaded afterwards.
template <class Screen>
void whileShown(TestProgram& p, const QString& name, const std::function<void()>& show,
    const std::function<void(Screen*)>& act, AfterShown after = AfterShown::Unloaded)
{
    // Shared with the timers, which may outlive this call when `show` never entered a loop.
    const auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [&p, name, act, ran] {
        QTimer::singleShot(0, [&p, name, act, ran] {
            Screen* screen = p.screen<Screen>(name);
            if (!screen || !screen->isVisible()) {
                QFAIL("the screen is not on display");
                return;
            }
            act(screen);
            *ran = true;
            if (Screen* still = p.screen<Screen>(name); still && still->isVisible())
                still->close();
        });
    });
    show();
    TestProgram::settle();
    QVERIFY2(*ran, "the screen was never driven while on display");
    if (after == AfterShown::Unloaded)
        QVERIFY2(!p.fake.screens.isLoaded(name), "the screen is still loaded after it closed");
}

// The menu bar's height in a main window with menus of those titles (a mnemonic such as "(&F)"
// or a kanji title can change it), so that a display can be sized for a chosen inner area.
inline int menuHeight(const QStringList& titles)
{
    QMainWindow window;
    for (const QString& title : titles)
        window.menuBar()->addMenu(title);
    return window.menuBar()->sizeHint().height();
}
inline int menuHeight(const QString& title = QStringLiteral("えらぶ"))
{
    return menuHeight(QStringList { title });
}

} // namespace testing
