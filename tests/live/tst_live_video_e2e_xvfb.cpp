// Live video as the operator sees it, in the whole program in a real X
// server (xvfb-run), with the library's clocks standing still and moved by
// the test: sixteen panes of generated video each show motion across the
// picture within a second, each camera its own; an offline camera's pane
// shows its state text. With WC_SHOT_DIR set the two moments are saved as
// live_motion_1.png and live_motion_2.png.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "video/live_video_manager.h"
#include "video/video_label.h"
#include "video/video_play.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "Parking Gate In", a camera of the demo's offline recorder.
const CHN_ID kOffline = MakeChnId(1, 103);

// The screen as it shows the widget (the part of it on the screen).
QImage Grab(QWidget* pWidget)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect rc = QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()).intersected(pScreen->geometry());
    return pScreen->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the middle band (a fifth off the top and the bottom, where the
// name and the clock are) that differ clearly between two pictures, and
// the centre of those pixels as fractions of the picture.
int ChangedInBand(const QImage& a, const QImage& b, QPointF* pCentre)
{
    int n = 0;
    double sx = 0, sy = 0;
    const int y0 = a.height() / 5;
    const int y1 = a.height() - a.height() / 5;
    for (int y = y0; y < y1 && y < b.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            const int d = qAbs(qRed(la[x]) - qRed(lb[x])) + qAbs(qGreen(la[x]) - qGreen(lb[x]))
                          + qAbs(qBlue(la[x]) - qBlue(lb[x]));
            if (d > 60) {
                ++n;
                sx += x;
                sy += y;
            }
        }
    }
    if (pCentre && n)
        *pCentre = QPointF(sx / n / a.width(), sy / n / a.height());
    return n;
}

int BrightPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* l = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += qGray(l[x]) > 160 ? 1 : 0;
    }
    return n;
}

} // namespace

class tst_LiveVideoE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sixteenPanesMoveEachTheirOwnWay();
    void offlineCameraSaysSo();

private:
    LiveForm* Page();
    QDateTime m_oNow;
};

void tst_LiveVideoE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    m_oNow = app_test::StandClocksAtAfternoon();
}

void tst_LiveVideoE2e::cleanupTestCase()
{
    EndProgram();
    app_test::RunClocksFree();
}

LiveForm* tst_LiveVideoE2e::Page()
{
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    if (!pFrame)
        return nullptr;
    pFrame->setGeometry(0, 0, 1280, 960);
    if (auto* pPage = qobject_cast<LiveForm*>(pFrame->GetPage(TAB_PAGE_LIVE1))) {
        if (pPage->isVisible())
            return pPage;
    }
    return app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
}

void tst_LiveVideoE2e::sixteenPanesMoveEachTheirOwnWay()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    pGrid->SetPaneLayout(VLAYOUT_16);
    // Sixteen online cameras of the demo.
    QList<CHN_ID> lstCams;
    for (qint64 lDev : {101, 102, 104, 105, 201, 202, 203, 204}) {
        std::list<CChannelBean> lst;
        CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lst);
        for (const CChannelBean& c : lst) {
            if (c.nStatus == 1 && lstCams.size() < 16)
                lstCams << c.lChnId;
        }
    }
    QCOMPARE(lstCams.size(), 16);
    for (int i = 0; i < 16; ++i) {
        pGrid->SetSelPane(i);
        pGrid->OnPlayStream(lstCams.at(i), 1);
    }
    for (int i = 0; i < 16; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(i)->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 10000);
    for (int i = 0; i < 16; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(pGrid->GetPane(i)->GetHwnd()), 10000);
    QTest::qWait(500); // the picture reaches the screen; no signal says so
    QList<QImage> lstBefore;
    for (int i = 0; i < 16; ++i)
        lstBefore << Grab(pGrid->GetPane(i)->GetVideoArea());
    Shot(QStringLiteral("live_motion_1.png"));
    // One second later.
    svc_test::AdvanceClock(1000);
    QTest::qWait(400); // the frames of the moved clock are drawn; no signal says so
    Shot(QStringLiteral("live_motion_2.png"));
    QSet<QPair<int, int>> setCentres;
    for (int i = 0; i < 16; ++i) {
        const QImage oAfter = Grab(pGrid->GetPane(i)->GetVideoArea());
        QPointF ptCentre;
        const int nChanged = ChangedInBand(lstBefore.at(i), oAfter, &ptCentre);
        // At least a thousandth of the picture changes, away from its texts.
        QVERIFY2(nChanged * 1000 > oAfter.width() * oAfter.height(),
                 qPrintable(QStringLiteral("pane %1 (%2): %3 pixels changed").arg(i).arg(lstCams.at(i)).arg(nChanged)));
        setCentres.insert(qMakePair(qRound(ptCentre.x() * 10), qRound(ptCentre.y() * 10)));
    }
    // Each camera moves its own way: the changes lie in different places.
    QVERIFY2(setCentres.size() >= 8, qPrintable(QString::number(setCentres.size())));
}

void tst_LiveVideoE2e::offlineCameraSaysSo()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    pGrid->SetPaneLayout(VLAYOUT_4);
    pGrid->SetSelPane(1);
    pGrid->OnPlayStream(kOffline, 1);
    VideoPlay* pPane = pGrid->GetPane(1);
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kOffline, oChn), 0);
    const QString strName = QString::fromStdString(oChn.strName);
    QTRY_VERIFY_WITH_TIMEOUT(pPane->GetMessageText().startsWith(strName + QLatin1Char(':')), 10000);
    QTest::qWait(500); // the picture reaches the screen; no signal says so
    Shot(QStringLiteral("live_offline.png"));
    // The state text is what the pane shows: bright letters over its middle.
    const QImage oPane = Grab(pPane->GetVideoArea());
    const QImage oMiddle = oPane.copy(0, oPane.height() / 3, oPane.width(), oPane.height() / 3);
    QVERIFY2(BrightPixels(oMiddle) > 100, qPrintable(QString::number(BrightPixels(oMiddle))));
}

QTEST_MAIN(tst_LiveVideoE2e)
#include "tst_live_video_e2e_xvfb.moc"
