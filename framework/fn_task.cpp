#include "fn_task.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

FnTask::FnTask(std::function<int()> fnTask)
    : m_fnTask(std::move(fnTask))
{
}

int FnTask::DoTask()
{
    return m_fnTask ? m_fnTask() : 0;
}

int RunFnTask(std::function<int()> fnTask, QWidget* pBusy)
{
    QPointer<QWidget> pWidget(pBusy);
    const bool bWasEnabled = pWidget && pWidget->isEnabled();
    if (pWidget)
        pWidget->setEnabled(false);
    FnTask oTask(std::move(fnTask));
    QEventLoop oLoop;
    QObject::connect(&oTask, &TaskThread::sig_Ended, &oLoop, &QEventLoop::quit);
    oTask.start();
    if (!oTask.isFinished())
        oLoop.exec(QEventLoop::ExcludeUserInputEvents);
    oTask.wait();
    if (pWidget && bWasEnabled)
        pWidget->setEnabled(true);
    return oTask.GetResult();
}
