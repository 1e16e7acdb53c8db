#include "patrol_runner.h"

#include "patrol_dlg.h"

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

void patrol_runner::SetRunner(DialogRunner pfnRun)
{
    s_pfnPatrolRunner = pfnRun;
}
