// The alarm pop-up view and the page below it, in the whole program in a
// real X server: an alarm raised while the operator drags a camera onto a
// wall window waits until the drag is over, so the drop lands on the wall
// pane; the view then shows over the wall page as a tool window without
// taking the focus. Locating an alarm on the map folds the view to its title
// bar with its video playing on, and every linked pane plays through the
// operator's clicks (locate, open, fold, acknowledge) longer in all than
// its play time; a burst of alarms updates the open view in
// place, below a modal dialog, each highlighted alarm with its own linked
// channels; acknowledged to the last it closes and the status bar empties;
// it opens away from the field being typed in and where the operator left
// it; held back by a face import's dialog longer than its play times, it
// comes with its panes playing; "Back to Login" ends it all until the next
// login. With WC_SHOT_DIR
// set the pop-up over the wall page, after locating, and the login dialog
// after "Back to Login" are saved there.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "alarm/alarm_viewwidget.h"
#include "platform/alarm_sound.h"
#include "svc/commonutil.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "widgets/buttons/module_btn.h"

#include "alarm/alarm_linksound.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "app/dialogs/aboutdlg.h"
#include "app/frame/framestatue.h"
#include "app/frame/frametitle.h"
#include "emap/mapform.h"
#include "face/lib/face_importdlg.h"
#include "emap/mapwidget.h"
#include "framework/tableviewex.h"
#include "framework/widget_title.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "tests/alarm/quiet_sound_player.h"
#include "tests/alarm_plan_util.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/face/member_file.h"
#include "tests/x11_input.h"
#include "tests/shot_util.h"
#include "tests/stays_still.h"

#include <QAbstractSpinBox>
#include <QBuffer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QDropEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <atomic>

namespace {

const qint64 kLargeWall = 2;   // 3 x 3, window 2 on screen 6
const int kWindow = 2;
const CHN_ID kCamera = MakeChnId(2, 102);
const CHN_ID kAlarmSource = MakeChnId(1, 101);
const CHN_ID kOnMap = MakeChnId(5, 101);   // "A Stairs", a spot on Building A
// Cameras of four devices; an alarm of each links it first.
const CHN_ID kBurstSources[] = {MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(2, 103), MakeChnId(5, 101)};

// Raises an alarm of the camera, linking its own video (and its
// neighbour's, the demo's rule); 0 or the service's answer.
int FireFrom(CHN_ID lSource, qint64* pId = nullptr)
{
    svc_test::AlarmSpec spec;
    spec.lSourceId = lSource;
    return svc_test::FireAlarm(spec, pId);
}

// What the X server shows of the pane changes over a second and a half,
// and is more than a dark square: live video plays there.
bool PanePlays(QWidget* pPane)
{
    if (!pPane || !pPane->isVisible() || pPane->width() < 40 || pPane->height() < 40)
        return false;
    const QImage oFirst = shot_test::ScreenOf(pPane);
    QTest::qWait(1500); // the picture must move over time
    const QImage oSecond = shot_test::ScreenOf(pPane);
    return oFirst != oSecond && shot_test::DistinctColours(oSecond, 3, 40) > 30;
}

// The highlighted row of the view's alarm table and the first of its
// linked channels name one camera (the alarm's source); true when nothing
// or more than one row is highlighted.
bool HighlightOwnsLinks(AlarmViewWidget* pView, QString* pWhat)
{
    const QModelIndexList lstSel = pView->AlarmTable()->selectionModel()->selectedRows();
    if (lstSel.size() != 1)
        return true;
    const QString strSource = lstSel.first().sibling(lstSel.first().row(), 0).data().toString();
    const QString strTime = lstSel.first().sibling(lstSel.first().row(), 2).data().toString();
    const QString strLinked = pView->LinkTable()->model()->index(0, 1).data().toString();
    *pWhat = QStringLiteral("%1 %2 shows %3").arg(strSource, strTime, strLinked);
    return strSource == strLinked;
}

// The rows of a face import's member file in dir: nPictures with a photo
// each (some 270 KB of noise, so that the file is large) and nPlain
// without; empty when a photo cannot be written.
QByteArray FaceMemberRows(const QTemporaryDir& dir, int nPictures, int nPlain)
{
    QByteArray baRows;
    QRandomGenerator oRandom(7);
    for (int n = 0; n < nPictures + nPlain; ++n) {
        QString strPicture;
        if (n < nPictures) {
            QImage oImage(1024, 768, QImage::Format_RGB32);
            for (int y = 0; y < oImage.height(); ++y)
                for (int x = 0; x < oImage.width(); ++x)
                    oImage.setPixel(x, y, QRgb(oRandom.generate()) | 0xff000000u);
            strPicture = QStringLiteral("m%1.jpg").arg(n);
            if (!oImage.save(dir.filePath(strPicture), "JPG", 40))
                return QByteArray();
        }
        baRows += QStringLiteral("Member %1,Male,,,,,Passport,IMP%1,%2\r\n").arg(n).arg(strPicture).toUtf8();
    }
    return baRows;
}

// Plays of the alarm sound since start.
int g_nSoundPlays = 0;

class CountingSoundPlayer : public QuietSoundPlayer
{
public:
    using QuietSoundPlayer::QuietSoundPlayer;
    void Play(const QString& strFile) override
    {
        ++g_nSoundPlays;
        QuietSoundPlayer::Play(strFile);
    }
};

// The visible controls of the window (buttons, fields, lists, tabs)
// that the rectangle (global) covers, by class and text.
QStringList ControlsUnder(QWidget* pWnd, const QRect& rcGlobal)
{
    QStringList lst;
    for (QWidget* w : pWnd->findChildren<QWidget*>()) {
        const bool bControl = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                              || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                              || qobject_cast<QTabBar*>(w) || qobject_cast<QHeaderView*>(w);
        if (!bControl || !w->isVisible() || w->window() != pWnd)
            continue;
        if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(rcGlobal)) {
            const auto* pBtn = qobject_cast<QAbstractButton*>(w);
            lst << QStringLiteral("%1 %2 %3")
                       .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                            pBtn ? pBtn->text() : QString());
        }
    }
    return lst;
}

// The main window's settings file, where the view's places are kept.
QString ConfigFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Keys typed to the window, as the window system hands them on: to its
// focus widget.
void TypeInto(QWindow* pWindow, const char* pText)
{
    for (const char* p = pText; *p; ++p)
        QTest::keyClick(pWindow, *p);
}

// Counts the alarms the service raises (library threads).
class AlarmCounter : public IObserver<CAlarmBean>
{
public:
    AlarmCounter() { CServiceManager::GetInstance()->AlarmAttachEvent(this); }
    ~AlarmCounter() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }
    void Update(CAlarmBean*) override { ++nAlarms; }
    std::atomic<int> nAlarms{0};
};

// Counts the times the widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* pWnd) { pWnd->installEventFilter(this); }
    int nShown = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            ++nShown;
        return false;
    }
};

// Whether w is the widget or one of its children.
bool Within(const QWidget* w, const QWidget* pOuter)
{
    for (; w; w = w->parentWidget()) {
        if (w == pOuter)
            return true;
    }
    return false;
}

} // namespace

class tst_AlarmPopupE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmDuringDragLeavesTheDropToTheWall();
    void locateFoldsAndThePanesPlayOn();
    void linkedPanesPlayThroughTheOperatorsClicks();
    void burstUpdatesInPlaceBelowAModalDialog();
    void acknowledgedToTheLastCloses();
    void opensAwayFromTheFieldAndWhereItWasLeft();
    void faceMatchOfAPlanReachesBoth();
    void heldBackByAnImportItsPanesPlayWhenItComes();
    void backToLoginEndsTheAlarms();

private:
    WallOperateForm* OpenWallPage();
    // Shows the view with one alarm of the camera, whole; false when it
    // does not come.
    bool PopUpWith(CHN_ID lSource);
    // Acknowledges every alarm the view holds, through the service.
    void AcknowledgeAll();

    QString m_strShotPrefix;
};

void tst_AlarmPopupE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new CountingSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    if (qEnvironmentVariable("WC_SHOT_LANG") == QLatin1String("Chs")) {
        // The shots in Chinese: the operator picks it in the login dialog.
        m_strShotPrefix = QStringLiteral("zh_");
        m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
        m_pDlg->show();
        QComboBox* pLang = m_pDlg->Form()->cbxLanguage;
        pLang->setCurrentIndex(pLang->findData(QStringLiteral("Chs")));
        emit pLang->textActivated(pLang->currentText());
        QCOMPARE(QCoreApplication::translate("LoginDlg", "Login"), QStringLiteral("登录"));
    }
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_AlarmPopupE2e::cleanupTestCase()
{
    trees_test::SetDragRunner(nullptr);
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

WallOperateForm* tst_AlarmPopupE2e::OpenWallPage()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallOperateForm>(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    if (!pPage)
        return nullptr;
    WallAddWallBtn* pBtn = pPage->GetWallBtn(kLargeWall);
    if (!pBtn)
        return nullptr;
    emit pBtn->sig_SelWall(pBtn->GetWallInfo());
    if (!QTest::qWaitFor([pPage] { return pPage->GetCurWallId() == kLargeWall; }, 5000))
        return nullptr;
    return pPage;
}

void tst_AlarmPopupE2e::alarmDuringDragLeavesTheDropToTheWall()
{
    Frame* pFrame = m_pDlg->GetFrame();
    WallOperateForm* pPage = OpenWallPage();
    QVERIFY(pPage);
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QVERIFY(pView);
    QVERIFY(pView->isHidden());

    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea && pArea->FindVideoWall(kLargeWall));
    WallScreen* pScreen = pArea->FindVideoWall(kLargeWall)->GetWallScene()->FindScreen(kWindow);
    QVERIFY(pScreen && !pScreen->GetPaneList().isEmpty());
    QPointer<WallPane> pTarget = pScreen->GetPaneList().first();

    auto* pChn = pPage->findChild<WallChnPanel*>(QStringLiteral("oTKGroup"));
    QVERIFY(pChn);
    WallChannelPanel* pTree = pChn->GetChannelPanel();
    auto* pTreeView = pTree->findChild<TreeViewEx*>();
    TreeModel* pModel = pTree->GetModel();
    QTRY_VERIFY(pModel->FindItem(QVariant(qint64(kCamera)), TREE_NODE_CAMERA));
    QTest::qWait(300); // the tree's delayed rebuild passes before the drag
    const QModelIndex idx = pModel->IndexOf(pModel->FindItem(QVariant(qint64(kCamera)), TREE_NODE_CAMERA));
    pTreeView->expand(idx.parent());
    pTreeView->scrollTo(idx);
    const QRect rc = pTreeView->visualRect(idx);
    QVERIFY(rc.isValid());
    // The pop-up, once it shows, would stand over the pane.
    pView->move(pTarget->mapToGlobal(pTarget->rect().center()) - QPoint(pView->width() / 2, pView->height() / 2));

    // The drag: an alarm arrives while it runs; at its end the widget under
    // the pointer takes the drop.
    const int nAlarmsBefore = pView->Alarms().size();
    QPointer<QWidget> pDropTarget;
    bool bViewShownDuringDrag = true;
    bool bAlarmArrived = false;
    trees_test::SetDragRunner([&](QDrag* pDrag) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = kAlarmSource;
        if (svc_test::FireAlarm(spec) != 0)
            return Qt::IgnoreAction;
        bAlarmArrived = QTest::qWaitFor([&] { return pView->Alarms().size() > nAlarmsBefore; }, 5000);
        test_wait::StaysStill(4 * AlarmViewWidget::kPopUpRetryMs);
        bViewShownDuringDrag = pView->isVisible();
        const QPoint ptGlobal = pTarget->mapToGlobal(pTarget->rect().center());
        pDropTarget = QApplication::widgetAt(ptGlobal);
        QWidget* pReceiver = pDropTarget;
        while (pReceiver && !pReceiver->acceptDrops())
            pReceiver = pReceiver->parentWidget();
        if (!pReceiver)
            return Qt::IgnoreAction;
        const QPoint pt = pReceiver->mapFromGlobal(ptGlobal);
        QDragEnterEvent oEnter(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pReceiver, &oEnter);
        if (!oEnter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent oDrop(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pReceiver, &oDrop);
        return oDrop.isAccepted() ? oDrop.dropAction() : Qt::IgnoreAction;
    });
    // The press goes through the window system, so the program knows the
    // button is down, as during a real drag.
    QWindow* pWindow = pFrame->windowHandle();
    const QPoint ptRow = pTreeView->viewport()->mapTo(pFrame, QPoint(rc.left() + 30, rc.center().y()));
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, ptRow);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    const QPoint ptMove = QPoint(rc.left() + 60, rc.center().y());
    QMouseEvent oMove(QEvent::MouseMove, ptMove, pTreeView->viewport()->mapToGlobal(ptMove), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTreeView->viewport(), &oMove);
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, ptRow + QPoint(30, 0));
    trees_test::SetDragRunner(nullptr);

    // The view waited; the drop went to the wall pane and plays there.
    QVERIFY(bAlarmArrived);
    QVERIFY(pDropTarget);
    QVERIFY2(Within(pDropTarget, pTarget), pDropTarget->metaObject()->className());
    QVERIFY(!bViewShownDuringDrag);
    QTRY_VERIFY_WITH_TIMEOUT(pTarget && pTarget->GetSubWndInfo().lChnId == kCamera, 15000);

    // With the button up the view comes, over the page, as a tool window
    // that leaves the focus with the main window.
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QVERIFY(pView->windowFlags() & Qt::Tool);
    QCOMPARE(pView->Alarms().first().lSourceId, kAlarmSource);
    QTRY_COMPARE(pView->LinkedChannels().value(0), kAlarmSource);
    test_wait::StaysStill(500);
    QVERIFY(QApplication::activeWindow() != pView);
    QVERIFY(!pView->isActiveWindow());
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(QWidget::keyboardGrabber() == nullptr);
    if (!m_strShots.isEmpty()) {
        // The whole screen: the wall page with the view over it.
        QTest::qWait(500); // the picture reaches the screen; no signal says so
        const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(pix.save(QDir(m_strShots).filePath(m_strShotPrefix + QStringLiteral("alarm_popup_over_wall.png"))));
    }
}

bool tst_AlarmPopupE2e::PopUpWith(CHN_ID lSource)
{
    AlarmViewWidget* pView = m_pDlg->GetFrame()->GetAlarmView();
    const int nBefore = pView->Alarms().size();
    qint64 lId = 0;
    if (FireFrom(lSource, &lId) != 0)
        return false;
    if (!QTest::qWaitFor([&] { return pView->Alarms().size() > nBefore && pView->isVisible(); }, 5000))
        return false;
    if (pView->IsCollapsed())
        pView->Expand();
    return QTest::qWaitForWindowExposed(pView, 5000)
           && QTest::qWaitFor([&] { return pView->LinkedChannels().value(0) == lSource; }, 5000);
}

void tst_AlarmPopupE2e::AcknowledgeAll()
{
    AlarmViewWidget* pView = m_pDlg->GetFrame()->GetAlarmView();
    std::list<qint64> lstIds;
    for (const CAlarmBean& oAlarm : pView->Alarms())
        lstIds.push_back(oAlarm.lAlarmId);
    if (!lstIds.empty())
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(lstIds, "seen"), 0);
    QTRY_VERIFY(pView->Alarms().isEmpty());
}

void tst_AlarmPopupE2e::locateFoldsAndThePanesPlayOn()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    AcknowledgeAll();
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    // Short play times: the panes would close while the operator reads the map.
    svc_test::AlarmSpec spec;
    spec.lSourceId = kOnMap;
    CLinkLiveBean oLink;
    oLink.m_lChnId = kOnMap;
    oLink.m_nPlayTime = 20;
    spec.lstLive.push_back(oLink);
    oLink.m_lChnId = kBurstSources[0];
    oLink.m_nPlayTime = 16;
    spec.lstLive.push_back(oLink);
    QElapsedTimer oSinceLoad;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    oSinceLoad.start();
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible() && pView->LinkedChannels().size() == 2, 5000);
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    VideoPlay* pPane = pView->VideoGrid()->GetPane(0);
    VideoPlay* pSecond = pView->VideoGrid()->GetPane(1);
    QVERIFY(pPane && pSecond);
    QTRY_VERIFY_WITH_TIMEOUT(PanePlays(pSecond), 5000);

    QTest::mouseClick(pView->MapButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_EMAP), 10000);
    auto* pMap = qobject_cast<MapForm*>(pFrame->FindPage(TAB_PAGE_EMAP));
    QVERIFY(pMap);
    // The map is seen: the view is down to its title bar.
    QTRY_VERIFY(pView->IsCollapsed());
    QVERIFY(pView->isVisible());
    // The camera's plan is shown and stays when the page's first opening
    // has finished (its geographic map loaded behind it).
    CEmapPointBean oSpot;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(kOnMap, oSpot), 0);
    QTRY_COMPARE(pMap->CurrentMapId(), oSpot.lParentId);
    QVERIFY(test_wait::StaysStill([&] { return pMap->CurrentMapId() == oSpot.lParentId; }, 2500));
    QVERIFY(!pMap->IsGisShown());
    QWidget* pMapView = pMap->MapView();
    const QRect rcMap(pMapView->mapToGlobal(QPoint(0, 0)), pMapView->size());
    const QRect rcCover = pView->frameGeometry().intersected(rcMap);
    QVERIFY2(rcCover.width() * rcCover.height() * 20 < rcMap.width() * rcMap.height(),
             qPrintable(QStringLiteral("%1x%2 of the map covered").arg(rcCover.width()).arg(rcCover.height())));
    if (!m_strShots.isEmpty()) {
        QTest::qWait(1000); // the picture reaches the screen; no signal says so
        const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(pix.save(QDir(m_strShots).filePath(m_strShotPrefix + QStringLiteral("alarm_popup_after_locate.png"))));
    }
    // The operator reads the map longer than the play times, then opens the
    // view again: both panes still play the alarm's channels.
    QTest::qWait(qMax(qint64(1000), 21000 - oSinceLoad.elapsed())); // the time the map is read is tested
    QTest::mouseClick(pView->Title()->GetMinBtn(), Qt::LeftButton);
    QTRY_VERIFY(!pView->IsCollapsed());
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    QCOMPARE(pPane->GetPlayStatus().lChnId, kOnMap);
    QCOMPARE(pSecond->GetPlayStatus().lChnId, kBurstSources[0]);
    QVERIFY(PanePlays(pSecond));
    // Folded and opened by the operator, the same.
    QTest::mouseClick(pView->Title()->GetMinBtn(), Qt::LeftButton);
    QTRY_VERIFY(pView->IsCollapsed());
    QTest::qWait(3000); // the time the view stays folded is what is tested
    QTest::mouseClick(pView->Title()->GetMinBtn(), Qt::LeftButton);
    QTRY_VERIFY(!pView->IsCollapsed());
    QVERIFY(PanePlays(pPane));
    // While the acknowledgement dialog is open both panes play on.
    bool bAsked = false;
    bool bFirstPlays = false;
    bool bSecondPlays = false;
    QTimer::singleShot(300, this, [&] {
        QWidget* pDlg = QApplication::activeModalWidget();
        if (!pDlg)
            return;
        bAsked = true;
        bFirstPlays = PanePlays(pPane);
        bSecondPlays = PanePlays(pSecond);
        pDlg->close();
    });
    pView->ConfirmButton()->click();
    QTRY_VERIFY(bAsked);
    QVERIFY(bFirstPlays);
    QVERIFY(bSecondPlays);
    // Open, the play times run out as the plan says (counted again from the
    // dialog's end).
    QTRY_VERIFY_WITH_TIMEOUT(pPane->GetPlayStatus().lChnId <= 0, 25000);
}

// The operator's own clicks through the X server on an alarm of a camera
// on a map that links its video and its neighbour's for 30 and 20 seconds:
// the operator watches it, locates it, opens it from the folded bar and
// watches it 11 seconds more, folds and opens it, asks to acknowledge and
// leaves the dialog. Every linked pane shows moving pictures at each step,
// longer in all than the play times.
void tst_AlarmPopupE2e::linkedPanesPlayThroughTheOperatorsClicks()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    AcknowledgeAll();
    QTRY_VERIFY(pView->isHidden());
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    svc_test::AlarmSpec spec;
    spec.lSourceId = kOnMap;
    for (const auto& oPair : {qMakePair(kOnMap, 30), qMakePair(kBurstSources[0], 20)}) {
        CLinkLiveBean oLink;
        oLink.m_lChnId = oPair.first;
        oLink.m_nPlayTime = oPair.second;
        spec.lstLive.push_back(oLink);
    }
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible() && pView->LinkedChannels().size() == 2, 5000);
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    // Each linked pane plays its channel, as the screen shows it.
    auto allPlay = [&](const char* pStep) {
        QStringList lstStill;
        for (int i = 0; i < pView->LinkedChannels().size(); ++i) {
            VideoPlay* pPane = pView->VideoGrid()->GetPane(i);
            if (!pPane || pPane->GetPlayStatus().lChnId != pView->LinkedChannels().at(i) || !PanePlays(pPane))
                lstStill << QString::number(i + 1);
        }
        if (!lstStill.isEmpty())
            qWarning("%s: pane(s) %s show no moving picture", pStep, qPrintable(lstStill.join(QLatin1Char(','))));
        return lstStill.isEmpty();
    };
    QVERIFY(QTest::qWaitFor([&] { return allPlay("popped up"); }, 10000));
    // The operator watches the alarm's video for a while.
    QTRY_VERIFY_WITH_TIMEOUT(pView->Elapsed() >= 4, 10000);

    oX.Click(centre(pView->MapButton()));
    QTRY_COMPARE_WITH_TIMEOUT(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_EMAP), 10000);
    QTRY_VERIFY(pView->IsCollapsed());
    test_wait::StaysStill(1000);
    // A click on the folded bar opens it.
    oX.Click(pView->Title()->mapToGlobal(QPoint(60, pView->Title()->height() / 2)));
    QTRY_VERIFY(!pView->IsCollapsed());
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    QVERIFY(allPlay("opened after locating"));
    // Still playing a while later, as the view counts its seconds again.
    for (int nSeconds : {2, 5, 11}) {
        QTRY_VERIFY_WITH_TIMEOUT(pView->Elapsed() >= nSeconds, 15000);
        QVERIFY(allPlay(qPrintable(QStringLiteral("%1 s after opening").arg(nSeconds))));
    }
    // Folded and opened by its minimise button.
    oX.Click(centre(pView->Title()->GetMinBtn()));
    QTRY_VERIFY(pView->IsCollapsed());
    test_wait::StaysStill(1000);
    oX.Click(centre(pView->Title()->GetMinBtn()));
    QTRY_VERIFY(!pView->IsCollapsed());
    QVERIFY(allPlay("folded and opened"));
    // "Acknowledge": both panes play on while its dialog is open, and after.
    bool bAsked = false;
    bool bPlayed = false;
    QTimer::singleShot(500, this, [&] {
        QWidget* pDlg = QApplication::activeModalWidget();
        if (!pDlg)
            return;
        bAsked = true;
        bPlayed = allPlay("acknowledge dialog open") && allPlay("acknowledge dialog still open");
        pDlg->close();
    });
    oX.Click(centre(pView->ConfirmButton()));
    QTRY_VERIFY_WITH_TIMEOUT(bAsked, 10000);
    QVERIFY(bPlayed);
    QVERIFY(allPlay("acknowledge dialog left"));
    AcknowledgeAll();
}

void tst_AlarmPopupE2e::burstUpdatesInPlaceBelowAModalDialog()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    AcknowledgeAll();
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    QVERIFY(PopUpWith(kBurstSources[0]));
    ShowCounter oShown(pView);

    // A modal dialog of the program over the open view.
    AboutDlg oDlg(pFrame);
    oDlg.setWindowModality(Qt::ApplicationModal);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QTRY_VERIFY_WITH_TIMEOUT(oX.IsAbove(&oDlg, pView), 5000);

    // Alarms every 100 ms for three seconds; every 30 ms the view is looked at.
    int nFired = 0, nLooked = 0;
    QStringList lstWrong;
    QTimer oFire;
    oFire.setInterval(100);
    connect(&oFire, &QTimer::timeout, [&] {
        QCOMPARE(FireFrom(kBurstSources[nFired % 4]), 0);
        ++nFired;
    });
    QTimer oLook;
    oLook.setInterval(30);
    bool bBelow = true;
    connect(&oLook, &QTimer::timeout, [&] {
        QString strWhat;
        if (!HighlightOwnsLinks(pView, &strWhat))
            lstWrong << strWhat;
        bBelow = bBelow && oX.IsAbove(&oDlg, pView);
        ++nLooked;
    });
    oFire.start();
    oLook.start();
    QTest::qWait(3000); // alarms fire for this long
    oFire.stop();
    QTest::qWait(1500); // the looks go on after the last alarm
    oLook.stop();
    QVERIFY(nFired >= 20);
    QVERIFY(nLooked >= 50);
    QVERIFY2(lstWrong.isEmpty(), qPrintable(lstWrong.join(QStringLiteral("; "))));
    QVERIFY(bBelow);
    QVERIFY(oX.IsAbove(&oDlg, pView));
    QCOMPARE(oShown.nShown, 0);
    QTRY_COMPARE(pView->ShownAlarms().size(), pView->Alarms().size());
    oDlg.close();

    // Folded, it stays folded while alarms come.
    pView->Fold();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(FireFrom(kBurstSources[i % 4]), 0);
        QTest::qWait(150); // the alarms come apart in time
    }
    test_wait::StaysStill(1200);
    QVERIFY(pView->IsCollapsed());
    QVERIFY(pView->height() < 60);
    QCOMPARE(oShown.nShown, 0);
    pView->Expand();
    QString strWhat;
    QVERIFY2(HighlightOwnsLinks(pView, &strWhat), qPrintable(strWhat));
}

void tst_AlarmPopupE2e::acknowledgedToTheLastCloses()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    FrameStatue* pStatus = pFrame->GetStatus();
    // The latest alarm list feeds the status bar.
    QVERIFY(qobject_cast<AlarmRecordForm*>(pFrame->GetPage(TAB_PAGE_ALARM_RECORD)));
    AcknowledgeAll();
    QVERIFY(PopUpWith(kBurstSources[1]));
    QVERIFY(PopUpWith(kBurstSources[2]));
    QTRY_VERIFY(pStatus->SourceText().contains(QStringLiteral("Parking Gate Out")));
    // The pictures beside "Acknowledge" and under the view's list say what they are.
    {
        auto* pPage = qobject_cast<AlarmRecordForm*>(pFrame->GetPage(TAB_PAGE_ALARM_RECORD));
        pFrame->slotResetAlarmRecordTab();
        QTRY_VERIFY(pPage->isVisible());
        auto* pLatest = pPage->findChild<AlarmRecordLatest*>();
        QVERIFY(pLatest);
        QTRY_VERIFY(pLatest->SoundButton()->isVisible());
        // The view folded, nothing stands over the page's buttons.
        pView->Fold();
        QTest::qWait(500); // the fold is drawn; no signal says so
        if (!m_strShots.isEmpty()) {
            const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
            QVERIFY(pix.save(QDir(m_strShots).filePath(m_strShotPrefix + QStringLiteral("latest_alarm_tab.png"))));
        }
        QVERIFY(!pLatest->SoundButton()->toolTip().isEmpty());
        QTRY_VERIFY(shot_test::DistinctColours(shot_test::ScreenOf(pLatest->SoundButton()), 1) >= 4);
        pView->Expand();
        QVERIFY(QTest::qWaitForWindowExposed(pView));
        QVERIFY(!pView->RecordButton()->toolTip().isEmpty());
        QTRY_VERIFY(shot_test::DistinctColours(shot_test::ScreenOf(pView->RecordButton()), 1) >= 4);
    }
    // The newest acknowledged in the view: the older one is shown and listed.
    QTRY_VERIFY(pView->CurrentAlarm().lAlarmId > 0);
    const qint64 lNewest = pView->CurrentAlarm().lAlarmId;
    pView->SetConfirmHandler(
        [](const std::list<qint64>& lst) {
            std::list<qint64> lstIds = lst;
            return CServiceManager::GetInstance()->AlarmCheck(lstIds, "") == 0;
        });
    pView->ConfirmButton()->click();
    QVERIFY(pView->isVisible());
    QVERIFY(pView->CurrentAlarm().lAlarmId != lNewest);
    QTRY_VERIFY(pStatus->SourceText().contains(QStringLiteral("B Entrance")));
    // The last: the view closes and the status bar empties.
    AcknowledgeAll();
    QTRY_VERIFY(pView->isHidden());
    QTRY_VERIFY(pStatus->SourceText().trimmed().isEmpty());
    QCOMPARE(pStatus->LevelLabelText(), QString());
    QVERIFY(!pStatus->IsLevelSquareVisible());
    QVERIFY(!pStatus->IsBadgeShown());
    pView->SetConfirmHandler(nullptr);
}

void tst_AlarmPopupE2e::opensAwayFromTheFieldAndWhereItWasLeft()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    AcknowledgeAll();
    QTRY_VERIFY(pView->isHidden());
    {
        QSettings settings(ConfigFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("AlarmViewPlaces"));
    }
    // The operator types into the map's keyword field, low on the screen.
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    auto* pMap = qobject_cast<MapForm*>(pFrame->FindPage(TAB_PAGE_EMAP));
    QVERIFY(pMap);
    QLineEdit* pField = nullptr;
    for (QLineEdit* pEdit : pMap->findChildren<QLineEdit*>()) {
        if (pEdit->isVisible() && pEdit->isEnabled() && !pEdit->isReadOnly())
            pField = pEdit;
    }
    QVERIFY(pField);
    const QRect rcAvail = pFrame->screen()->availableGeometry();
    pFrame->move(pFrame->x(), pFrame->y() + (rcAvail.bottom() - pFrame->frameGeometry().bottom()));
    QTRY_VERIFY(pField->mapToGlobal(QPoint(0, 0)).y() > rcAvail.top() + pView->height());
    pFrame->activateWindow();
    QTest::mouseClick(pField, Qt::LeftButton);
    pField->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(pField->hasFocus());
    QTRY_VERIFY(pFrame->isActiveWindow());
    TypeInto(pFrame->windowHandle(), "abc");
    QCOMPARE(pField->text(), QStringLiteral("abc"));

    QCOMPARE(FireFrom(kBurstSources[1]), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    QTest::qWait(500); // the window manager places the view; no signal says so
    const QRect rcField(pField->mapToGlobal(QPoint(0, 0)), pField->size());
    QVERIFY2(!pView->frameGeometry().intersects(rcField),
             qPrintable(QStringLiteral("the view at %1,%2 covers the field at %3,%4")
                            .arg(pView->x()).arg(pView->y()).arg(rcField.x()).arg(rcField.y())));
    // Nor does it cover the main window's tab bar or its status bar.
    const QRect rcTabs(pFrame->GetTabWidget()->mapToGlobal(QPoint(0, 0)), pFrame->GetTabWidget()->size());
    const QRect rcStatus(pFrame->GetStatus()->mapToGlobal(QPoint(0, 0)), pFrame->GetStatus()->size());
    QVERIFY(!pView->frameGeometry().intersects(rcTabs));
    QVERIFY(!pView->frameGeometry().intersects(rcStatus));
    // The typing goes on in the field.
    QVERIFY(pField->hasFocus());
    QVERIFY(pFrame->isActiveWindow());
    QVERIFY(!pView->isActiveWindow());
    TypeInto(pFrame->windowHandle(), "def");
    QCOMPARE(pField->text(), QStringLiteral("abcdef"));

    // Folded, its bar lies over no control of the page or the main window.
    pView->Fold();
    QTest::qWait(300); // the fold is laid out; no signal says so
    const QStringList lstCovered = ControlsUnder(pFrame, pView->frameGeometry());
    QVERIFY2(lstCovered.isEmpty(), qPrintable(lstCovered.join(QStringLiteral("; "))));
    QVERIFY(pFrame->geometry().intersects(pView->frameGeometry()) || rcAvail.contains(pView->frameGeometry()));
    // The status bar's texts (server, model, version) stay in sight.
    QVERIFY(!pView->frameGeometry().intersects(rcStatus));
    pView->Expand();

    // The operator puts it elsewhere and closes it; the next alarm opens it there.
    const QPoint ptLeft(rcAvail.left() + 40, rcAvail.top() + 30);
    pView->move(ptLeft);
    QTRY_COMPARE(pView->pos(), ptLeft);
    QMetaObject::invokeMethod(pView->Title(), "closeWdtSig");
    QVERIFY(pView->isHidden());
    {
        QSettings settings(ConfigFile(), QSettings::IniFormat);
        QVERIFY(!settings.childGroups().isEmpty());
        settings.beginGroup(QStringLiteral("AlarmViewPlaces"));
        QCOMPARE(settings.childKeys().size(), 1);
        QCOMPARE(settings.value(settings.childKeys().first()).toPoint(), ptLeft);
    }
    QCOMPARE(FireFrom(kBurstSources[2]), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QTRY_COMPARE(pView->pos(), ptLeft);
    pField->clear();
}

// A face match on a camera that an enabled alarm plan links for matches
// reaches "Latest Alarm" and the pop-up.
void tst_AlarmPopupE2e::faceMatchOfAPlanReachesBoth()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    AcknowledgeAll();
    QTRY_VERIFY(pView->isHidden());
    const CHN_ID kFaceCamera = MakeChnId(1, 101);   // "A Entrance", task "Watch List"
    const qint64 lPlan = alarm_plan_test::AddEnabledPlan("Watch list matches", 911, kFaceCamera, kFaceCamera, 30);
    QVERIFY(lPlan > 0);
    // The face page's live tab watches the camera.
    int nWnd = 0;
    QCOMPARE(pSvc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kFaceCamera, &nWnd), 1);
    QCOMPARE(svc_test::RaiseFaceResult(kFaceCamera, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QCOMPARE(pView->Alarms().first().nAlarmType, 911);
    QCOMPARE(pView->Alarms().first().lSourceId, qint64(kFaceCamera));
    QTRY_COMPARE(pView->AlarmTable()->model()->index(0, 1).data().toString(),
                 AlarmRecordForm::GetAlarmTypeText(false, 911, 0));
    auto* pLatest = pFrame->GetPage(TAB_PAGE_ALARM_RECORD)->findChild<AlarmRecordLatest*>();
    QVERIFY(pLatest);
    QTRY_VERIFY(!pLatest->Alarms().isEmpty());
    QCOMPARE(pLatest->Alarms().first().nAlarmType, 911);
    pSvc->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, &nWnd);
    std::list<CBatchTaskResult> lstItems(1);
    lstItems.front().lId = lPlan;
    QCOMPARE(pSvc->AlarmEnablePlan(0, lstItems), 0);
    AcknowledgeAll();
}

// An alarm of "A Elevator Hall" during a large face import: the import's
// dialog (modal, as the face page opens it) holds the view back, and the
// operator leaves it open longer than the plan's play times (30 and 20 s,
// ticked by hand). Closed, the view comes with both linked panes playing.
void tst_AlarmPopupE2e::heldBackByAnImportItsPanesPlayWhenItComes()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    AcknowledgeAll();
    QTRY_VERIFY(pView->isHidden());
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CFaceLibInfo oLib;
    oLib.m_strLibName = "Imported staff";
    QCOMPARE(pSvc->FaceAddLib(oLib), 0);
    QTemporaryDir oDir;
    QVERIFY(oDir.isValid());
    const QByteArray baRows = FaceMemberRows(oDir, 36, 2000);
    QVERIFY(!baRows.isEmpty());
    const QString strFile = face_test::MemberFile(oDir, QStringLiteral("members.csv"), baRows);
    QVERIFY(!strFile.isEmpty());

    // The seconds of the play times are counted by hand.
    pView->Tick()->setInterval(3600 * 1000);
    const auto restoreTick = qScopeGuard([pView] { pView->Tick()->setInterval(1000); });
    FaceImportDlg oImport(oLib.m_lLibId, pFrame);
    oImport.setWindowModality(Qt::ApplicationModal);
    oImport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oImport));
    oImport.SetFilePath(strFile);
    oImport.on_btnUpload_clicked();
    QVERIFY(!oImport.IsFinished());

    const CHN_ID lHall = MakeChnId(6, 101);
    const QList<CHN_ID> lstLinked{lHall, MakeChnId(1, 101)};
    qint64 lId = 0;
    QCOMPARE(FireFrom(lHall, &lId), 0);
    QTRY_VERIFY(!pView->Alarms().isEmpty() && pView->Alarms().first().lAlarmId == lId);
    QCOMPARE(pView->LinkedChannels(), lstLinked);
    QCOMPARE(pView->PlayTimes(), (QList<int>{30, 20}));
    // The import runs to its end through the store, the view waiting.
    QTRY_VERIFY_WITH_TIMEOUT(oImport.IsFinished(), 60000);
    QCOMPARE(pSvc->FaceGetLibInfo(oLib.m_lLibId, oLib), 0);
    QVERIFY(oLib.m_nFaceCount >= 2000);
    for (int i = 0; i < 35; ++i)
        pView->OnTimeout();
    QVERIFY(test_wait::StaysStill([pView] { return pView->isHidden(); }, 3 * AlarmViewWidget::kPopUpRetryMs));

    oImport.close();
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    QCOMPARE(pView->LinkedChannels(), lstLinked);
    for (int i = 0; i < lstLinked.size(); ++i) {
        VideoPlay* pPane = pView->VideoGrid()->GetPane(i);
        QVERIFY(pPane);
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().lChnId, lstLinked.at(i), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(PanePlays(pPane), 10000);
    }
    AcknowledgeAll();
}

void tst_AlarmPopupE2e::backToLoginEndsTheAlarms()
{
    Frame* pFrame = m_pDlg->GetFrame();
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    AlarmLinkSound* pSound = pFrame->GetAlarmSound();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    QVERIFY(PopUpWith(kBurstSources[0]));
    QTRY_VERIFY(g_nSoundPlays > 0);
    VideoPlay* pPane = pView->VideoGrid()->GetPane(0);
    QTRY_VERIFY_WITH_TIMEOUT(PanePlays(pPane), 10000);

    // "Back to Login" with alarms coming in every 200 ms.
    AlarmCounter oRaised;
    QTimer oFire;
    oFire.setInterval(200);
    int nFired = 0;
    connect(&oFire, &QTimer::timeout, [&] { QCOMPARE(FireFrom(kBurstSources[nFired++ % 4]), 0); });
    oFire.start();
    emit pFrame->GetTitle()->retun_login();
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->isVisible() && pFrame->isHidden(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg));
    QVERIFY(pView->isHidden());
    // The pane learns of its stop from the library's notice, after the
    // worker has served it.
    QTRY_VERIFY_WITH_TIMEOUT(pPane->GetPlayStatus().lChnId <= 0, 10000);
    QVERIFY(pSound->Queue().isEmpty());
    const int nPlays = g_nSoundPlays;
    const int nRaised = oRaised.nAlarms;
    // While alarms go on being raised, nothing of them comes back: no
    // window, no list, no video, no sound.
    QVERIFY(test_wait::StaysStill(
        [&] {
            return pView->isHidden() && pView->Alarms().isEmpty() && pView->LinkedChannels().isEmpty()
                   && pPane->GetPlayStatus().lChnId <= 0 && g_nSoundPlays == nPlays;
        },
        3000));
    QVERIFY(oRaised.nAlarms > nRaised + 5);
    QVERIFY(pView->isHidden());
    QVERIFY(!oX.IsShown(pView));
    QVERIFY(pView->Alarms().isEmpty());
    QVERIFY(pView->LinkedChannels().isEmpty());
    QVERIFY(pPane->GetPlayStatus().lChnId <= 0);
    QCOMPARE(g_nSoundPlays, nPlays);
    QVERIFY(pSound->Queue().isEmpty());
    QVERIFY(m_pDlg->isVisible());
    if (!m_strShots.isEmpty()) {
        const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(pix.save(QDir(m_strShots).filePath(m_strShotPrefix + QStringLiteral("login_after_back_to_login.png"))));
    }
    oFire.stop();

    // The next login hears alarms again.
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    QVERIFY(PopUpWith(kBurstSources[3]));
    QTRY_VERIFY(g_nSoundPlays > nPlays);
    QTRY_VERIFY_WITH_TIMEOUT(PanePlays(pView->VideoGrid()->GetPane(0)), 10000);
}

QTEST_MAIN(tst_AlarmPopupE2e)
#include "tst_alarm_popup_e2e.moc"
