#pragma once
// For the network keyboard's whole-program tests: the keyboard tab of the
// resource-number page and the rows of its tables.

#include "app/frame/frame.h"
#include "framework/tab_page.h"
#include "keyboard/keyboard_cameracfg.h"
#include "keyboard/keyboard_tkwallcfg.h"
#include "keyboard/keyboard_widget.h"
#include "wall/page/resorder_form.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"

#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace netkb_e2e {

// Home tile "Resource ID", then the tab "Network Keyboard"; null when either
// is missing.
inline KeyboardWidget* OpenKeyboardTab(Frame* pFrame)
{
    auto* pPage = app_test::OpenFromHome<ResOrderForm>(pFrame, PAGE_BTN_RES_ORDER, TAB_PAGE_RES_ORDER);
    if (!pPage)
        return nullptr;
    QTabWidget* pTabs = pPage->TabWidget();
    for (int i = 0; i < pTabs->count(); ++i) {
        if (pTabs->tabText(i) == QCoreApplication::translate("ResOrderForm", "Network Keyboard")) {
            pTabs->setCurrentIndex(i);
            if (!QTest::qWaitFor([pPage] { return pPage->KeyboardPage()->isVisible(); }, 5000))
                return nullptr;
            return pPage->KeyboardPage();
        }
    }
    return nullptr;
}

// The rows the table shows, "number|text..." in row order.
inline QStringList Rows(const KeyboardTableCfg* pTable)
{
    const QAbstractItemModel* pModel = pTable->View()->model();
    QStringList out;
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        if (pTable->View()->isRowHidden(nRow))
            continue;
        QStringList cells;
        for (int nCol = 1; nCol < pModel->columnCount(); ++nCol)
            cells << pModel->index(nRow, nCol).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace netkb_e2e
