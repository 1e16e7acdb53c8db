#include "alarmconfig_wall.h"

#include "alarmconfig_walldlg.h"
#include "alarmconfig_wallmodel.h"
#include "alarmconfig_listparts.h"
#include "plan_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "svc/servicemanager.h"

namespace {

const AlarmConfigList::ButtonSpec kButtons[] = {
    {"btnAdd", QT_TRANSLATE_NOOP("AlarmConfigWall", "Add"), "add", "AlarmAddTask"},
    {"btnEdit", QT_TRANSLATE_NOOP("AlarmConfigWall", "Edit"), "edit", "AlarmModifyTask"},
    {"btnDel", QT_TRANSLATE_NOOP("AlarmConfigWall", "Delete"), "del", "AlarmDelTask"},
};

} // namespace

AlarmConfigWall::AlarmConfigWall(QWidget* parent) : AlarmConfigListPage(parent)
{
    setObjectName(QStringLiteral("AlarmConfigWall"));
    resize(862, 611);
    Setup("AlarmConfigWall", kButtons, sizeof(kButtons) / sizeof(kButtons[0]));
    m_pModel = new AlarmConfigWallModel(Table(), &m_lstTask);
    ShowModel(m_pModel);
    Refresh();
}

void AlarmConfigWall::Refresh()
{
    Reload([this] {
        m_lstTask.clear();
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<CVideoWallSceneInfo> lstTask;
        const int nRet = pSvc->AlarmGetAllTasks(lstTask);
        if (nRet != 0)
            return nRet;
        // The wall names once per refresh, not per painted cell.
        QHash<qint64, QString> mapWall;
        std::list<CVideoWallInfo> lstWall;
        if (pSvc->VideoWallGetList(lstWall) == 0) {
            for (const CVideoWallInfo& oWall : lstWall)
                mapWall.insert(oWall.lWallId, QString::fromStdString(oWall.strName));
        }
        m_lstTask = QList<CVideoWallSceneInfo>(lstTask.begin(), lstTask.end());
        m_pModel->SetWallNames(mapWall);
        return 0;
    });
}

void AlarmConfigWall::OpenEditor(qint64 lTaskId)
{
    AlarmConfigWallDlg oDlg(lTaskId, -1, this);
    RunEditor(oDlg, oDlg.LoadResult());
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
    std::list<CBatchTaskResult> lstItem = CheckedItems();
    const int nRet = CServiceManager::GetInstance()->AlarmDelTask(lstItem);
    if (nRet != 0)
        PlanNotice::WarnCode(nRet);
    else
        PopInfo::GetInstance()->ShowErrCode(lstItem, false);
    Refresh();
}
