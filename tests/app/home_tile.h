#pragma once
// The home page's module tiles, for tests and benchmarks of the main window
// (no Qt Test needed).

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace app_test {

// The home page's tile of a module (PAGE_BTN_*), with the home page shown;
// null without a home page or without that tile.
inline QAbstractButton* HomeTile(Frame* pFrame, int nBtn)
{
    auto* pHome = pFrame ? qobject_cast<CustomForm*>(pFrame->GetPage(TAB_PAGE_HOME)) : nullptr;
    if (!pHome)
        return nullptr;
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    // Every module has a tile in each group; the one its group shows.
    QAbstractButton* pFirst = nullptr;
    for (QButtonGroup* pGroup : {pHome->GetCommonGroup(), pHome->GetBasicGroup()}) {
        QAbstractButton* pTile = pGroup ? pGroup->button(nBtn) : nullptr;
        if (pTile && !pTile->isHidden())
            return pTile;
        if (!pFirst)
            pFirst = pTile;
    }
    return pFirst;
}

} // namespace app_test
