/*
 * Lets the user pick an alarm type in a tree, check the devices or channels that fit it, and turn
 * them into sources of the plan. A press on a type node sets m_nGroup and m_nAlarmType;
 * FilterOfGroup turns that pair into the filter of the middle panel, and Add reads the same pair
 * again to choose between devices and channels and to build the sources. SetAlarmRules fills the
 * source list and the type tree, and GetAlarmSrcList hands the result back. The tree is rebuilt
 * from the service shortly after a sub-type is added or deleted.
 */
#include "alarmconfig_source.h"

#include "alarmconfig_srclist.h"
#include "alarmconfig_subtype.h"
#include "alarmsrc_panel.h"
#include "plan_notice.h"

#include "alarm/alarmrecord_form.h"
#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/settings/beans_settings.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QSet>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

// This is a macro and not a function so that __LINE__ gives the line of the call.
#define SOURCE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "alarmconfig_source", __LINE__, text)

namespace {

const QSet<int> kSetA = {1, 2, 4, 8, 16, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
const QSet<int> kSetB = {1, 2, 16, 256, 1024, 2048, 36868, 36869};

// Set A plus 32, the one value the system group filters by, for the alarm input and external alarm
// groups.
QSet<int> setC()
{
    QSet<int> s = kSetA;
    s.insert(32);
    return s;
}

} // namespace

AlarmConfigSource::AlarmConfigSource(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigSource"));
    resize(1124, 577);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 50, 0, 50);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setMinimumSize(482, 477);
    auto* pColumns = new QHBoxLayout(pFrame);
    pColumns->setSpacing(0);
    pColumns->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QVBoxLayout;
    pLeft->setSpacing(0);
    auto* pTypeTitle = new QPushButton(tr("Alarm Type"), pFrame);
    m_pTypeTree = new TreeViewEx(pFrame);
    m_pTypeTree->setObjectName(QStringLiteral("oAlarmTypeTree"));
    m_pTypeTree->setMinimumWidth(220);
    m_pTypeTree->setFrameShape(QFrame::NoFrame);
    pLeft->addWidget(pTypeTitle);
    pLeft->addWidget(m_pTypeTree, 1);
    auto* pMiddle = new QVBoxLayout;
    pMiddle->setSpacing(0);
    auto* pSrcTitle = new QPushButton(tr("Alarm Source"), pFrame);
    m_pPanel = new AlarmSrcPanel(pFrame);
    m_pPanel->setObjectName(QStringLiteral("oAlarmSrcPanel"));
    pMiddle->addWidget(pSrcTitle);
    pMiddle->addWidget(m_pPanel, 1);
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pMiddle);
    pLayout->addWidget(pFrame, 1);
    auto* pArrow = new QVBoxLayout;
    pArrow->setContentsMargins(10, 0, 10, 0);
    auto* pAdd = new QPushButton(this);
    pAdd->setObjectName(QStringLiteral("btnAdd"));
    pAdd->setMaximumWidth(60);
    pAdd->setIconSize(QSize(60, 24));
    pAdd->setToolTip(tr("Add"));
    pArrow->addStretch(1);
    pArrow->addWidget(pAdd);
    pArrow->addStretch(1);
    pLayout->addLayout(pArrow);
    m_pSrcList = new AlarmConfigSrcList(this);
    m_pSrcList->setObjectName(QStringLiteral("oSrcList"));
    pLayout->addWidget(m_pSrcList, 1);
    // Connects on_btnAdd_clicked by the object name btnAdd, so it must run before that button is
    // renamed to btnStep1 below. The later renaming does not undo the connection.
    QMetaObject::connectSlotsByName(this);

    m_pTypeModel = new TreeModel(m_pTypeTree, false);
    m_pTypeTree->setModel(m_pTypeModel);
    m_pTypeTree->setItemDelegate(new TreeItemDelegate(false, true, m_pTypeTree));
    m_pSrcList->SetListMode(true, false);
    pTypeTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pSrcTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pFrame->setObjectName(QStringLiteral("TableViewframe"));
    pAdd->setObjectName(QStringLiteral("btnStep1"));
    pAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    connect(m_pTypeTree, &TreeViewEx::click_left_button, this, &AlarmConfigSource::OnClickAlarmTypeTree);
    connect(m_pTypeTree, &TreeViewEx::mouse_over_button, this, &AlarmConfigSource::OnMouseOverTreeButton);
}

AlarmConfigSource::~AlarmConfigSource()
{
    // The tree view is a child widget and still exists while this body runs, so it must let go of
    // the model before the model is deleted.
    m_pTypeTree->setModel(nullptr);
    delete m_pTypeModel;
}

// Maps a group to the device types and channel type the panel shows. The output is reset first, so
// after a false return it holds the defaults: an empty set, 11, 2 and no device picking. bDevices
// also tells Add which kind of id to collect.
bool AlarmConfigSource::FilterOfGroup(int nGroup, int nAlarmType, GroupFilter& out)
{
    out = GroupFilter();
    switch (nGroup) {
    case ALARM_GROUP_DEVICE:
        out.setDevType = kSetA;
        out.bDevices = true;
        return true;
    case ALARM_GROUP_SYSTEM:
        out.setDevType = {32};
        out.bDevices = true;
        return true;
    case ALARM_GROUP_CHANNEL:
    case ALARM_GROUP_VCA:
        out.setDevType = kSetB;
        out.nChnType = CHANNEL_TYPE_VIDEO;
        return true;
    case ALARM_GROUP_ALARM_INPUT:
        out.setDevType = setC();
        out.nChnType = CHANNEL_TYPE_ALARM_IN;
        return true;
    case ALARM_GROUP_ALARM_PANEL:
        out.setDevType = {64, 4096};
        out.nChnType = CHANNEL_TYPE_ALARM_POINT;
        return true;
    case ALARM_GROUP_DOOR:
        out.setDevType = {64, 8192};
        out.nChnType = CHANNEL_TYPE_DOOR;
        return true;
    case ALARM_GROUP_EXTERNAL:
        out.setDevType = setC();
        out.nChnType = CHANNEL_TYPE_EXT_ALARM;
        // Here the picked type itself narrows the channels; the other groups keep the default
        // filter of 2.
        out.nChnFilter = nAlarmType;
        return true;
    case ALARM_GROUP_EVENT:
        // Event types have no channels of their own: the devices of set A.
        out.setDevType = kSetA;
        out.bDevices = true;
        return true;
    default:
        return false;
    }
}

// Builds one source from the picked group, the picked type and a device or channel id. For the
// panel and door groups the tree node carries a sub-type, so the alarm type is a fixed family
// value and the code goes to nSubType. For example, code 5 picked in the door group for id 70
// gives ALARM_TYPE_DOOR_ACCESS, sub-type 5, source 70.
CAlarmSrcBean AlarmConfigSource::SourceOf(int nGroup, int nAlarmType, qint64 lId)
{
    CAlarmSrcBean oSrc;
    oSrc.lSrcId = lId;
    switch (nGroup) {
    case ALARM_GROUP_ALARM_PANEL:
        oSrc.nAlarmType = ALARM_TYPE_ALARM_PANEL;
        oSrc.nSubType = nAlarmType;
        break;
    case ALARM_GROUP_DOOR:
        oSrc.nAlarmType = ALARM_TYPE_DOOR_ACCESS;
        oSrc.nSubType = nAlarmType;
        break;
    case ALARM_GROUP_EXTERNAL:
        // The picked external type served to filter the channels and is not stored in the source.
        oSrc.nAlarmType = ALARM_TYPE_ALARM_INPUT_START;
        break;
    default:
        oSrc.nAlarmType = nAlarmType;
        break;
    }
    return oSrc;
}

// Loads a plan into the page, replacing the sources listed before. The sub-types used by the rules
// go to the service first, because InitAlarmType then reads the types for the tree from that same
// service.
void AlarmConfigSource::SetAlarmRules(const std::list<CAlarmLinkRule>& lstRule)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QList<CAlarmSrcBean> lstSrc;
    for (const CAlarmLinkRule& oRule : lstRule) {
        if (oRule.m_oAlarmSrc.nSubType > 0)
            pSvc->CheckAlarmSubType(oRule.m_oAlarmSrc.nSubType);
        lstSrc.append(oRule.m_oAlarmSrc);
    }
    m_pSrcList->SetAlarmSrcList(lstSrc);
    InitAlarmType();
}

void AlarmConfigSource::GetAlarmSrcList(QList<CAlarmSrcBean>& lstSrc) const
{
    m_pSrcList->GetAlarmSrcList(lstSrc);
}

// Rebuilds the type tree from the service, between BeginReload and EndReload. Besides the first
// load it runs after each accepted sub-type dialog and each sub-type deletion.
void AlarmConfigSource::InitAlarmType()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceVerInfo oVer;
    pSvc->GetDevVersion(oVer);
    CCustomizedInfo oInfo;
    pSvc->GetSysConfig(13, &oInfo);
    m_pTypeModel->BeginReload(false, true);
    // The loop needs the group values to be consecutive, with the device group first and the event
    // group last. The panel and door groups appear when the version info lists feature 10 or 14,
    // the external group when its m_nExtAlarm is not 0.
    for (int nGroup = ALARM_GROUP_DEVICE; nGroup <= ALARM_GROUP_EVENT; ++nGroup) {
        if ((nGroup == ALARM_GROUP_ALARM_PANEL && !oVer.m_lstFeature.contains(10))
            || (nGroup == ALARM_GROUP_DOOR && !oVer.m_lstFeature.contains(14))
            || (nGroup == ALARM_GROUP_EXTERNAL && oVer.m_nExtAlarm == 0))
            continue;
        const bool bSub = nGroup == ALARM_GROUP_ALARM_PANEL || nGroup == ALARM_GROUP_DOOR;
        TreeItem* pGroup = nullptr;
        // Event types get no folder: pGroup stays null and they are appended at the top level.
        // OnClickAlarmTypeTree counts on this when it reports a type without a parent folder as
        // ALARM_GROUP_EVENT.
        if (nGroup != ALARM_GROUP_EVENT) {
            CTreeItemBean oBean;
            oBean.varId = nGroup;
            switch (nGroup) {
            case ALARM_GROUP_DEVICE: oBean.strText = tr("Device"); break;
            case ALARM_GROUP_SYSTEM: oBean.strText = QString::fromStdString(oInfo.strSoftwareName); break;
            case ALARM_GROUP_CHANNEL: oBean.strText = tr("Video Channel"); break;
            case ALARM_GROUP_VCA: oBean.strText = tr("VCA"); break;
            case ALARM_GROUP_ALARM_INPUT: oBean.strText = tr("Alarm Input"); break;
            case ALARM_GROUP_ALARM_PANEL: oBean.strText = tr("Alarm Control Panel"); break;
            case ALARM_GROUP_DOOR: oBean.strText = tr("Door Access Control"); break;
            default: oBean.strText = tr("External Alarm"); break;
            }
            TreeItem oProto;
            oProto.SetBean(oBean);
            oProto.SetIcon(QStringLiteral(":/pic/widget/folder_expand.png"));
            // Sub-types can be edited in the tree, so these two folders carry an Add button and
            // the types below them a Delete button. The button ids come back in
            // OnClickAlarmTypeTree.
            if (bSub) {
                oProto.SetButtons({qMakePair(int(kBtnAdd), QStringLiteral(":/pic/button/add_normal.png"))});
                oProto.SetHoverIcons({QStringLiteral(":/pic/button/add_active.png")});
            }
            pGroup = m_pTypeModel->AppendItem(&oProto, nullptr);
        }
        std::list<qint64> lstType;
        pSvc->GetAlarmType(nGroup, lstType);
        // Some codes share their text (3 and 9, 22 and 26, 23 and 27): the
        // group lists the text once, with its first code.
        QSet<QString> setShown;
        for (qint64 code : lstType) {
            // Codes that the service reports as recoveries are left out. The sub-type and external
            // groups skip this test because their codes are not alarm types, so a number that
            // happens to match one must not hide them.
            if (!bSub && nGroup != ALARM_GROUP_EXTERNAL && pSvc->IsRecoverAlarm(int(code)) == 1)
                continue;
            CTreeItemBean oBean;
            oBean.varId = static_cast<int>(code);
            oBean.lNodeType = TREE_NODE_ALARM_TYPE;
            // In the panel and door groups the code is passed as the sub-type of a fixed alarm
            // type; in the last branch it is the alarm type itself and -1 stands in the sub-type
            // place.
            if (nGroup == ALARM_GROUP_ALARM_PANEL)
                oBean.strText = AlarmRecordForm::GetAlarmTypeText(true, ALARM_TYPE_ALARM_PANEL, code);
            else if (nGroup == ALARM_GROUP_DOOR)
                oBean.strText = AlarmRecordForm::GetAlarmTypeText(true, ALARM_TYPE_DOOR_ACCESS, code);
            else if (nGroup == ALARM_GROUP_EXTERNAL)
                oBean.strText = AlarmRecordForm::GetEmergencyBellName(int(code));
            else
                oBean.strText = AlarmRecordForm::GetAlarmTypeText(true, int(code), -1);
            // The set is new for each group, so the same text may still appear under two groups.
            if (setShown.contains(oBean.strText))
                continue;
            setShown.insert(oBean.strText);
            TreeItem oProto;
            oProto.SetBean(oBean);
            if (bSub) {
                oProto.SetButtons({qMakePair(int(kBtnDel), QStringLiteral(":/pic/button/del_normal.png"))});
                oProto.SetHoverIcons({QStringLiteral(":/pic/button/del_active.png")});
            }
            m_pTypeModel->AppendItem(&oProto, pGroup);
        }
    }
    m_pTypeModel->EndReload(true, false);
}

// Handles both the tree's inline buttons and plain presses on a row: kBtnAdd comes from a folder,
// kBtnDel from a sub-type, and any other value counts as picking the row. It works on the tree's
// current item and ignores the index.
void AlarmConfigSource::OnClickAlarmTypeTree(long nButton, QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* pItem = m_pTypeTree->GetCurrentItem();
    if (!pItem)
        return;
    const int nValue = pItem->GetBean().varId.toInt();
    if (nButton == kBtnAdd) {
        if (nValue != ALARM_GROUP_ALARM_PANEL && nValue != ALARM_GROUP_DOOR) {
            SOURCE_LOG(4, QStringLiteral("Invalid alarm group %1").arg(nValue));
            return;
        }
        AlarmConfigSubType oDlg(nValue == ALARM_GROUP_ALARM_PANEL, this);
        // The timer starts the rebuild from the event loop after this handler has returned, so the
        // tree is not reloaded in the middle of its own click signal. With this object as context,
        // the call is dropped if the page is destroyed first.
        if (oDlg.exec() == QDialog::Accepted)
            QTimer::singleShot(500, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (nButton == kBtnDel) {
        // A sub-type that listed sources use goes only after a question.
        const int nFamily = AlarmConfigSubType::IsDoorSubType(nValue) ? ALARM_TYPE_DOOR_ACCESS : ALARM_TYPE_ALARM_PANEL;
        QList<CAlarmSrcBean> lstSrc;
        m_pSrcList->GetAlarmSrcList(lstSrc);
        const bool bUsed = std::any_of(lstSrc.begin(), lstSrc.end(), [&](const CAlarmSrcBean& s) {
            return s.nAlarmType == nFamily && s.nSubType == nValue;
        });
        // The question appears only when a listed source uses the sub-type, and any answer other
        // than 1 cancels the deletion.
        if (bUsed
            && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                                    tr("Alarm sources of this plan use this alarm type. Delete it anyway?"))
                   != 1)
            return;
        // Removes the sub-type in the service; this handler leaves the listed sources as they are.
        CServiceManager::GetInstance()->RemoveAlarmSubType(nValue);
        QTimer::singleShot(500, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    TreeItem* pParent = pItem->Parent();
    // Folders and event types both sit directly under the root, so both give false here. The node
    // type passed along tells them apart in OnTypePressed.
    const bool bHasParent = pParent && !m_pTypeModel->IsRootItem(pParent);
    OnTypePressed(nValue, pItem->GetBean().lNodeType == TREE_NODE_ALARM_TYPE, bHasParent,
                  bHasParent ? pParent->GetBean().varId.toInt() : ALARM_GROUP_EVENT);
}

void AlarmConfigSource::PickType(int nGroup, int nAlarmType)
{
    // Goes straight to the common handler without touching the tree, so the current item there
    // does not change.
    OnTypePressed(nAlarmType, true, nGroup != ALARM_GROUP_EVENT, nGroup);
}

// Stores the picked group and type and points the panel at the matching devices or channels. Add
// later reads the stored pair, so both must be set before it.
void AlarmConfigSource::OnTypePressed(int nValue, bool bTypeNode, bool bHasParent, int nParent)
{
    // A folder is no type: the pick returns to its starting values and the panel gets an empty
    // device type set.
    if (!bTypeNode) {
        m_nAlarmType = -1;
        m_nGroup = kNoGroup;
        m_pPanel->SetAlarmFilter(QSet<int>(), 11, 2);
        return;
    }
    m_nAlarmType = nValue;
    // Types of group 5008 stand at the top level.
    m_nGroup = bHasParent ? nParent : int(ALARM_GROUP_EVENT);
    m_pPanel->SetAlarmType(m_nAlarmType);
    GroupFilter oFilter;
    if (!FilterOfGroup(m_nGroup, m_nAlarmType, oFilter)) {
        SOURCE_LOG(4, QStringLiteral("Invalid alarm group %1").arg(m_nGroup));
        return;
    }
    m_pPanel->SetAlarmFilter(oFilter.setDevType, oFilter.nChnType, oFilter.nChnFilter);
}

void AlarmConfigSource::OnMouseOverTreeButton(int nButton)
{
    if (nButton == kBtnAdd)
        QToolTip::showText(QCursor::pos(), tr("Add"));
    else if (nButton == kBtnDel)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

void AlarmConfigSource::on_btnAdd_clicked()
{
    GroupFilter oFilter;
    // The filter is worked out again from the stored pick, here just to learn whether the panel's
    // checks mean devices or channels.
    FilterOfGroup(m_nGroup, m_nAlarmType, oFilter);
    QList<qint64> lstId;
    const bool bFound = oFilter.bDevices ? m_pPanel->GetCheckedDevIds(lstId, true)
                                         : m_pPanel->GetCheckedChnIds(lstId, true, true);
    if (!bFound)
        return;
    AddSources(lstId);
    // Clears the checks so that the next Add starts without the ids just handled.
    m_pPanel->UncheckAll();
}

// Adds one source per id, up to kMaxSources in the whole list. With 126 sources listed and four
// new ids, the first two bring the count to 127 and 128, the third would make 129, so the notice
// appears once and the loop ends; the first two are still added.
void AlarmConfigSource::AddSources(const QList<qint64>& lstId)
{
    QList<CAlarmSrcBean> lstCur;
    m_pSrcList->GetAlarmSrcList(lstCur);
    int nCount = lstCur.size();
    QList<CAlarmSrcBean> lstKept;
    for (qint64 lId : lstId) {
        const CAlarmSrcBean oSrc = SourceOf(m_nGroup, m_nAlarmType, lId);
        // The duplicate test comes before the count, so a source already listed takes no place
        // from the limit. lstKept is searched too, because new sources reach the list only after
        // the loop and the ids may repeat.
        if (lstCur.contains(oSrc) || lstKept.contains(oSrc))
            continue;
        if (++nCount > kMaxSources) {
            PlanNotice::Info(tr("Up to %1 alarm sources are allowed.").arg(int(kMaxSources), 0, 10, QLatin1Char(' ')));
            break;
        }
        lstKept.append(oSrc);
    }
    m_pSrcList->AddAlarmSrcList(lstKept);
}
