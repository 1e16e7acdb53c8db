#pragma once

// Steps on the device management list shared by the whole-program tests.

#include "devmgr/devmanage_tk_form.h"
#include "devmgr/devmanage_tk_model.h"
#include "devmgr/devmanager_tk_view.h"

#include <QCoreApplication>
#include <QtTest>

namespace devlist_steps {

// Clicks the check box of device lDevId in the list; true when it is then the
// only checked device.
inline bool CheckOnly(DevManageTKForm* pList, qint64 lDevId)
{
    int nRow = -1;
    for (int i = 0; i < pList->Devices().size(); ++i) {
        if (pList->Devices().at(i).lDevId == lDevId)
            nRow = i;
    }
    if (nRow < 0)
        return false;
    DevManagerTKView* pView = pList->View();
    const QModelIndex idx = pList->Model()->index(nRow, 2);
    pView->scrollTo(idx);
    QCoreApplication::processEvents();
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pView->visualRect(idx).center());
    return pList->Model()->CheckedIds() == QList<qint64>{lDevId};
}

} // namespace devlist_steps
