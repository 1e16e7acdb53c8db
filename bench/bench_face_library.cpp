// The face library member page on a library of 100,000 generated members:
// the count with the first page of 32 (no filter, a name part, a gender),
// a deep page (3,000) and the picture view's 32 tiles, each against the
// same step on a library of 1,000 members measured in the same run. Last a
// check that the pages hold what they should.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_library [members]

#include "bench_demo_site.h"

#include "face/lib/face_libform.h"
#include "svc/face/face_testseam.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double medianMs(const std::function<bool()>& step, int nRuns = 9)
{
    std::vector<double> v;
    for (int i = 0; i < nRuns; ++i) {
        QElapsedTimer t;
        t.start();
        if (!step())
            return -1;
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return medianOf(v);
}

CAlarmQueryCond cond(qint64 lLib, int nStart, int nKey = 0, int nOperator = 0, const std::string& strValue = {})
{
    CAlarmQueryCond c;
    c.nStart = static_cast<quint32>(nStart);
    c.nCount = 32;
    c.lstItem.push_back({24, 0, std::to_string(lLib)});
    if (nKey != 0)
        c.lstItem.push_back({nKey, nOperator, strValue});
    return c;
}

// One page query: count and page; false on failure or a short page.
bool queryPage(qint64 lLib, const CAlarmQueryCond& c, int nMinRows, int* pTotal = nullptr)
{
    int nTotal = 0;
    std::list<CFaceInfo> lst;
    if (CServiceManager::GetInstance()->FaceQueryLib(lLib, c, nTotal, lst) != 0)
        return false;
    if (pTotal)
        *pTotal = nTotal;
    return static_cast<int>(lst.size()) >= nMinRows;
}

struct Figures
{
    double dFirst = 0, dName = 0, dGender = 0, dDeep = 0, dTiles = 0;
    int nTotal = 0, nName = 0, nGender = 0;
};

Figures measure(qint64 lLib, int nMembers, int nDeepPage, const std::string& strNamePart, FaceLibForm& form)
{
    Figures f;
    f.dFirst = medianMs([&] { return queryPage(lLib, cond(lLib, 0), 32, &f.nTotal); });
    f.dName = medianMs([&] { return queryPage(lLib, cond(lLib, 0, 1, 5, strNamePart), 1, &f.nName); });
    f.dGender = medianMs([&] { return queryPage(lLib, cond(lLib, 0, 16, 0, "1"), 1, &f.nGender); });
    const int nDeepStart = std::min(nDeepPage - 1, (nMembers - 1) / 32) * 32;
    f.dDeep = medianMs([&] { return queryPage(lLib, cond(lLib, nDeepStart), 1); });
    // The picture view: the page shown with 32 a page, the tiles built anew.
    form.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(2);
    form.OnQueryLib(lLib);
    f.dTiles = medianMs([&] {
        form.on_btnPic_clicked();
        QCoreApplication::processEvents();
        form.on_btnTable_clicked();
        return form.Members().size() == 32;
    });
    return f;
}

void row(const char* pszStep, double dBig, double dSmall, double dTarget)
{
    std::printf("%-34s %9.2f ms %9.2f ms %7.1fx   target < %.0f ms%s\n", pszStep, dBig, dSmall,
                dSmall > 0 ? dBig / dSmall : 0.0, dTarget, dBig >= 0 && dBig < dTarget ? "" : "  MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's style sheet, as every widget of the page is styled by it.
    QFile oSheet(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_wall.qss"));
    if (oSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(oSheet.readAll()));
    else
        std::fprintf(stderr, "no style sheet beside the program: tiles measured unstyled\n");
    const int nBig = argc > 1 ? std::max(2000, atoi(argv[1])) : 100000;
    const int nSmall = 1000;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path()))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    svc_test::SetFaceLimits(nBig + nSmall + 1000, 10 * (nBig + nSmall) + 300000);
    CFaceLibInfo big, small;
    big.m_strLibName = QStringLiteral("Bench Large");
    small.m_strLibName = QStringLiteral("Bench Small");
    if (pSvc->FaceAddLib(big) != 0 || pSvc->FaceAddLib(small) != 0) {
        std::fprintf(stderr, "cannot add the libraries\n");
        return 1;
    }
    QElapsedTimer fill;
    fill.start();
    if (svc_test::SeedFaceMembers(big.m_lLibId, nBig, 1) != 0 || svc_test::SeedFaceMembers(small.m_lLibId, nSmall, 2) != 0) {
        std::fprintf(stderr, "cannot seed the members\n");
        return 1;
    }
    std::printf("seeded %d + %d members in %.1f s\n", nBig, nSmall, fill.nsecsElapsed() / 1e9);

    // A name part that some members share: three letters of a member's name.
    std::list<CFaceInfo> first;
    int nTotal = 0;
    pSvc->FaceQueryLib(big.m_lLibId, cond(big.m_lLibId, 0), nTotal, first);
    if (first.empty())
        return 1;
    const QString strName = QString::fromStdString(first.front().m_strName);
    const std::string strPart = strName.mid(1, 3).toStdString();

    FaceLibForm form;
    form.resize(1600, 900);
    form.ResetPage();
    form.show();
    const Figures b = measure(big.m_lLibId, nBig, 3000, strPart, form);
    const Figures s = measure(small.m_lLibId, nSmall, 3000, strPart, form);

    std::printf("%-34s %12s %12s %8s\n", "step (median of 9)", "large", "1,000", "ratio");
    row("count + first page of 32", b.dFirst, s.dFirst, 100);
    row(qPrintable(QStringLiteral("  name contains \"%1\"").arg(QString::fromStdString(strPart))), b.dName, s.dName,
        100);
    row("  gender female", b.dGender, s.dGender, 100);
    row("page 3,000 (1,000: its last page)", b.dDeep, s.dDeep, 100);
    row("picture view: 32 tiles built", b.dTiles, s.dTiles, 150);

    // Correctness: the counts agree with the libraries, the deep page is
    // the right slice.
    bool bOk = b.nTotal == nBig && s.nTotal == nSmall && b.nName > 0 && b.nName < nBig && b.nGender > 0
               && b.nGender < nBig;
    std::list<CFaceInfo> deep;
    pSvc->FaceQueryLib(big.m_lLibId, cond(big.m_lLibId, 2999 * 32), nTotal, deep);
    bOk = bOk && (nBig < 3000 * 32 ? true : deep.size() == 32u && deep.front().m_lFaceId > first.front().m_lFaceId);
    std::printf("check: totals %d / %d, name matches %d, female %d: %s\n", b.nTotal, s.nTotal, b.nName, b.nGender,
                bOk ? "ok" : "WRONG");
    return bOk ? 0 : 2;
}
