#include "alarm_typecombobox.h"

#include "alarm/alarmrecord_form.h"

#include "svc/servicemanager.h"

#include <QHeaderView>
#include <QTreeWidget>

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent) : QComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());
    setView(m_pTree);
}

void AlarmTypeComboBox::SetShowAll(bool bShowAll)
{
    m_bShowAll = bShowAll;
    InitTypeTree();
}

void AlarmTypeComboBox::InitTypeTree()
{
    m_pTree->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_bShowAll) {
        auto* pAll = new QTreeWidgetItem(m_pTree, {tr("All")});
        pAll->setData(0, Qt::UserRole, int(kAllTypes));
    }
    for (int nGroup = ALARM_GROUP_DEVICE; nGroup <= ALARM_GROUP_EVENT; ++nGroup) {
        if (nGroup == ALARM_GROUP_EXTERNAL)
            continue;
        std::list<qint64> lstType;
        pSvc->GetAlarmType(nGroup, lstType);
        if (lstType.empty())
            continue;
        auto* pGroup = new QTreeWidgetItem(m_pTree, {AlarmRecordForm::GetAlarmCategoryText(nGroup)});
        pGroup->setData(0, Qt::UserRole, nGroup);
        for (qint64 code : lstType) {
            if (m_bShowAll && pSvc->IsRecoverAlarm(static_cast<int>(code)))
                continue;
            auto* pType = new QTreeWidgetItem(pGroup, {AlarmRecordForm::GetAlarmTypeText(true, int(code), -1)});
            pType->setData(0, Qt::UserRole, int(code));
        }
    }
    m_pTree->expandAll();
    setRootModelIndex(QModelIndex());
    setCurrentIndex(0);
}
