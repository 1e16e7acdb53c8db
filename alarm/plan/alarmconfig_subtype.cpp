/*
 * Shows the sub-types of one family, alarm control panel or door access, as a checkable tree and
 * stores the checked ones as the family's offered types. The constructor fills the tree from the
 * service and checks what is offered now; OK writes the checks back, and Cancel changes nothing in
 * the service. The caller reloads its own type tree once the dialog is accepted.
 */
#include "alarmconfig_subtype.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AlarmConfigSubType::AlarmConfigSubType(bool bAlarmHost, QWidget* parent) : DialogEx(parent), m_bAlarmHost(bAlarmHost)
{
    setObjectName(QStringLiteral("AlarmConfigSubType"));
    resize(355, 538);
    setWindowTitle(tr("Add Alarm Type"));
    SetTitle(tr("Add Alarm Type"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(14);
    pLayout->setContentsMargins(14, 40, 14, 14);
    auto* pTop = new QVBoxLayout;
    pTop->setSpacing(0);
    auto* pSearch = new SearchEdit(this);
    pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oAlarmTypeTree"));
    m_pTree->setMinimumWidth(220);
    m_pTree->setFrameShape(QFrame::NoFrame);
    pTop->addWidget(pSearch);
    pTop->addWidget(m_pTree, 1);
    pLayout->addLayout(pTop, 1);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    pRow->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOK"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    pLayout->addLayout(pRow);
    // Name matching is case-sensitive: on_btnOK_clicked needs the button to be called btnOK at
    // this moment, so the change to btnOk has to follow.
    QMetaObject::connectSlotsByName(this);
    pOk->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultButton(pOk);

    m_pSubTypeModel = new TreeModel(m_pTree, true);
    m_pTree->setModel(m_pSubTypeModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    connect(pSearch, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstCode;
    pSvc->AlarmGetSubTypeList(lstCode);
    m_pSubTypeModel->BeginReload(false, true);
    for (qint64 code : lstCode) {
        // Skips the other family: door codes when the dialog is for panels, and non-door codes
        // when it is for doors.
        if (IsDoorSubType(code) == m_bAlarmHost)
            continue;
        std::string strName;
        // A sub-type whose name the service cannot give is not listed.
        if (pSvc->AlarmGetSubTypeName(code, strName) != 0)
            continue;
        CTreeItemBean oBean;
        oBean.varId = static_cast<int>(code);
        oBean.strText = QString::fromStdString(strName);
        oBean.lNodeType = TREE_NODE_ALARM_TYPE;
        TreeItem oProto;
        oProto.SetBean(oBean);
        m_pSubTypeModel->AppendItem(&oProto, nullptr);
    }
    m_pSubTypeModel->EndReload(true, false);
    // The checks are set after the reload, when the items they refer to exist.
    std::list<qint64> lstOffered;
    pSvc->GetAlarmType(m_bAlarmHost ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR, lstOffered);
    m_pSubTypeModel->SetCheckedIds(QList<qint64>(lstOffered.begin(), lstOffered.end()), TREE_NODE_ALARM_TYPE);
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    // The view is destroyed later than this body, so it must release the model first.
    m_pTree->setModel(nullptr);
    delete m_pSubTypeModel;
}

// InitAlarmSubType takes the lists of both families together, so both are read first and the other
// family goes back unchanged.
void AlarmConfigSubType::on_btnOK_clicked()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstHost, lstDoor;
    pSvc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, lstHost);
    pSvc->GetAlarmType(ALARM_GROUP_DOOR, lstDoor);
    QList<qint64> lstChecked;
    m_pSubTypeModel->GetCheckedIds(lstChecked, TREE_NODE_ALARM_TYPE, true, false);
    // The reference selects the list to overwrite. assign replaces its content, so a type that was
    // unchecked drops out: with 3 and 5 offered and just 5 left checked, the list becomes 5.
    std::list<qint64>& lstOwn = m_bAlarmHost ? lstHost : lstDoor;
    lstOwn.assign(lstChecked.begin(), lstChecked.end());
    pSvc->InitAlarmSubType(lstHost, lstDoor);
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}

void AlarmConfigSubType::on_FilterAlarm(QString str)
{
    m_pSubTypeModel->FilterItems(str);
}
