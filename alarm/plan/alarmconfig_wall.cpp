#include "alarmconfig_wall.h"

#include "alarmconfig_walldlg.h"
#include "alarmconfig_wallmodel.h"
#include "alarmconfig_listparts.h"
#include "plan_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/tableviewex.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const AlarmConfigList::ButtonSpec kButtons[] = {
    {"btnAdd", QT_TRANSLATE_NOOP("AlarmConfigWall", "Add"), "add", "AlarmAddTask"},
    {"btnEdit", QT_TRANSLATE_NOOP("AlarmConfigWall", "Edit"), "edit", "AlarmModifyTask"},
    {"btnDel", QT_TRANSLATE_NOOP("AlarmConfigWall", "Delete"), "del", "AlarmDelTask"},
};

} // namespace

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
    resize(862, 611);
    const AlarmConfigList::Parts parts =
        AlarmConfigList::Build(this, "AlarmConfigWall", kButtons, sizeof(kButtons) / sizeof(kButtons[0]));
    m_pSearch = parts.pSearch;
    m_pTable = parts.pTable;
    QMetaObject::connectSlotsByName(this);

    m_pModel = new AlarmConfigWallModel(m_pTable, &m_lstTask);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    Refresh();
}

AlarmConfigWall::~AlarmConfigWall()
{
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

CustomIconBtn* AlarmConfigWall::Button(const char* name) const
{
    return findChild<CustomIconBtn*>(QLatin1String(name));
}

void AlarmConfigWall::Refresh()
{
    const int nScroll = m_pTable->verticalScrollBar()->value();
    m_lstTask.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneInfo> lstTask;
    const int nRet = pSvc->AlarmGetAllTasks(lstTask);
    if (nRet != 0) {
        // Nothing is shown, so nothing stays checked either.
        m_pModel->Checked().clear();
        m_pModel->Refresh();
        PlanNotice::WarnCode(nRet);
        return;
    }
    // The wall names once per refresh, not per painted cell.
    QHash<qint64, QString> mapWall;
    std::list<CVideoWallInfo> lstWall;
    if (pSvc->VideoWallGetList(lstWall) == 0) {
        for (const CVideoWallInfo& oWall : lstWall)
            mapWall.insert(oWall.lWallId, QString::fromStdString(oWall.strName));
    }
    m_lstTask = QList<CVideoWallSceneInfo>(lstTask.begin(), lstTask.end());
    m_pModel->SetWallNames(mapWall);
    m_pModel->Refresh();
    m_pModel->Checked().clear();
    m_pTable->verticalScrollBar()->setValue(nScroll);
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

void AlarmConfigWall::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmConfigWall::onFilter(QString str)
{
    m_pModel->Filter(str);
}

void AlarmConfigWall::OpenEditor(qint64 lTaskId)
{
    AlarmConfigWallDlg oDlg(lTaskId, -1, this);
    if (oDlg.LoadResult() != 0) {
        PlanNotice::WarnCode(oDlg.LoadResult());
        return;
    }
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    OpenEditor(-1);
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    if (m_pModel->Checked().size() != 1) {
        PlanNotice::Warn(tr("Please select one item."));
        return;
    }
    for (const CVideoWallSceneInfo& oTask : m_lstTask) {
        if (m_pModel->Checked().contains(oTask.m_lSceneId)) {
            OpenEditor(oTask.m_lSceneId);
            return;
        }
    }
}

void AlarmConfigWall::on_btnDel_clicked()
{
    if (m_pModel->Checked().isEmpty()) {
        PlanNotice::Warn(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the task(s) may affect existing services. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> lstItem;
    for (qint64 lId : m_pModel->Checked()) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstItem.push_back(oItem);
    }
    const int nRet = CServiceManager::GetInstance()->AlarmDelTask(lstItem);
    if (nRet != 0)
        PlanNotice::WarnCode(nRet);
    else
        PopInfo::GetInstance()->ShowErrCode(lstItem, false);
    Refresh();
}
