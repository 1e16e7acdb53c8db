/*
 * Opens the sequence dialog or the runner installed in its place, and for a new sequence first
 * compares the number of existing ones with the wall's limit.
 */
#include "patrol_runner.h"

#include "patrol_dlg.h"

#include "svc/servicemanager.h"

namespace {

patrol_runner::DialogRunner s_pfnPatrolRunner = nullptr;

} // namespace

int patrol_runner::RunPatrolDlg(const CPatrolBean* pBean, QWidget* parent)
{
    if (s_pfnPatrolRunner)
        return s_pfnPatrolRunner(pBean, parent);
    PatrolDlg dlg(pBean, parent);
    return dlg.exec();
}

int patrol_runner::RunNewPatrolDlg(QWidget* parent)
{
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->VideoWallGetCap(oWall, oCap);
    std::list<CPatrolBean> lst;
    if (pSvc->PatrolQueryElement(lst, 1) != 0)
        return -1;
    // With a limit of 16 and 16 sequences present, 16 is returned and no dialog opens.
    if (int(lst.size()) >= oCap.nMaxPatrol)
        return oCap.nMaxPatrol;
    RunPatrolDlg(nullptr, parent);
    return -1;
}

void patrol_runner::SetRunner(DialogRunner pfnRun)
{
    s_pfnPatrolRunner = pfnRun;
}
