/*
 * Runs the refresh request on the worker thread, then waits in slices of at most 50 ms so that a
 * stop request is noticed during the pause.
 */
#include "trees/refresh_device_thread.h"

#include "svc/servicemanager.h"

#include <QElapsedTimer>

RefreshDeviceThread::RefreshDeviceThread(int nPauseMs)
    : m_nPauseMs(nPauseMs)
{
}

int RefreshDeviceThread::DoTask()
{
    const int nRet = CServiceManager::GetInstance()->DevRefreshAll();
    // A refused request returns without the pause.
    if (nRet != 0)
        return nRet;
    // The service reports the new states (33, 34) meanwhile.
    QElapsedTimer timer;
    timer.start();
    while (!IsStop() && timer.elapsed() < m_nPauseMs)
        msleep(qMin<qint64>(50, m_nPauseMs - timer.elapsed()));
    return 0;
}
