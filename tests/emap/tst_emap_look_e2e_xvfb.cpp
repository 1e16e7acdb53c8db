// The whole program in a real X server: how the floor plans read. A spot in
// alarm blinks a red ring round its icon (all round, not a corner dot), and
// so does the zone that holds it on the map above; every name sits on a
// plate of its own, whatever the plan shows under it; spots and names keep
// clear of the eagle-eye and of the texts and walls of the demo's plans.
// With WC_SHOT_DIR set, pictures of the plans are left there.
#include "emap/map_colors.h"
#include "emap/mapalarmdlg.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapwidget.h"
#include "svc/emap/emapplan.h"

#include "app/frame/frame.h"
#include "app/startup/startup.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/demo_service.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QScrollBar>
#include <QSlider>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace emap_look {

bool isRed(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) < 110 && qBlue(c) < 110;
}

// Red found within 3 pixels of the point.
bool redNear(const QImage& img, const QPoint& pt)
{
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p = pt + QPoint(dx, dy);
            if (img.rect().contains(p) && isRed(img.pixel(p)))
                return true;
        }
    return false;
}

// The four sides of the item's ring, in viewport pixels.
QList<QPoint> ringPoints(MapWidget* pView, MapGraphicsItem* pItem)
{
    const QRectF rc = MapGraphicsItem::AlarmRingRect(pItem->IconRect());
    const QPointF c = QPointF(pView->mapFromScene(pItem->scenePos())) + rc.center();
    const double r = rc.width() / 2;
    return {(c + QPointF(-r, 0)).toPoint(), (c + QPointF(r, 0)).toPoint(), (c + QPointF(0, -r)).toPoint(),
            (c + QPointF(0, r)).toPoint()};
}

// Sides of the ring that show red while the item's blink is on.
int redSides(MapWidget* pView, MapGraphicsItem* pItem)
{
    if (!QTest::qWaitFor([pItem] { return pItem->IsDotShown(); }, 3000))
        return -1;
    const QImage img = pView->viewport()->grab().toImage();
    int n = 0;
    for (const QPoint& pt : ringPoints(pView, pItem))
        n += redNear(img, pt) ? 1 : 0;
    return n;
}

MapGraphicsItem* itemNamed(MapWidget* pView, const std::string& strName)
{
    for (MapGraphicsItem* p : pView->Items()) {
        if (p->GetPointBean().strName == strName)
            return p;
    }
    return nullptr;
}

// The map element of that name, searched from the top-level maps down.
qint64 mapNamed(const std::string& strName, qint64 lParent = 0)
{
    std::list<CEmapPointBean> lst;
    CServiceManager::GetInstance()->EmapGetHotZone(lParent, lst);
    for (const CEmapPointBean& o : lst) {
        if (o.bMap == 0)
            continue;
        if (o.strName == strName)
            return o.lId;
        const qint64 lFound = mapNamed(strName, o.lId);
        if (lFound != -1)
            return lFound;
    }
    return -1;
}

// The demo site's description of the plan of that key.
QJsonObject planOf(const QString& strKey)
{
    for (const QJsonValue& v : demo_service::SiteJson().value(QStringLiteral("maps")).toArray()) {
        if (v.toObject().value(QStringLiteral("key")).toString() == strKey)
            return v.toObject();
    }
    return QJsonObject();
}

// Picture pixels of the shown plan to viewport pixels.
QRectF toViewport(MapWidget* pView, const QRectF& rcPic)
{
    const QRectF rcScene = pView->sceneRect();
    const QRectF rc = rcPic.translated(rcScene.topLeft());
    return QRectF(pView->mapFromScene(rc.topLeft()), pView->mapFromScene(rc.bottomRight()));
}

// The main window over the screen, as the operator works; rcBefore the
// geometry it had before. False when the window did not take it.
bool spreadOverScreen(Frame* pFrame, QRect& rcBefore)
{
    rcBefore = pFrame->geometry();
    pFrame->setGeometry(pFrame->screen()->availableGeometry());
    return QTest::qWaitFor([&] {
        return pFrame->geometry().size() != rcBefore.size() || rcBefore == pFrame->screen()->availableGeometry();
    });
}

// The main window spread over the screen while it lives, put back as it
// was after.
struct SpreadWindow
{
    explicit SpreadWindow(Frame* pFrame) : m_pFrame(pFrame), bSpread(spreadOverScreen(pFrame, m_rcBefore)) {}
    ~SpreadWindow() { m_pFrame->setGeometry(m_rcBefore); }
    SpreadWindow(const SpreadWindow&) = delete;
    SpreadWindow& operator=(const SpreadWindow&) = delete;

    Frame* m_pFrame;
    QRect m_rcBefore;
    const bool bSpread;
};

// The plan lMap shown in the view, fitted.
MapWidget* showFitted(MapWidget* pView, qint64 lMap)
{
    pView->goToSelfMap(lMap);
    pView->ResetButton()->click();
    return pView;
}

QString rectText(const QRectF& rc)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
}

} // namespace emap_look

using namespace emap_look;

class tst_EmapLookE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmRingRoundSpotAndZone();
    void planComesBackWhole_data();
    void planComesBackWhole();
    void namesOnPlates_data();
    void namesOnPlates();
    void spotsClearOfPlanAndEagleEye_data();
    void spotsClearOfPlanAndEagleEye();
    void namesWholeWhereRoom_data();
    void namesWholeWhereRoom();
    void eagleEyeNeverOnSpot_data();
    void eagleEyeNeverOnSpot();

private:
    MapForm* m_pPage = nullptr;
};

void tst_EmapLookE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // pictures in Chinese on request
    if (qgetenv("WC_SHOT_LANG") == "Chs")
        QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    QCOMPARE(svc_test::SetEmapConfig(CEmapConfigBean()), 0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    m_pPage = app_test::OpenFromHome<MapForm>(m_pDlg->GetFrame(), PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    QVERIFY(m_pPage);
    m_pPage->ReviewButton()->click();
}

void tst_EmapLookE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_EmapLookE2e::alarmRingRoundSpotAndZone()
{
    MapWidget* pView = m_pPage->MapView();
    CEmapPointBean oSpot;
    const CHN_ID lChn = MakeChnId(2, 101);
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(lChn, oSpot), 0);
    pView->goToSelfMap(oSpot.lParentId);
    pView->ResetButton()->click();
    MapGraphicsItem* pCam = pView->ItemOf(oSpot.lId);
    QVERIFY(pCam);
    QVERIFY(!pCam->IsAlarm());
    pView->FindItem(pCam->GetId());
    QCOMPARE(redSides(pView, pCam), -1); // no blink before the alarm
    svc_test::AlarmSpec oSpec;
    oSpec.lSourceId = lChn;
    oSpec.bLinkLive = false;
    oSpec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(oSpec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pCam->IsAlarm(), 3000);
    QCOMPARE(redSides(pView, pCam), 4);
    Shot(QStringLiteral("alarm_spot.png"));
    // its alarms listed beside it
    QCursor::setPos(pView->viewport()->mapToGlobal(pView->mapFromScene(pCam->scenePos()) + QPoint(40, 40)));
    pView->showAlarmDlg(pCam->GetId());
    QVERIFY(QTest::qWaitForWindowExposed(pView->AlarmDlg()));
    QTest::qWait(700); // the picture reaches the screen; no signal says so
    if (!m_strShots.isEmpty())
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(m_strShots).filePath("alarm_info.png")));
    pView->closeAlarmDlg();
    // and it blinks: off again a moment later
    QTRY_VERIFY_WITH_TIMEOUT(!pCam->IsDotShown(), 2000);

    // The zone of that plan on the map above.
    CEmapPointBean oPlan;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(oSpot.lParentId, oPlan), 0);
    pView->goToSelfMap(oPlan.lParentId);
    pView->ResetButton()->click();
    MapGraphicsItem* pZone = pView->ItemOf(oPlan.lId);
    QVERIFY(pZone);
    QVERIFY(pZone->IsMap());
    QTRY_VERIFY_WITH_TIMEOUT(pZone->IsAlarm(), 3000);
    QCOMPARE(redSides(pView, pZone), 4);
    Shot(QStringLiteral("alarm_zone.png"));
    pView->closeAllLiveWdtSlot();
    QCOMPARE(CServiceManager::GetInstance()->EmapClearAlarm(oSpot.lId), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pZone->IsAlarm(), 3000);
}

void tst_EmapLookE2e::planComesBackWhole_data()
{
    QTest::addColumn<int>("nZoom");
    QTest::addColumn<bool>("bTop");
    QTest::newRow("fitted") << 0 << true;
    QTest::newRow("zoomed at the top") << 430 << true;
    QTest::newRow("zoomed lower down") << 430 << false;
}

// A plan left and opened again, in the same view or in a view made anew as
// a restarted program makes it, shows the same part of its picture; a view
// that goes away leaves the stored position as the operator left it.
void tst_EmapLookE2e::planComesBackWhole()
{
    QFETCH(int, nZoom);
    QFETCH(bool, bTop);
    MapWidget* pView = m_pPage->MapView();
    pView->LoadRootMap();
    MapGraphicsItem* pZone = itemNamed(pView, "Building A");
    QVERIFY(pZone);
    const qint64 lPlan = pZone->GetId();
    pView->goToSelfMap(lPlan);
    pView->ResetButton()->click();
    if (nZoom > 0)
        pView->ZoomSlider()->setValue(nZoom);
    pView->horizontalScrollBar()->setValue(pView->horizontalScrollBar()->minimum());
    pView->verticalScrollBar()->setValue(bTop ? pView->verticalScrollBar()->minimum()
                                              : pView->verticalScrollBar()->maximum() / 2);
    const QRectF rcShown = pView->mapToScene(pView->viewport()->rect()).boundingRect();
    pView->FlushMapPos();
    CEmapBean oStored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lPlan, oStored), 0);
    {
        MapWidget oFresh;
        oFresh.resize(pView->size());
        oFresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oFresh));
        oFresh.goToSelfMap(lPlan);
        const QRectF rcFresh = oFresh.mapToScene(oFresh.viewport()->rect()).boundingRect();
        QVERIFY2((rcFresh.topLeft() - rcShown.topLeft()).manhattanLength() < 3,
                 qPrintable(QStringLiteral("%1,%2 shown, %3,%4 anew")
                                .arg(rcShown.left()).arg(rcShown.top()).arg(rcFresh.left()).arg(rcFresh.top())));
    }
    CEmapBean oAfter;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lPlan, oAfter), 0);
    // (a view made anew may round its scroll range by one)
    QCOMPARE(oAfter.nZoom, oStored.nZoom);
    QVERIFY2(qAbs(oAfter.nPosX - oStored.nPosX) <= 1 && qAbs(oAfter.nPosY - oStored.nPosY) <= 1,
             qPrintable(QStringLiteral("%1,%2 stored, %3,%4 after")
                            .arg(oStored.nPosX).arg(oStored.nPosY).arg(oAfter.nPosX).arg(oAfter.nPosY)));
    // back in the page's view from the map above
    pView->LoadRootMap();
    pView->goToSelfMap(lPlan);
    const QRectF rcAgain = pView->mapToScene(pView->viewport()->rect()).boundingRect();
    QVERIFY((rcAgain.topLeft() - rcShown.topLeft()).manhattanLength() < 3);
    if (bTop)
        QVERIFY(rcAgain.top() <= pView->sceneRect().top() + 1); // the plan's title whole
}

void tst_EmapLookE2e::namesOnPlates_data()
{
    QTest::addColumn<QString>("strMap");
    QTest::newRow("campus") << QStringLiteral("Headquarters Campus");
    QTest::newRow("building A") << QStringLiteral("Building A");
    QTest::newRow("building B") << QStringLiteral("Building B");
}

// Under each visible name the plate's colour, not the plan's.
void tst_EmapLookE2e::namesOnPlates()
{
    QFETCH(QString, strMap);
    MapWidget* pView = m_pPage->MapView();
    pView->LoadRootMap();
    if (strMap != QLatin1String("Headquarters Campus")) {
        MapGraphicsItem* pZone = itemNamed(pView, strMap.toStdString());
        QVERIFY(pZone);
        pView->goToSelfMap(pZone->GetId());
    }
    QCOMPARE(QString::fromStdString(pView->CurrentMap().strName), strMap);
    pView->ResetButton()->click();
    QTest::qWait(200); // the picture reaches the screen; no signal says so
    const QImage img = pView->viewport()->grab().toImage();
    const QFontMetrics fm(QApplication::font());
    int nChecked = 0;
    for (MapGraphicsItem* pItem : pView->Items()) {
        if (!pItem->isVisible())
            continue;
        const QPoint ptItem = pView->mapFromScene(pItem->scenePos());
        const int nTextW = fm.horizontalAdvance(
            fm.elidedText(QString::fromStdString(pItem->GetPointBean().strName), Qt::ElideRight,
                          pItem->IconRect().width() + 40));
        // the corners of the plate just outside the text, under the icon or
        // above it
        const QRectF rcPlate = pItem->NamePlateRect(pItem->IsNameAbove()).translated(ptItem);
        const QPoint pt(qRound(rcPlate.left()) + 1, qRound(rcPlate.center().y()));
        if (!img.rect().contains(pt) || !img.rect().contains(pt + QPoint(nTextW + 4, 0)))
            continue;
        const QColor clrUnder(img.pixel(pt));
        QColor penNormal, fillNormal, penSel, fillSel;
        GetMapColor(pItem->GetPointBean().nColor, penNormal, fillNormal, penSel, fillSel);
        const QColor& clrName = pItem->isSelected() ? penSel : penNormal;
        // the name stands out from what lies under it
        QVERIFY2(qAbs(clrUnder.lightness() - clrName.lightness()) >= 90,
                 qPrintable(QStringLiteral("%1: %2 under %3")
                                .arg(QString::fromStdString(pItem->GetPointBean().strName), clrUnder.name(),
                                     clrName.name())));
        ++nChecked;
    }
    QVERIFY(nChecked >= 2);
    Shot(QStringLiteral("labels_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
}

void tst_EmapLookE2e::spotsClearOfPlanAndEagleEye_data()
{
    QTest::addColumn<QString>("strMap");
    QTest::addColumn<QString>("strPlan");
    QTest::addColumn<int>("nZoom");
    QTest::newRow("campus") << QStringLiteral("Headquarters Campus") << QStringLiteral("campus") << 0;
    QTest::newRow("building A") << QStringLiteral("Building A") << QStringLiteral("building_a") << 0;
    QTest::newRow("building B") << QStringLiteral("Building B") << QStringLiteral("building_b") << 0;
    QTest::newRow("parking") << QStringLiteral("Parking") << QStringLiteral("parking") << 0;
    QTest::newRow("beijing") << QStringLiteral("北京分部") << QStringLiteral("beijing") << 0;
    QTest::newRow("shanghai") << QStringLiteral("上海分部") << QStringLiteral("shanghai") << 0;
    // zoomed in and scrolled to the corner: spots pass under the eagle-eye
    QTest::newRow("building A, corner") << QStringLiteral("Building A") << QStringLiteral("building_a") << 430;
}

// On the fitted plan every spot and its name are clear of the eagle-eye and
// of the plan's own texts, and no icon sits on a wall. Scrolled anywhere, a
// name whose icon shows is not under the eagle-eye.
void tst_EmapLookE2e::spotsClearOfPlanAndEagleEye()
{
    QFETCH(QString, strMap);
    QFETCH(QString, strPlan);
    QFETCH(int, nZoom);
    const QJsonObject oPlan = planOf(strPlan);
    QVERIFY(!oPlan.isEmpty());
    const qint64 lMap = mapNamed(strMap.toStdString());
    QVERIFY(lMap != -1);
    Frame* pFrame = m_pDlg->GetFrame();
    QRect rcBefore;
    QVERIFY(spreadOverScreen(pFrame, rcBefore));
    MapWidget* pView = m_pPage->MapView();
    pView->goToSelfMap(lMap);
    QCOMPARE(QString::fromStdString(pView->CurrentMap().strName), strMap);
    pView->ResetButton()->click();
    QVERIFY(pView->PreviewPanel()->isVisible());
    QVERIFY(pView->PreviewPanel()->IsPreviewShown());
    const QRectF rcEye(pView->viewport()->mapFrom(pView, pView->PreviewPanel()->pos()), pView->PreviewPanel()->size());
    if (nZoom > 0) {
        // a spot just over the eagle-eye, where its name would go under it
        pView->ZoomSlider()->setValue(nZoom);
        MapGraphicsItem* pSpot = itemNamed(pView, "Zone 3 Glass Break");
        QVERIFY(pSpot);
        const QPointF ptWanted(rcEye.center().x(), rcEye.top() - pSpot->IconRect().height() - 6);
        const QPointF ptCentre = QRectF(pView->viewport()->rect()).center();
        pView->centerOn(pSpot->scenePos() + (ptCentre - ptWanted) / pView->transform().m11());
        QTRY_VERIFY((QPointF(pView->mapFromScene(pSpot->scenePos())) - ptWanted).manhattanLength() < 4);
    }
    QTest::qWait(100); // the picture reaches the screen; no signal says so
    const QList<QRectF> lstTexts = CEmapPlan::TextRects(oPlan);
    const QList<QRectF> lstWalls = CEmapPlan::WallRects(oPlan);
    QVERIFY(!lstTexts.isEmpty());
    QVERIFY(!lstWalls.isEmpty());
    QStringList lstFaults;
    int nChecked = 0;
    int nAbove = 0;
    for (MapGraphicsItem* pItem : pView->Items()) {
        if (!pItem->isVisible())
            continue;
        const QPointF pt = pView->mapFromScene(pItem->scenePos());
        const QRectF rcIcon = QRectF(pItem->IconRect()).translated(pt);
        const QRectF rcName = pItem->NamePlateRect(pItem->IsNameAbove()).translated(pt);
        const QString strName = QString::fromStdString(pItem->GetPointBean().strName);
        if (nZoom > 0) {
            if (rcIcon.intersects(rcEye) || !QRectF(pView->viewport()->rect()).contains(rcIcon))
                continue;
            if (rcName.intersects(rcEye))
                lstFaults << strName + QStringLiteral(": name under the eagle-eye");
            nAbove += pItem->IsNameAbove() ? 1 : 0;
            ++nChecked;
            continue;
        }
        const QRectF rcAll = rcIcon.united(rcName);
        if (rcAll.intersects(rcEye))
            lstFaults << strName + QStringLiteral(" %1 under the eagle-eye %2").arg(rectText(rcAll), rectText(rcEye));
        for (const QRectF& rcText : lstTexts) {
            const QRectF rc = toViewport(pView, rcText);
            if (rcAll.intersects(rc))
                lstFaults << strName + QStringLiteral(" %1 on a text of the plan %2").arg(rectText(rcAll), rectText(rc));
        }
        for (const QRectF& rcWall : lstWalls) {
            const QRectF rc = toViewport(pView, rcWall);
            if (rcIcon.intersects(rc))
                lstFaults << strName + QStringLiteral(" %1 on a wall %2").arg(rectText(rcIcon), rectText(rc));
        }
        ++nChecked;
    }
    Shot(QStringLiteral("plan_%1.png").arg(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ ,]+")), QStringLiteral("_")));
    pFrame->setGeometry(rcBefore);
    QVERIFY2(lstFaults.isEmpty(), qPrintable(lstFaults.join(QStringLiteral("\n"))));
    QVERIFY(nChecked >= 1);
    if (nZoom > 0)
        QVERIFY(nAbove >= 1); // some name was moved clear
}

void tst_EmapLookE2e::namesWholeWhereRoom_data()
{
    QTest::addColumn<QString>("strMap");
    QTest::addColumn<int>("nZoom");
    QTest::addColumn<QStringList>("lstWhole"); // names that must show whole
    QTest::newRow("building A") << QStringLiteral("Building A") << 0
                                << QStringList{QStringLiteral("A Server Room"), QStringLiteral("A Corridor 1F")};
    QTest::newRow("building A, zoomed") << QStringLiteral("Building A") << 420
                                        << QStringList{QStringLiteral("Partition 1 Lobby"), QStringLiteral("Main Entrance"),
                                                       QStringLiteral("A Elevator Hall")};
    QTest::newRow("building B") << QStringLiteral("Building B") << 0 << QStringList();
    QTest::newRow("campus") << QStringLiteral("Headquarters Campus") << 0 << QStringList();
    QTest::newRow("parking") << QStringLiteral("Parking") << 0 << QStringList();
}

// A name shows whole wherever its whole plate meets no other spot nor
// another whole name; names cut for want of room do not overlap; hovering
// the icon or the name shows the whole name.
void tst_EmapLookE2e::namesWholeWhereRoom()
{
    QFETCH(QString, strMap);
    QFETCH(int, nZoom);
    QFETCH(QStringList, lstWhole);
    const qint64 lMap = mapNamed(strMap.toStdString());
    QVERIFY(lMap != -1);
    const SpreadWindow spread(m_pDlg->GetFrame());
    QVERIFY(spread.bSpread);
    MapWidget* pView = showFitted(m_pPage->MapView(), lMap);
    if (nZoom > 0) {
        pView->ZoomSlider()->setValue(nZoom);
        // the first of the names in view
        MapGraphicsItem* pFirst = itemNamed(pView, lstWhole.value(0).toStdString());
        QVERIFY(pFirst);
        pView->centerOn(pFirst->scenePos());
    }
    QTRY_VERIFY(!pView->NamesFitPending());
    struct Shown
    {
        MapGraphicsItem* pItem;
        QString strName;
        QRectF rcIcon, rcWhole, rcPlate;
    };
    QList<Shown> lst;
    for (MapGraphicsItem* pItem : pView->Items()) {
        if (!pItem->isVisible())
            continue;
        const QPointF pt = pView->mapFromScene(pItem->scenePos());
        lst.push_back({pItem, QString::fromStdString(pItem->GetPointBean().strName), pItem->SpotRect().translated(pt),
                       pItem->WholeNamePlateRect().translated(pt), pItem->NamePlateRect(false).translated(pt)});
    }
    QVERIFY(lst.size() >= 2);
    QStringList lstFaults;
    for (const Shown& me : lst) {
        bool bRoom = true;
        for (const Shown& other : lst) {
            if (other.pItem == me.pItem)
                continue;
            const QRectF rcNear = me.rcWhole.adjusted(-4, 0, 4, 0);
            if (rcNear.intersects(other.rcIcon) || rcNear.intersects(other.rcWhole))
                bRoom = false;
            // cut names keep clear of each other, past the least width
            const int nLeast = me.pItem->IconRect().width() + 40 + 6;
            if (me.rcPlate.width() > nLeast && other.rcPlate.width() > nLeast && me.rcPlate.intersects(other.rcPlate))
                lstFaults << me.strName + QStringLiteral(": its name over that of ") + other.strName;
        }
        if ((bRoom || lstWhole.contains(me.strName)) && me.pItem->ShownName() != me.strName)
            lstFaults << me.strName + QStringLiteral(": shown as \"%1\" %2").arg(me.pItem->ShownName(), rectText(me.rcWhole));
        lstWhole.removeAll(me.strName);
    }
    Shot(QStringLiteral("names_%1.png").arg(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ ,]+")), QStringLiteral("_")));
    QVERIFY2(lstFaults.isEmpty(), qPrintable(lstFaults.join(QStringLiteral("\n"))));
    QVERIFY2(lstWhole.isEmpty(), qPrintable(lstWhole.join(QStringLiteral(", ")) + QStringLiteral(" not shown")));

    // the whole name on hover, over the name and over the icon
    int nTips = 0;
    for (int i = 0; i < lst.size() && nTips < 4; ++i) {
        const Shown& o = lst[i];
        const QPointF ptName = o.pItem->NamePlateRect(o.pItem->IsNameAbove())
                                   .translated(pView->mapFromScene(o.pItem->scenePos()))
                                   .center();
        if (!QRectF(pView->viewport()->rect()).contains(ptName) || !QRectF(pView->viewport()->rect()).contains(o.rcIcon))
            continue;
        ++nTips;
        for (const QPointF& pt : {ptName, o.rcIcon.center()}) {
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            const QPoint ptView = pt.toPoint();
            QCursor::setPos(pView->viewport()->mapToGlobal(ptView));
            QTRY_COMPARE(pView->viewport()->mapFromGlobal(QCursor::pos()), ptView);
            QHelpEvent oHelp(QEvent::ToolTip, ptView, pView->viewport()->mapToGlobal(ptView));
            QCoreApplication::sendEvent(pView->viewport(), &oHelp);
            QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(o.strName + QStringLiteral(" at %1,%2").arg(ptView.x()).arg(ptView.y())));
            QCOMPARE(QToolTip::text(), o.strName);
        }
    }
    QToolTip::hideText();
    QVERIFY(nTips >= 1);
}

void tst_EmapLookE2e::eagleEyeNeverOnSpot_data()
{
    QTest::addColumn<QString>("strMap");
    QTest::addColumn<QString>("strSpot"); // brought under the eagle-eye's place
    QTest::addColumn<int>("nZoom");
    QTest::newRow("building A, glass break") << QStringLiteral("Building A") << QStringLiteral("Zone 3 Glass Break") << 430;
    QTest::newRow("building A, window") << QStringLiteral("Building A") << QStringLiteral("Zone 2 Window") << 440;
    QTest::newRow("building A, fitted") << QStringLiteral("Building A") << QString() << 0;
    QTest::newRow("parking, fitted") << QStringLiteral("Parking") << QString() << 0;
}

// Wherever the plan is scrolled, the eagle-eye covers no spot: it goes to
// a free corner of the view, or folds.
void tst_EmapLookE2e::eagleEyeNeverOnSpot()
{
    QFETCH(QString, strMap);
    QFETCH(QString, strSpot);
    QFETCH(int, nZoom);
    const qint64 lMap = mapNamed(strMap.toStdString());
    QVERIFY(lMap != -1);
    const SpreadWindow spread(m_pDlg->GetFrame());
    QVERIFY(spread.bSpread);
    MapWidget* pView = showFitted(m_pPage->MapView(), lMap);
    MapPreviewPanel* pEye = pView->PreviewPanel();
    QVERIFY(pEye->isVisible());
    if (!pEye->IsPreviewShown())
        pEye->FoldButton()->click();
    QVERIFY(pEye->IsPreviewShown());
    const QRectF rcCorner(pView->viewport()->mapFrom(pView, QPoint(pView->width() - MapPreviewPanel::kShownWidth,
                                                                   pView->height() - MapPreviewPanel::kHeight)),
                          QSizeF(MapPreviewPanel::kShownWidth, MapPreviewPanel::kHeight));
    if (!strSpot.isEmpty()) {
        pView->ZoomSlider()->setValue(nZoom);
        MapGraphicsItem* pSpot = itemNamed(pView, strSpot.toStdString());
        QVERIFY(pSpot);
        // the spot in the middle of the eagle-eye's corner
        const QPointF ptWanted = rcCorner.center() - QRectF(pSpot->IconRect()).center();
        const QPointF ptCentre = QRectF(pView->viewport()->rect()).center();
        pView->centerOn(pSpot->scenePos() + (ptCentre - ptWanted) / pView->transform().m11());
        QTRY_VERIFY((QPointF(pView->mapFromScene(pSpot->scenePos())) - ptWanted).manhattanLength() < 4);
    }
    QStringList lstFaults;
    int nShown = 0;
    const QRectF rcEye(pView->viewport()->mapFrom(pView, pEye->pos()), pEye->size());
    for (MapGraphicsItem* pItem : pView->Items()) {
        if (!pItem->isVisible())
            continue;
        const QRectF rcSpot = pItem->SpotRect().translated(pView->mapFromScene(pItem->scenePos()));
        if (!QRectF(pView->viewport()->rect()).intersects(rcSpot))
            continue;
        ++nShown;
        if (rcSpot.intersects(rcEye))
            lstFaults << QString::fromStdString(pItem->GetPointBean().strName) + QStringLiteral(" %1 under the eagle-eye %2")
                                                                              .arg(rectText(rcSpot), rectText(rcEye));
    }
    Shot(QStringLiteral("eye_%1.png").arg(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ ,]+")), QStringLiteral("_")));
    QVERIFY2(lstFaults.isEmpty(), qPrintable(lstFaults.join(QStringLiteral("\n"))));
    QVERIFY(nShown >= 1);
    // the eagle-eye back in its own corner once the plan is fitted again
    pView->ResetButton()->click();
    QTRY_VERIFY(pEye->IsPreviewShown()
                && QRectF(pView->viewport()->mapFrom(pView, pEye->pos()), pEye->size()) == rcCorner);
}

QTEST_MAIN(tst_EmapLookE2e)
#include "tst_emap_look_e2e_xvfb.moc"
