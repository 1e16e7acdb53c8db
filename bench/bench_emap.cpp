// The picture map view on a generated site whose first map, a 4000 x 3000
// plan, holds 5,000 hot spots and 50 hot zones, against a plain
// QGraphicsView over the same picture with 5,000 QGraphicsPixmapItems of the
// same icons, measured in the same run:
//   - opening (LoadMap + RestoreMapPos + LoadHotPoints to the first frame):
//     under 500 ms and within 3x of the baseline;
//   - one zoom step and one pan step, each with its frame: under 20 ms
//     (median of 50);
//   - OnRefreshAlarm with 500 spots in alarm: under 30 ms; while they blink,
//     no event-loop gap over 50 ms in 10 s;
//   - the resource tree rebuilt with the 5,000 spots: under 300 ms;
//   - 100 channel notices within 500 ms: one icon refresh;
//   - a library of 500 map pictures: MapPicManage::Init under 1 s, against
//     loading the same 500 thumbnail files into pixmaps;
//   - a dropped channel group of 100 cameras on the page: all spots shown
//     after one map reload, under 1 s from the drop.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_emap [spots] [blink seconds]

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "emap/map_picmanage.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/maprelation.h"
#include "emap/mapwidget.h"
#include "svc/commonutil.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treemodel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QSize kView(1280, 800);

const char* verdict(bool b)
{
    return b ? "ok" : "MISSED";
}

// Paints the widget's viewport now, as the first frame after a change.
void frame(QGraphicsView* pView)
{
    pView->viewport()->repaint();
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    const int nSpots = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    const int nBlinkS = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    const int nAlarmed = nSpots / 10;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CEmapBean oMap;
    if (!bench::StartMapService(dir.path(), nSpots, oMap))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const qint64 lMap = oMap.lId;
    std::vector<CEmapPointBean> vecSpots;
    for (const CEmapPointBean& p : oMap.lstPoints) {
        if (!p.bMap)
            vecSpots.push_back(p);
    }
    for (int i = 0; i < nAlarmed; ++i) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = vecSpots[static_cast<size_t>(i) * 10 % vecSpots.size()].lLinkId;
        spec.bLinkLive = false;
        spec.bLinkSound = false;
        if (svc_test::FireAlarm(spec) != 0)
            return 1;
    }
    svc_test::WaitForEvents();
    CEmapPointBean oMapElement;
    pSvc->EmapGetElement(lMap, oMapElement);
    CEmapPic oPic;
    pSvc->PicGetElement(oMapElement.lLinkId, oPic);
    std::printf("map \"%s\": %zu spots, %zu elements, picture %s\n", oMap.strName.c_str(), vecSpots.size(),
                oMap.lstPoints.size(), qPrintable(oPic.strPath));
    // Icon files are written on first use; both sides find them present.
    QHash<qint64, QPixmap> hashIcons;
    for (const CEmapPointBean& p : vecSpots) {
        if (hashIcons.contains(p.nIconId))
            continue;
        CEmapPic oIcon;
        pSvc->PicGetElement(p.nIconId, oIcon);
        QPixmap pix(oIcon.strPath);
        hashIcons.insert(p.nIconId, pix.isNull() ? QPixmap(24, 24) : pix.scaled(24, 24));
    }

    // ---- the baseline: a plain view over the same picture and icons ----
    QGraphicsView oPlain;
    QGraphicsScene oPlainScene;
    oPlain.setScene(&oPlainScene);
    oPlain.resize(kView);
    oPlain.show();
    bench::Drain();
    QElapsedTimer t;
    t.start();
    QPixmap pixPlain(oPic.strPath);
    oPlainScene.addPixmap(pixPlain)->setPos(-pixPlain.width() / 2.0, -pixPlain.height() / 2.0);
    oPlainScene.setSceneRect(-pixPlain.width() / 2.0, -pixPlain.height() / 2.0, pixPlain.width(), pixPlain.height());
    for (const CEmapPointBean& p : vecSpots) {
        auto* pItem = oPlainScene.addPixmap(hashIcons.value(p.nIconId));
        pItem->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                        | QGraphicsItem::ItemIgnoresTransformations);
        pItem->setPos(p.dPosX, p.dPosY);
    }
    // Opened at the map view's fit of this picture, then zoomed and panned
    // at the same values as the map view below (380 and 420, 400 = 1:1).
    const double dFit = std::pow(1.02, MapWidget::FitZoomOf(pixPlain.width(), pixPlain.height(), kView.width(),
                                                            kView.height(), 1) - 400);
    oPlain.scale(dFit, dFit);
    frame(&oPlain);
    const double dPlainOpen = bench::MsSince(t);
    oPlain.resetTransform();
    oPlain.scale(std::pow(1.02, -20), std::pow(1.02, -20));
    frame(&oPlain);
    bench::Figures oPlainZoom, oPlainPan;
    for (int i = 0; i < 50; ++i) {
        const double f = std::pow(1.02, (i % 2) ? -40 : 40); // 380 <-> 420
        t.start();
        oPlain.scale(f, f);
        frame(&oPlain);
        oPlainZoom.Add(bench::MsSince(t));
    }
    oPlain.resetTransform();
    oPlain.scale(std::pow(1.02, 20), std::pow(1.02, 20));
    frame(&oPlain);
    for (int i = 0; i < 50; ++i) {
        t.start();
        oPlain.horizontalScrollBar()->setValue(oPlain.horizontalScrollBar()->value() + ((i % 2) ? -50 : 50));
        frame(&oPlain);
        oPlainPan.Add(bench::MsSince(t));
    }
    oPlain.hide();

    // ---- the map view ----
    MapWidget oView;
    oView.resize(kView);
    oView.show();
    oView.SetReviewMode(true);
    bench::Drain();
    t.start();
    const bool bLoaded = oView.LoadMap(lMap, true);
    const double dLoadMap = bench::MsSince(t);
    oView.RestoreMapPos();
    oView.LoadHotPoints();
    const double dPoints = bench::MsSince(t) - dLoadMap;
    frame(&oView);
    const double dOpen = bench::MsSince(t);
    std::printf("opening: LoadMap %.1f ms, RestoreMapPos + LoadHotPoints %.1f ms, first frame %.1f ms\n", dLoadMap,
                dPoints, dOpen - dLoadMap - dPoints);
    const int nItems = oView.Items().size();
    // Zoom and pan from the middle of the range.
    oView.ZoomSlider()->setValue(380);
    frame(&oView);
    bench::Figures oZoom, oPan;
    for (int i = 0; i < 50; ++i) {
        t.start();
        if (i % 2)
            oView.OnZoomout();
        else
            oView.OnZoomin();
        frame(&oView);
        oZoom.Add(bench::MsSince(t));
    }
    oView.ZoomSlider()->setValue(420);
    frame(&oView);
    for (int i = 0; i < 50; ++i) {
        t.start();
        oView.horizontalScrollBar()->setValue(oView.horizontalScrollBar()->value() + ((i % 2) ? -50 : 50));
        frame(&oView);
        oPan.Add(bench::MsSince(t));
    }
    oView.FlushMapPos();

    // Alarms: one refresh, then the blinking event loop.
    bench::Figures oAlarm;
    int nInAlarm = 0;
    for (int i = 0; i < 5; ++i) {
        t.start();
        oView.OnRefreshAlarm();
        oAlarm.Add(bench::MsSince(t));
    }
    for (MapGraphicsItem* p : oView.Items())
        nInAlarm += p->IsAlarm() ? 1 : 0;
    bench::Drain();
    bench::App()->ResetLongest();
    bench::RunFor(nBlinkS * 1000);
    const double dGap = bench::App()->Longest();

    // The resource tree with every spot (edit mode reads them all).
    MapRelation oTree;
    oTree.resize(300, 800);
    oTree.show();
    bench::Figures oTreeBuild;
    for (int i = 0; i < 3; ++i) {
        t.start();
        oTree.SetReviewMode(false);
        oTreeBuild.Add(bench::MsSince(t));
    }
    int nTreeNodes = oTree.Model()->rowCount();

    // 100 channel notices within 500 ms, as the page hands them on.
    const int nRefreshStart = oView.ChnRefreshCount();
    const int nRebuildStart = oTree.RebuildCount();
    for (int i = 0; i < 100; ++i) {
        oView.DelayRefreshChn();
        oTree.RefreshLater();
        bench::RunFor(4);
    }
    bench::RunFor(900);
    const int nIconRefreshes = oView.ChnRefreshCount() - nRefreshStart;
    const int nTreeRebuilds = oTree.RebuildCount() - nRebuildStart;

    const double dRatio = dOpen / std::max(0.001, dPlainOpen);
    std::printf("\n%d spots, view %dx%d                  map view   baseline   ratio   target\n", nSpots,
                kView.width(), kView.height());
    std::printf("  opening to the first frame (ms)   %8.1f   %8.1f   %5.2f   < 500 ms, < 3x  %s\n", dOpen, dPlainOpen,
                dRatio, verdict(dOpen < 500 && dRatio < 3));
    std::printf("  zoom step, median of 50 (ms)      %8.2f   %8.2f   %5.2f   < 20 ms         %s\n", oZoom.Median(),
                oPlainZoom.Median(), oZoom.Median() / std::max(0.001, oPlainZoom.Median()),
                verdict(oZoom.Median() < 20));
    std::printf("  pan step, median of 50 (ms)       %8.2f   %8.2f   %5.2f   < 20 ms         %s\n", oPan.Median(),
                oPlainPan.Median(), oPan.Median() / std::max(0.001, oPlainPan.Median()), verdict(oPan.Median() < 20));
    std::printf("  OnRefreshAlarm, %d in alarm (ms) %8.2f                      < 30 ms         %s\n", nAlarmed,
                oAlarm.Median(), verdict(oAlarm.Median() < 30));
    std::printf("  longest event-loop gap, %d s blink (ms) %6.2f                 < 50 ms         %s\n", nBlinkS, dGap,
                verdict(dGap < 50));
    std::printf("  resource tree rebuild (ms)        %8.1f                      < 300 ms        %s\n",
                oTreeBuild.Median(), verdict(oTreeBuild.Median() < 300));
    std::printf("  100 channel notices: icon refreshes %d, tree rebuilds %d     1               %s\n", nIconRefreshes,
                nTreeRebuilds, verdict(nIconRefreshes == 1 && nTreeRebuilds == 1));
    const bool bRight = bLoaded && nItems == int(oMap.lstPoints.size()) && nInAlarm == nAlarmed && nTreeNodes >= 1;
    std::printf("check: %d items shown of %zu elements, %d in alarm, %d top-level tree nodes: %s\n", nItems,
                oMap.lstPoints.size(), nInAlarm, nTreeNodes, bRight ? "right" : "WRONG");
    oView.hide();
    oTree.hide();

    // ---- map building: the picture library and a dropped camera group ----
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "admin login failed\n");
        return 1;
    }
    const int nPictures = 500;
    std::list<CEmapPic> lstBefore;
    pSvc->PicQueryElement(lstBefore);
    int nPicsBefore = 0;
    for (const CEmapPic& p : lstBefore)
        nPicsBefore += p.nType == PIC_TYPE_MAP ? 1 : 0;
    QStringList lstThumbs;
    for (int i = 0; i < nPictures; ++i) {
        QImage img(800, 600, QImage::Format_RGB32);
        img.fill(QColor(0xe0, 0xdc, 0xd0));
        QPainter painter(&img);
        painter.drawRect(20 + i % 100, 20, 400, 300);
        painter.end();
        const QString strFile = dir.filePath(QStringLiteral("plan_%1.jpg").arg(i));
        CEmapPic oNew;
        oNew.strName = QStringLiteral("Plan %1").arg(i);
        oNew.strPath = strFile;
        oNew.nType = PIC_TYPE_MAP;
        if (!img.save(strFile, "JPG") || pSvc->PicAddElement(oNew) != 0) {
            std::fprintf(stderr, "picture %d not added\n", i);
            return 1;
        }
        lstThumbs << CCommonUtil::GetLitPicTempDir() + oNew.strLitPicName;
    }
    bench::Figures oThumbBase, oPicInit;
    MapPicManage oPicList;
    int nListed = 0;
    for (int r = 0; r < 3; ++r) {
        t.start();
        QList<QPixmap> lstPix;
        for (const QString& strThumb : qAsConst(lstThumbs))
            lstPix << QPixmap::fromImage(QImage(strThumb).scaled(174, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        oThumbBase.Add(bench::MsSince(t));
        t.start();
        oPicList.Init(-1);
        oPicInit.Add(bench::MsSince(t));
        nListed = oPicList.List()->count() - 1;
    }

    // A channel group of 100 cameras dropped on an empty plan of the page.
    std::vector<CHN_ID> vecCams;
    for (const CEmapPointBean& p : vecSpots) {
        CChannelBean oChn;
        if (pSvc->GetChnInfo(p.lLinkId, oChn) == 0 && oChn.nChnType == 0)
            vecCams.push_back(p.lLinkId);
        if (vecCams.size() == 100)
            break;
    }
    CGroupBean oGroup;
    oGroup.strName = "Bench drop group";
    std::list<CCameraInfo> lstCams;
    for (CHN_ID lChn : vecCams) {
        CCameraInfo oCam;
        oCam.strId = std::to_string(lChn);
        lstCams.push_back(oCam);
    }
    CEmapPointBean oPlan;
    oPlan.strName = "Bench drop plan";
    oPlan.bMap = 1;
    oPlan.lLinkId = oPic.lId;
    if (pSvc->GroupAddElement(oGroup) != 0 || pSvc->GroupImportCamera(oGroup.lGroupId, lstCams) != 0
        || pSvc->EmapAddElement(oPlan) != 0) {
        std::fprintf(stderr, "drop group or plan not made\n");
        return 1;
    }
    MapForm oPage;
    oPage.resize(kView);
    oPage.show();
    bench::RunFor(700);
    oPage.MapView()->goToSelfMap(oPlan.lId);
    bench::Drain();
    const int nReloadStart = oPage.MapReloadCount();
    auto spotsShown = [&oPage]() {
        int n = 0;
        for (MapGraphicsItem* p : oPage.MapView()->Items())
            n += p->IsMap() ? 0 : 1;
        return n;
    };
    t.start();
    oPage.MapView()->DropNode(QPointF(-1000, 0), 19, oGroup.lGroupId);
    while (spotsShown() < int(vecCams.size()) && t.elapsed() < 5000)
        bench::RunFor(5);
    const double dDrop = bench::MsSince(t);
    const int nShown = spotsShown();
    bench::RunFor(700);
    const int nReloads = oPage.MapReloadCount() - nReloadStart;
    oPage.hide();

    std::printf("\nmap building                               time       baseline   ratio   target\n");
    std::printf("  MapPicManage::Init, %d pictures (ms) %8.1f   %8.1f   %5.2f   < 1 s           %s\n", nPictures,
                oPicInit.Median(), oThumbBase.Median(), oPicInit.Median() / std::max(0.001, oThumbBase.Median()),
                verdict(oPicInit.Median() < 1000));
    std::printf("  group of %zu dropped, all shown (ms)  %8.1f   reloads %d           < 1 s, 1 reload %s\n",
                vecCams.size(), dDrop, nReloads, verdict(dDrop < 1000 && nReloads == 1));
    const bool bBuilt = nListed == nPicsBefore + nPictures && nShown == int(vecCams.size()) && vecCams.size() == 100;
    std::printf("check: %d pictures listed, %d of %zu spots shown: %s\n", nListed, nShown, vecCams.size(),
                bBuilt ? "right" : "WRONG");
    pSvc->CleanupService();
    return bRight && bBuilt ? 0 : 1;
}
