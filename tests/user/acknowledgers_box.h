#pragma once
// The "Acknowledged By" box of the alarm page's history tab, as the user
// opens it: its list is read from the service then.

#include "alarm/alarmrecord_form.h"
#include "alarm/history/alarm_usercombobox.h"
#include "alarm/history/alarmrecord_history.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace user_test {

// The box's items while its list is open (whileOpen runs then, a shot for
// instance), the box closed again; empty when the box does not show or open.
inline QStringList AcknowledgersOffered(AlarmRecordForm* pPage, const std::function<void()>& whileOpen = {})
{
    pPage->SetCurrentTab(1);
    AlarmRecordHistory* pHistory = pPage->GetHistoryForm();
    auto* pBox = pHistory ? pHistory->findChild<UserComboBox*>(QStringLiteral("configUserCombo")) : nullptr;
    if (!pBox || !QTest::qWaitFor([pBox] { return pBox->isVisible(); }))
        return {};
    QTest::mouseClick(pBox, Qt::LeftButton);
    if (!QTest::qWaitFor([pBox] { return pBox->view()->isVisible(); }))
        return {};
    QStringList lstItems;
    for (int i = 0; i < pBox->count(); ++i)
        lstItems << pBox->itemText(i);
    if (whileOpen)
        whileOpen();
    pBox->hidePopup();
    return lstItems;
}

} // namespace user_test
