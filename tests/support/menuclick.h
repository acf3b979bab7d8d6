#pragma once

// Choosing a menu entry as the user does: a click on the menu's title in the menu bar, then a
// click on the entry in the menu that opens (or a single click for an entry of the bar itself).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace testing
{

// Clicks `entry` of `bar`; fails the test when the entry is not there or its menu does not open.
inline void clickMenuEntry(QMenuBar* bar, QAction* entry)
{
    QVERIFY(bar && entry);
    if (bar->actions().contains(entry)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        return;
    }
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !menu->actions().contains(entry))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return;
    }
    QFAIL("the entry is in none of the bar's menus");
}

} // namespace testing
