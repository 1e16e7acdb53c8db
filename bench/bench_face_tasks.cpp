// Face monitoring tasks on large libraries: a library task over 20,000
// members on the demo's face devices (the count and a page of 50 with their
// device names, unfolding the 50 rows), the result dialog over 5,000 failed
// member-device rows (opening it, unfolding and folding its device) and the
// longest poll of the GUI thread while a deployment runs (each timer tick
// of the follow-up is one poll; the last one writes the states). Each
// against the same step for a 500-member task measured in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_tasks [members]

#include "bench_demo_site.h"

#include "face/task/face_configform.h"
#include "face/task/face_configresult.h"
#include "svc/face/face_testseam.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

std::atomic<qint64> g_now{1800000000};

double medianMs(const std::function<bool()>& step, int nRuns = 7)
{
    std::vector<double> v;
    for (int i = 0; i < nRuns; ++i) {
        QElapsedTimer t;
        t.start();
        if (!step())
            return -1;
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void row(const char* pszStep, double dBig, double dSmall, double dTarget)
{
    std::printf("%-40s %9.2f ms %9.2f ms %7.1fx   target < %.0f ms%s\n", pszStep, dBig, dSmall,
                dSmall > 0 ? dBig / dSmall : 0.0, dTarget, dBig >= 0 && dBig < dTarget ? "" : "  MISSED");
}

qint64 addLib(const QString& name, int members, quint64 seed)
{
    CFaceLibInfo lib;
    lib.m_strLibName = name;
    if (CServiceManager::GetInstance()->FaceAddLib(lib) != 0
        || svc_test::SeedFaceMembers(lib.m_lLibId, members, seed) != 0)
        return -1;
    return lib.m_lLibId;
}

// Adds the task and polls its deployment to the end: the longest poll.
double deploy(qint64 lib, std::list<qint64> devs, const std::string& name, qint64& taskId)
{
    CFaceTaskInfo t;
    t.m_nStatus = 1;
    t.m_strTaskName = name;
    t.m_lLibId = lib;
    t.m_listDevId = std::move(devs);
    if (CServiceManager::GetInstance()->FaceAddTaskInfo(t) != 0)
        return -1;
    taskId = t.m_lTaskId;
    double longest = 0;
    int percent = 0;
    while (percent < 100) {
        // A tick of the follow-up's timer: a second later.
        QThread::msleep(1000);
        ++g_now;
        QElapsedTimer timer;
        timer.start();
        if (CServiceManager::GetInstance()->FaceGetTaskProgress(percent) != 0)
            return -1;
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
    }
    return longest;
}

struct Figures
{
    double dPoll = 0, dPage = 0, dUnfold = 0, dResultOpen = 0, dResultFold = 0;
    int nRows = 0, nFailed = 0;
};

Figures measure(FaceConfigForm& form, int members, quint64 seed, const char* tag)
{
    Figures f;
    const qint64 lib = addLib(QStringLiteral("Bench %1").arg(QLatin1String(tag)), members, seed);
    const qint64 small = addLib(QStringLiteral("Bench offline %1").arg(QLatin1String(tag)), members / 4, seed + 7);
    qint64 task = -1, offlineTask = -1;
    f.dPoll = deploy(lib, {101, 102, 201, 203}, std::string("Bench ") + tag, task);
    form.RefreshTaskList();
    QTableWidget* t = form.TaskTable();
    int row = -1;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1)->data(Qt::UserRole).toLongLong() == task)
            row = r;
    form.PerPageCombo()->setCurrentIndex(2);
    f.dPage = medianMs([&] {
        form.OnSetTableDetails(row, 1);
        return form.Rows().size() == 50;
    });
    // The unfolding alone (the page query before it is not timed).
    std::vector<double> unfold;
    for (int i = 0; i < 7; ++i) {
        form.OnSetTableDetails(row, 1);
        QElapsedTimer timer;
        timer.start();
        for (int r = form.Rows().size() - 1; r >= 0; --r)
            form.OnExpandRow(r);
        unfold.push_back(timer.nsecsElapsed() / 1e6);
        f.nRows = form.Rows().size();
    }
    std::sort(unfold.begin(), unfold.end());
    f.dUnfold = unfold[unfold.size() / 2];
    // 朝阳摄像机 is offline: every member fails there.
    deploy(small, {203}, std::string("Bench offline ") + tag, offlineTask);
    f.dResultOpen = medianMs([&] {
        FaceConfigResult dlg(offlineTask);
        return dlg.Rows().size() == 1;
    });
    FaceConfigResult dlg(offlineTask);
    f.dResultFold = medianMs([&] {
        dlg.OnExpandRow(0);
        f.nFailed = dlg.Rows().size() - 1;
        dlg.OnExpandRow(0);
        return dlg.Rows().size() == 1;
    });
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int nBig = argc > 1 ? std::max(2000, atoi(argv[1])) : 20000;
    const int nSmall = 500;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    svc_test::SetClock([] { return N_TIME_T(g_now.load()); });
    if (!dir.isValid() || !bench::StartService(dir.path()))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    svc_test::SetFaceLimits(2 * nBig + 10000, 10 * nBig + 300000);
    FaceConfigForm form;
    form.resize(1600, 900);
    form.ResetPage();
    form.show();
    const Figures s = measure(form, nSmall, 2, "small");
    const Figures b = measure(form, nBig, 1, "large");
    std::printf("%-40s %12s %12s %8s\n", "step (median of 7)", "large", "500", "ratio");
    row("member count + page of 50 with devices", b.dPage, s.dPage, 100);
    row("unfold the 50 rows (4 devices each)", b.dUnfold, s.dUnfold, 50);
    row(qPrintable(QStringLiteral("result dialog, %1 failed rows: open").arg(b.nFailed)), b.dResultOpen, s.dResultOpen,
        300);
    row("  unfold and fold the device", b.dResultFold, s.dResultFold, 100);
    row("longest poll while deploying", b.dPoll, s.dPoll, 50);
    const bool bOk = b.nRows == 250 && s.nRows == 250 && b.nFailed == nBig / 4 && s.nFailed == nSmall / 4;
    std::printf("check: %d and %d detail rows, %d and %d failed rows: %s\n", b.nRows, s.nRows, b.nFailed, s.nFailed,
                bOk ? "ok" : "WRONG");
    return bOk ? 0 : 2;
}
