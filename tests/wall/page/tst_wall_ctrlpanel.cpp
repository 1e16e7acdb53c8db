/*
 * Drives the control panel on the demo service's walls and checks which buttons and pages it shows
 * and what its actions leave behind. init() starts the service, logs in and captures the log; most
 * tests then call Attach(), which joins a loaded canvas to a new panel. From there a test presses
 * buttons or emits the window page's signals, and reads the outcome back from the service, the
 * canvas or the log. Results that come from the task thread or a notice are polled with the QTRY
 * macros. cleanup() removes the panel before its canvas, and both before the service stops.
 */
#include "wall/canvas/wall_ledinfo.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_ctrlled.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_ctrlwindow.h"
#include "wall/page/wall_wincode.h"
#include "video/playctrl_layout.h"
#include "video/timeline/playbacktimelineform.h"

#include "svc/resultcode.h"
#include "widgets/inputs/mulitlineedit.h"
#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

// The wall control panel on real canvases of the demo site's walls.
class tst_WallCtrlPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolVisibility_data();
    void toolVisibility();
    void panelNeedsAWall();
    void detachedCanvasKeepsTheWall();
    void kvmMode_data();
    void kvmMode();
    void pagesMadeWhenFirstNeeded();
    void confirmBar();
    void pageButtonsFoldThePages();
    void showTypeShowsItsPage();
    void layoutPopup();
    void wallToolsReachTheCanvas();
    void closeAllAsksFirst_data();
    void closeAllAsksFirst();
    void windowPageReachesTheWindow();
    void windowPageWithoutSelection_data();
    void windowPageWithoutSelection();
    void selectedPaneOnly();
    void winCodeFollowsTheDecoder();
    void winCodeSwitchRefused_data();
    void winCodeSwitchRefused();
    void sortByPosSwitchesCodesOffOnlyWhenShown_data();
    void sortByPosSwitchesCodesOffOnlyWhenShown();

private:
    // A canvas on the wall (record and capability changed by fnEdit),
    // its current scene loaded, and a shown panel attached to it.
    void Attach(qint64 lWallId, int nSceneMode = 1, const wall_test::WallEdit& fnEdit = {}, bool bSave = true);
    // Form names of the tool and page buttons the panel shows.
    QStringList Shown() const;
    // Takes the object name a button has after construction, the second column of ToolNames(), not
    // its form name. An unknown name gives null, and the callers click the result unchecked.
    QPushButton* Btn(const char* pszObjectName) const
    {
        return m_pPanel->findChild<QPushButton*>(QLatin1String(pszObjectName));
    }
    // The cast relies on page 0 being the window page. Asking for a page also makes it, so do not
    // call this where a test checks that no page exists yet.
    WallCtrlWindow* WndPage() const { return static_cast<WallCtrlWindow*>(m_pPanel->GetPage(0)); }
    QStackedWidget* Stack() const { return m_pPanel->findChild<QStackedWidget*>(QStringLiteral("stackedWidget")); }
    // Null when the window is not on the canvas or has no panes; callers verify the result before
    // using it.
    WallPane* FirstPaneOf(int nWndId) const
    {
        WallScreen* pScreen = wall_test::PaneOf(m_pCanvas.get(), nWndId);
        return pScreen && !pScreen->GetPaneList().isEmpty() ? pScreen->GetPaneList().first() : nullptr;
    }

    // Members are destroyed in reverse order, so the panel goes first, then the canvas, then the
    // service, the same order as in cleanup().
    wall_test::DemoService m_oSvc;
    std::unique_ptr<WallScene> m_pCanvas;
    std::unique_ptr<WallCtrlPanel> m_pPanel;
};

namespace {

// Form name and object name (after construction) of the tool and page
// buttons; the dividers and page buttons share object names and are told
// apart by their order.
const QList<QPair<QString, QString>>& ToolNames()
{
    // The order here is the order of the names Shown() returns, so expected lists must follow it.
    // An empty object name marks an entry that Shown() finds by position. Object names must be
    // spelled just as the panel spells them, "btnEnalePanel" included.
    static const QList<QPair<QString, QString>> lst{
        {"btnSave", "btnSavePanel"},        {"divider", ""},
        {"btnAudioManager", "btnAudioManager"}, {"divider_2", ""},
        {"btnSplit", "btnSplitPanel"},      {"btnOpen", "btnOpenWnd"},
        {"btnClose", "btnClosePanel"},      {"btnSplitJoint", "btnSplitJointPanel"},
        {"btnPreview", "btnPreviewPanel"},  {"btnStopPreview", "btnStopPreviewPanel"},
        {"btnEnable", "btnEnalePanel"},     {"btnDisable", "btnDisablePanel"},
        {"btnLock", "btnLockPanel"},        {"btnUnlock", "btnUnlockPanel"},
        {"btnPlay", "btnPlayPanel"},        {"btnStop", "btnStopPanel"},
        {"btnSortByPos", "btnSortByPosition"}, {"btnLED", ""},
        {"btnMap", ""},                     {"btnOK", "btnOKPane"},
        {"btnCancel", "btnCancelPane"}};
    return lst;
}

// Sets both flags of the capability (-1 keeps the service's).
wall_test::WallEdit Caps(int nRoaming, int nSplice, int nMaxLed = -1, int nPreview = -1)
{
    // The numbers are captured by value because the edit runs later, when the canvas is made. The
    // LED count and the preview flag follow the same -1 rule as the two flags.
    return [=](CVideoWallInfo&, CRXCCapability& oCap) {
        if (nRoaming >= 0)
            oCap.bRoaming = quint8(nRoaming);
        if (nSplice >= 0)
            oCap.bSplice = quint8(nSplice);
        if (nMaxLed >= 0)
            oCap.nMaxLed = nMaxLed;
        if (nPreview >= 0)
            oCap.bPreview = quint8(nPreview);
    };
}

// Must stay above kRoamingWallTools, which is computed from it during static initialisation;
// objects within one source file are initialised from top to bottom.
const QStringList kAllWallTools{"btnSave",      "divider",     "btnAudioManager", "divider_2", "btnSplit",
                                "btnOpen",      "btnClose",    "btnSplitJoint",   "btnPreview", "btnStopPreview",
                                "btnLock",      "btnUnlock",   "btnPlay",         "btnStop",   "btnSortByPos",
                                "btnMap"};

// Works on a copy, so the shared constants keep their content, and the remaining names keep their
// order. A name that is not in the list is skipped silently.
QStringList Without(QStringList lst, const QStringList& lstOut)
{
    for (const QString& str : lstOut)
        lst.removeAll(str);
    return lst;
}

// The roaming wall's decoder offers LEDs: its page button shows too, before
// the picture page's.
const QStringList kRoamingWallTools = Without(kAllWallTools, {"btnMap"}) + QStringList{"btnLED", "btnMap"};

// Whether the demo service shows the wall's window codes now.
bool ServiceShowsCodes(qint64 lWallId)
{
    // A refused query and an empty answer both count as "not shown". The count is tested before
    // arrItem[0] is read, so the order of the conditions matters.
    tagOsdContent oQuery = WallWinCode::WndCodeContent(0);
    oQuery.nQueryType = OSD_KIND_WND_CODE;
    return CServiceManager::GetInstance()->DevGetOsdContentInfo(lWallId, oQuery) == 0 && oQuery.nOsdCount > 0
           && oQuery.arrItem[0].nOsdEnable == 1;
}

} // namespace

void tst_WallCtrlPanel::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

// Runs before every test function and data row, so each begins with a newly started service and
// changes to a wall do not carry over. The login needs the running service and therefore follows
// Start().
void tst_WallCtrlPanel::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    svc_test::StartLogCapture();
}

void tst_WallCtrlPanel::cleanup()
{
    // The handler goes first because it may refer to locals of the test that has just ended. The
    // panel holds a pointer to the canvas, so it is deleted before it.
    WallScene::SetQuestionHandler(nullptr);
    m_pPanel.reset();
    m_pCanvas.reset();
    svc_test::StopLogCapture();
    m_oSvc.Stop();
}

void tst_WallCtrlPanel::Attach(qint64 lWallId, int nSceneMode, const wall_test::WallEdit& fnEdit, bool bSave)
{
    m_pCanvas = wall_test::MakeCanvas(lWallId, true, nSceneMode, fnEdit);
    // This is the size the reset tool goes back to; wallToolsReachTheCanvas() compares against 600
    // by 600.
    m_pCanvas->SetBaseSize(600, 600);
    m_pCanvas->LoadCurScene();
    m_pPanel.reset(new WallCtrlPanel);
    m_pPanel->SetSaveVisible(bSave);
    m_pPanel->resize(1000, 190);
    m_pPanel->show();
    // Comes last, when the panel is already shown and told whether saving is allowed, so the tools
    // are worked out with everything in place.
    m_pPanel->SetWallScene(m_pCanvas.get());
}

QStringList tst_WallCtrlPanel::Shown() const
{
    // findChildren() keeps the order of the children, which is the only way to tell these equally
    // named widgets apart: divider 0 and 1, page buttons 1 for LEDs and 2 for pictures.
    const QList<QLabel*> lstDivider = m_pPanel->findChildren<QLabel*>(QStringLiteral("PlayCtrlDivider"));
    const QList<QPushButton*> lstPageBtn = m_pPanel->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel"));
    QStringList lst;
    for (const auto& oName : ToolNames()) {
        QWidget* pWidget = nullptr;
        if (oName.first == QLatin1String("divider"))
            pWidget = lstDivider.value(0);
        else if (oName.first == QLatin1String("divider_2"))
            pWidget = lstDivider.value(1);
        else if (oName.first == QLatin1String("btnLED"))
            pWidget = lstPageBtn.value(1);
        else if (oName.first == QLatin1String("btnMap"))
            pWidget = lstPageBtn.value(2);
        else
            pWidget = m_pPanel->findChild<QPushButton*>(oName.second);
        // value() gives null past the end, and findChild() for an unknown name. Such a tool is
        // listed as "missing ...", so the comparison fails with its name instead of crashing.
        if (!pWidget)
            lst << QStringLiteral("missing ") + oName.first;
        else if (pWidget->isVisibleTo(m_pPanel.get()))
            lst << oName.first;
    }
    return lst;
}

void tst_WallCtrlPanel::toolVisibility_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("sceneMode");
    QTest::addColumn<int>("roaming");
    QTest::addColumn<int>("splice");
    QTest::addColumn<int>("maxLed");
    QTest::addColumn<int>("playback");
    QTest::addColumn<bool>("saveRight");
    QTest::addColumn<bool>("audioOut");
    QTest::addColumn<QStringList>("shown");

    // The five tools that need free windows; they leave together when the wall cannot roam.
    const QStringList lstRoam{"btnSplit", "btnOpen", "btnClose", "btnLock", "btnUnlock"};
    QTest::newRow("roaming splicing wall") << qint64(2) << 1 << 1 << 1 << -1 << 1 << true << true << kRoamingWallTools;
    // Sixteen wall tools less the five roaming ones and the four named here leave seven: save,
    // both dividers, the two preview buttons, play and stop. The second divider stays although the
    // audio button is gone.
    QTest::newRow("decoder wall") << qint64(1) << 1 << 0 << 0 << -1 << 1 << true << true
                                  << Without(kAllWallTools, lstRoam + QStringList{"btnSplitJoint", "btnAudioManager",
                                                                                    "btnSortByPos", "btnMap"});
    // Differs from the decoder wall in one tool: sorting by position remains, which makes eight.
    QTest::newRow("operator wall") << qint64(3) << 1 << 0 << 0 << -1 << 1 << true << true
                                   << Without(kAllWallTools, lstRoam + QStringList{"btnSplitJoint", "btnAudioManager", "btnMap"});
    QTest::newRow("no roaming") << qint64(2) << 1 << 0 << 1 << -1 << 1 << true << true
                                << Without(kRoamingWallTools, lstRoam);
    QTest::newRow("no splicing") << qint64(2) << 1 << 1 << 0 << -1 << 1 << true << true
                                 << Without(kRoamingWallTools, {"btnSplitJoint"});
    // The capability still says roaming and splicing, yet scene mode 0 hides those tools: the mode
    // outranks the capability. The LED page button stays.
    QTest::newRow("picker canvas") << qint64(2) << 0 << 1 << 1 << -1 << 1 << true << true
                                   << Without(kRoamingWallTools, lstRoam + QStringList{"btnSplitJoint", "btnSortByPos", "btnMap"});
    // Scene mode 2 keeps the window tools but drops saving and audio with both their dividers, and
    // the picture page.
    QTest::newRow("alarm canvas") << qint64(2) << 2 << 1 << 1 << -1 << 1 << true << true
                                  << Without(kRoamingWallTools, {"btnSave", "divider", "btnAudioManager", "divider_2", "btnMap"});
    QTest::newRow("no right to edit scenes") << qint64(2) << 1 << 1 << 1 << -1 << 1 << false << true
                                             << Without(kRoamingWallTools, {"btnSave"});
    // Here the second divider goes along with the audio button, unlike on the decoder wall.
    QTest::newRow("no audio outputs") << qint64(2) << 1 << 1 << 1 << -1 << 1 << true << false
                                      << Without(kRoamingWallTools, {"btnAudioManager", "divider_2"});
    // The LED page button shows while the decoder offers LEDs; the
    // background image page's shows on the RXC wall.
    QTest::newRow("LEDs offered") << qint64(2) << 1 << 1 << 1 << 8 << 1 << true << true << kRoamingWallTools;
    QTest::newRow("no LEDs") << qint64(2) << 1 << 1 << 1 << 0 << 1 << true << true << kAllWallTools;
    // Playback changes no tool button; its effect is on the window page, which toolVisibility()
    // asks through IsPlaybackSupport().
    QTest::newRow("no playback") << qint64(2) << 1 << 1 << 1 << -1 << 0 << true << true << kRoamingWallTools;
}

void tst_WallCtrlPanel::toolVisibility()
{
    QFETCH(qint64, wallId);
    QFETCH(int, sceneMode);
    QFETCH(int, roaming);
    QFETCH(int, splice);
    QFETCH(int, maxLed);
    QFETCH(int, playback);
    QFETCH(bool, saveRight);
    QFETCH(bool, audioOut);
    QFETCH(QStringList, shown);

    // Both calls must be set to fail before Attach(), because the canvas is made and its scene
    // loaded there. The HasAudioOut() check below confirms that the failures took effect.
    if (!audioOut) {
        svc_test::FailOperation("VideoWallGetAudioOutChnInfoList", int(SVC_ERR_FAILED));
        svc_test::FailOperation("VideoWallGetAudioOutChnlList", int(SVC_ERR_FAILED));
    }
    test_notices::Notices oNotices;
    Attach(wallId, sceneMode, Caps(roaming, splice, maxLed, playback), saveRight);
    QCOMPARE(m_pCanvas->HasAudioOut(), audioOut);

    QCOMPARE(Shown(), shown);
    QVERIFY(m_pPanel->isEnabled());
    QCOMPARE(m_pPanel->GetShowType(), 0);
    QCOMPARE(Stack()->currentWidget(), m_pPanel->GetPage(0));
    QCOMPARE(Btn("btnClosePanel")->toolTip(), QStringLiteral("Close All Windows"));
    QCOMPARE(WndPage()->GetSceneMode(), sceneMode);
    QCOMPARE(WndPage()->IsPlaybackSupport(), playback == 1);
}

void tst_WallCtrlPanel::panelNeedsAWall()
{
    // This canvas was never given a wall, and attaching it has to leave the whole panel disabled.
    WallScene oCanvas(false);
    WallCtrlPanel oPanel;
    oPanel.SetWallScene(&oCanvas);
    QVERIFY(!oPanel.isEnabled());
}

void tst_WallCtrlPanel::detachedCanvasKeepsTheWall()
{
    Attach(2);
    // Detaching does not undo what the wall decided: the panel stays enabled, on the same page
    // type and with the same tools.
    m_pPanel->SetWallScene(nullptr);
    QVERIFY(m_pPanel->isEnabled());
    QCOMPARE(m_pPanel->GetShowType(), 0);
    QCOMPARE(Shown(), kRoamingWallTools);

    // Without a canvas the tools only log.
    Btn("btnLockPanel")->click();
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_ctrlpanel", 4, "pCurScene is null"));
    // Window 1 is still unlocked in the service, so the press went no further than the log.
    QVERIFY(wall_test::ServiceWnd(2, 1).m_nLocked == 0);
}

void tst_WallCtrlPanel::kvmMode_data()
{
    QTest::addColumn<bool>("enable");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void tst_WallCtrlPanel::kvmMode()
{
    QFETCH(bool, enable);
    WallCtrlPanel oPanel;
    // No canvas is attached at any point here; the mode alone decides the tools. Saving is visible
    // either way but enabled only with true, the preview pair is shown only with true, and the
    // three size tools show in both cases.
    oPanel.SetKvmMode(enable);
    m_pPanel.reset();
    // isVisibleTo() tells whether a button would show if the panel did, so the panel need not be
    // opened.
    const auto fnShown = [&oPanel](const char* pszName) {
        return oPanel.findChild<QPushButton*>(QLatin1String(pszName))->isVisibleTo(&oPanel);
    };
    QVERIFY(fnShown("btnSavePanel"));
    QCOMPARE(oPanel.GetSaveBtn()->isEnabled(), enable);
    QCOMPARE(fnShown("btnPreviewPanel"), enable);
    QCOMPARE(fnShown("btnStopPreviewPanel"), enable);
    for (const char* pszName : {"btnResetSwitchPanel", "btnEnlargePanel", "btnNarrowPanel"})
        QVERIFY2(fnShown(pszName), pszName);
    for (const char* pszName : {"btnSplitPanel", "btnClosePanel", "btnLockPanel", "btnPlayPanel", "btnStopPanel",
                                "btnOpenWnd", "btnUnlockPanel", "btnEnalePanel", "btnDisablePanel",
                                "btnSortByPosition", "btnSplitJointPanel", "btnAudioManager", "btnOKPane",
                                "btnCancelPane", "btnBorder"})
        QVERIFY2(!fnShown(pszName), pszName);
    QVERIFY(!oPanel.findChild<QWidget*>(QStringLiteral("WallCtrlPanelFrame"))->isVisibleTo(&oPanel));
    QVERIFY(!oPanel.findChild<QWidget*>(QStringLiteral("stackedWidget"))->isVisibleTo(&oPanel));
}

void tst_WallCtrlPanel::pagesMadeWhenFirstNeeded()
{
    m_pPanel.reset();
    // The KVM page's panel keeps its stack hidden: it never makes a page.
    {
        WallCtrlPanel oKvm;
        oKvm.SetKvmMode(true);
        oKvm.show();
        // Waits until the window is really on screen, since a panel may make its page on being
        // shown; checking sooner would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&oKvm));
        QVERIFY(oKvm.findChildren<QWidget*>(QStringLiteral("oWindow")).isEmpty());
        QVERIFY(!oKvm.findChild<QWidget*>(QStringLiteral("oLED")));
        QVERIFY(!oKvm.findChild<QWidget*>(QStringLiteral("oBaseMap")));
    }
    // Shown before any canvas: the window page shows in the stack.
    {
        WallCtrlPanel oBare;
        QVERIFY(!oBare.findChild<QWidget*>(QStringLiteral("oWindow")));
        oBare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oBare));
        auto* pStack = oBare.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QWidget* pWindow = oBare.findChild<QWidget*>(QStringLiteral("oWindow"));
        QVERIFY(pWindow && pWindow->isVisible());
        QCOMPARE(pStack->currentWidget(), pWindow);
        // A later page keeps the window page current.
        QWidget* pLed = oBare.GetPage(1);
        QCOMPARE(pLed->objectName(), QStringLiteral("oLED"));
        QCOMPARE(pStack->currentWidget(), pWindow);
        QVERIFY(!pLed->isVisible());
    }
    // What the canvas has before the page exists is on the page when it is
    // made: an LED added meanwhile.
    Attach(2);
    QVERIFY(!m_pPanel->findChild<QWidget*>(QStringLiteral("oLED")));
    WallScene* pCanvas = m_pPanel->GetWallScene();
    pCanvas->SetDialogRunner([](QDialog* pDlg) {
        auto* p = qobject_cast<WallLedInfo*>(pDlg);
        p->TextEdit()->setPlainText(QStringLiteral("Made before the page"));
        p->OkButton()->click();
        return p->result();
    });
    QRectF oNoArea;
    pCanvas->OnAddLed(oNoArea);
    QVERIFY(svc_test::WaitForEvents());
    // Waits until the canvas itself knows the LED. The page made next is filled from the canvas,
    // so asking for it sooner could find an empty list.
    QTRY_COMPARE(int(pCanvas->GetLedList().size()), 1);
    // Storing an LED while the page is missing must not make the page as a side effect.
    QVERIFY(!m_pPanel->findChild<QWidget*>(QStringLiteral("oLED")));
    auto* pLed = qobject_cast<WallCtrlLed*>(m_pPanel->GetPage(1));
    QVERIFY(pLed);
    QCOMPARE(pLed->Table()->rowCount(), 1);
    QCOMPARE(pLed->Table()->item(0, 0)->text(), QStringLiteral("Made before the page"));
}

void tst_WallCtrlPanel::confirmBar()
{
    Attach(2);
    // One list for three signals, so that their order is checked as well as their number.
    QStringList lstSignals;
    connect(m_pPanel.get(), &WallCtrlPanel::play_WndsPatrol, this, [&] { lstSignals << "play"; });
    connect(m_pPanel.get(), &WallCtrlPanel::hide_CheckBox, this, [&] { lstSignals << "hide"; });
    connect(m_pPanel.get(), &WallCtrlPanel::clear_CheckBox, this, [&] { lstSignals << "clear"; });

    // Leaving normal mode swaps the tools for the preview pair plus OK and Cancel, and hides the
    // pages.
    m_pPanel->SetNormalMode(false);
    QCOMPARE(Shown(), (QStringList{"btnPreview", "btnStopPreview", "btnOK", "btnCancel"}));
    QVERIFY(!Stack()->isVisible());
    Btn("btnOKPane")->click();
    // OK starts the patrol before the check boxes are hidden and cleared. Cancel sends the last
    // two only.
    QCOMPARE(lstSignals, (QStringList{"play", "hide", "clear"}));
    // Nobody calls SetNormalMode(true): OK and Cancel bring the normal tools and pages back
    // themselves.
    QCOMPARE(Shown(), kRoamingWallTools);
    QVERIFY(Stack()->isVisible());

    lstSignals.clear();
    m_pPanel->SetNormalMode(false);
    Btn("btnCancelPane")->click();
    QCOMPARE(lstSignals, (QStringList{"hide", "clear"}));
    QCOMPARE(Shown(), kRoamingWallTools);
}

void tst_WallCtrlPanel::pageButtonsFoldThePages()
{
    // Without a canvas a page button only logs.
    WallCtrlPanel oBare;
    oBare.findChildren<QPushButton*>(QStringLiteral("btnWindowPanel")).first()->click();
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_ctrlpanel", 4, "pCurScene is null"));

    Attach(2);
    QPushButton* pBtnWindow = m_pPanel->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel")).first();
    QVERIFY(pBtnWindow->isChecked());
    QVERIFY(Stack()->isVisible());
    // Pressing the button of the page already shown folds the stack away. The button stays checked
    // and the canvas keeps its show type, so the second press only has to unfold the same page.
    pBtnWindow->click();
    QVERIFY(!Stack()->isVisible());
    QVERIFY(pBtnWindow->isChecked());
    QCOMPARE(m_pCanvas->GetShowType(), 0);
    pBtnWindow->click();
    QVERIFY(Stack()->isVisible());
    QCOMPARE(Shown(), kRoamingWallTools);
}

void tst_WallCtrlPanel::showTypeShowsItsPage()
{
    m_pCanvas = wall_test::MakeCanvas(2);
    m_pCanvas->LoadCurScene();
    m_pPanel.reset(new WallCtrlPanel);
    // Windows, virtual LEDs, background pictures: each type has its page.
    for (int nType : {1, 2, 0}) {
        m_pCanvas->SetShowType(nType);
        // The same canvas is attached three times, so the panel must read its show type anew on
        // each call and not skip a canvas it already has.
        m_pPanel->SetWallScene(m_pCanvas.get());
        QCOMPARE(m_pPanel->GetShowType(), nType);
        QCOMPARE(m_pCanvas->GetShowType(), nType);
        QVERIFY(m_pPanel->GetPage(nType));
        // The panel is never shown in this test, so the stack's current page is compared and not
        // its visibility.
        QCOMPARE(Stack()->currentWidget(), m_pPanel->GetPage(nType));
    }
}

void tst_WallCtrlPanel::layoutPopup()
{
    Attach(2);
    // The button's global position is compared below, which needs a window that has been placed on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_pPanel.get()));
    PlayCtrlLayout* pPop = m_pPanel->GetLayoutPop();
    QList<int> lstShown = pPop->GetShownLayouts();
    std::sort(lstShown.begin(), lstShown.end());
    // Nineteen layouts: 0 to 21 without 1, 5 and 6. The list is sorted first so that the order of
    // the buttons in the popup does not matter.
    QCOMPARE(lstShown, (QList<int>{0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    QVERIFY(!pPop->HasCustomPart());
    QPushButton* pBtnSplit = Btn("btnSplitPanel");
    pBtnSplit->click();
    QVERIFY(pPop->isVisible());
    const QPoint ptBtn = pBtnSplit->mapToGlobal(QPoint(0, 0));
    // The popup opens upwards, left edges in line, its lower end 5 pixels above the button: y is
    // the button's top less the popup's height less 5.
    QCOMPARE(pPop->pos(), QPoint(ptBtn.x(), ptBtn.y() - pPop->height() - 5));
    pBtnSplit->click();
    QVERIFY(!pPop->isVisible());
    // Opened once more to check the second way it closes: hiding the panel must take the popup
    // with it.
    pBtnSplit->click();
    m_pPanel->hide();
    QVERIFY(!pPop->isVisible());

    // A layout chosen splits the whole wall into that many windows.
    pPop->GetLayoutButton(3)->click();
    QTRY_COMPARE(int(wall_test::ServiceWnds(2).size()), 4);
}

void tst_WallCtrlPanel::wallToolsReachTheCanvas()
{
    Attach(2);
    // The loops below would pass on an empty list, so the number of windows is checked first.
    QCOMPARE(int(wall_test::ServiceWnds(2).size()), 3);

    Btn("btnLockPanel")->click();
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(2))
        QCOMPARE(oWnd.m_nLocked, 1);
    Btn("btnUnlockPanel")->click();
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(2))
        QCOMPARE(oWnd.m_nLocked, 0);

    // Decoding runs on the canvas's task thread, one task at a time.
    Btn("btnPlayPanel")->click();
    QTRY_COMPARE(wall_test::ServiceSubWnd(2, 1, 0).nPlayType, int(WALL_PLAY_LIVE));
    // The play type can change in the service before the task has ended, so Stop is pressed only
    // once the canvas is idle.
    QTRY_VERIFY(!m_pCanvas->IsTaskRunning());
    Btn("btnStopPanel")->click();
    QTRY_COMPARE(wall_test::ServiceSubWnd(2, 1, 0).nPlayType, 0);
    QTRY_VERIFY(!m_pCanvas->IsTaskRunning());

    QSignalSpy oPreview(m_pCanvas.get(), &WallScene::sig_preview_all);
    Btn("btnPreviewPanel")->click();
    Btn("btnStopPreviewPanel")->click();
    QCOMPARE(oPreview.count(), 2);
    QCOMPARE(oPreview.at(0).at(0).toBool(), true);
    QCOMPARE(oPreview.at(1).at(0).toBool(), false);

    Btn("btnEnlargePanel")->click();
    Btn("btnEnlargePanel")->click();
    const int nLarge = m_pCanvas->width();
    // Two steps up and one down must land strictly between 600 and the largest width, which shows
    // that narrowing goes back one step and is not a reset.
    QVERIFY(nLarge > 600);
    Btn("btnNarrowPanel")->click();
    QVERIFY(m_pCanvas->width() < nLarge && m_pCanvas->width() > 600);
    Btn("btnResetSwitchPanel")->click();
    QCOMPARE(m_pCanvas->size(), QSize(600, 600));

    // The dialogs the canvas runs: coordinates and audio management.
    QStringList lstDialogs;
    // Notes the class of each dialog and returns 0, so none is accepted; that is why the wall
    // still has three windows at the end.
    m_pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        lstDialogs << QString::fromLatin1(pDlg->metaObject()->className());
        return 0;
    });
    Btn("btnOpenWnd")->click();
    Btn("btnAudioManager")->click();
    QCOMPARE(lstDialogs, (QStringList{"WallScreenInfo", "WallAudioInfo"}));
    QCOMPARE(int(wall_test::ServiceWnds(2).size()), 3);
}

// With "no" the wall keeps its three windows, with "yes" it has none. The service and the canvas
// must agree on the number.
void tst_WallCtrlPanel::closeAllAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("windowsLeft");
    QTest::newRow("no") << 0 << 3;
    QTest::newRow("yes") << 1 << 0;
}

void tst_WallCtrlPanel::closeAllAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, windowsLeft);
    Attach(2);
    QStringList lstAsked;
    WallScene::SetQuestionHandler([&](const QString& strText) {
        lstAsked << strText;
        return answer;
    });
    Btn("btnClosePanel")->click();
    QCOMPARE(lstAsked, QStringList{"Close all windows on this wall?"});
    QCOMPARE(int(wall_test::ServiceWnds(2).size()), windowsLeft);
    QCOMPARE(m_pCanvas->GetScreenList().size(), windowsLeft);
}

void tst_WallCtrlPanel::windowPageReachesTheWindow()
{
    Attach(2);
    WallPane* pPane = FirstPaneOf(1);
    QVERIFY(pPane);
    // Selecting a pane also selects the window it belongs to, which is what the window-wide
    // actions below work on.
    m_pPanel->SetCurPane(pPane);
    QCOMPARE(m_pPanel->GetCurScreen(), pPane->GetScreen());

    // The signal carries no state, so it works as a toggle: the first emit locks window 1 and the
    // second unlocks it.
    emit WndPage()->set_lock();
    QCOMPARE(wall_test::ServiceWnd(2, 1).m_nLocked, 1);
    emit WndPage()->set_lock();
    QCOMPARE(wall_test::ServiceWnd(2, 1).m_nLocked, 0);

    emit WndPage()->set_layout(static_cast<VIDEO_LAYOUT_E>(11));
    QCOMPARE(wall_test::ServiceWnd(2, 1).m_nLayout, 11);

    emit WndPage()->set_top();
    // The canvas's screen list is in stacking order, with the topmost window last and the lowest
    // first.
    QCOMPARE(wall_test::PaneOf(m_pCanvas.get(), 1), m_pCanvas->GetScreenList().last());
    emit WndPage()->set_bottom();
    QCOMPARE(wall_test::PaneOf(m_pCanvas.get(), 1), m_pCanvas->GetScreenList().first());

    // Closing: the canvas closes the window; the owner clears the selection.
    emit WndPage()->close_wnd();
    QTRY_VERIFY(!wall_test::PaneOf(m_pCanvas.get(), 1));
    // Window 1 is gone by now, so pPane must not be used any more; passing null makes the panel
    // forget it.
    m_pPanel->SetCurPane(nullptr);
    QVERIFY(!m_pPanel->GetCurScreen());
    QCOMPARE(int(wall_test::ServiceWnds(2).size()), 2);
}

// Actions on a whole window look for the current screen and actions on its content for the current
// pane, so the logged name tells which check stopped them.
void tst_WallCtrlPanel::windowPageWithoutSelection_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("logged");
    QTest::newRow("maximize") << "maximize" << "pCurScreen is null";
    QTest::newRow("close") << "close_wnd" << "pCurScreen is null";
    QTest::newRow("lock") << "set_lock" << "pCurScreen is null";
    QTest::newRow("top") << "set_top" << "pCurScreen is null";
    QTest::newRow("live view") << "live_view" << "pCurPane is null";
    QTest::newRow("playback") << "play_back" << "pCurPane is null";
    QTest::newRow("stop") << "stop_play" << "pCurPane is null";
    QTest::newRow("audio") << "sig_Audio" << "pCurPane is null";
}

void tst_WallCtrlPanel::windowPageWithoutSelection()
{
    QFETCH(QString, signal);
    QFETCH(QString, logged);
    Attach(2);
    m_pPanel->SetCurPane(nullptr);
    // Signals can be called by name like slots. The call returns false when no signal of that name
    // takes zero arguments, so a misspelt row fails here and not at the log check.
    QVERIFY(QMetaObject::invokeMethod(WndPage(), signal.toLatin1().constData()));
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_ctrlpanel", 4, logged));
    QCOMPARE(int(wall_test::ServiceWnds(2).size()), 3);
}

void tst_WallCtrlPanel::selectedPaneOnly()
{
    Attach(2);
    WallPane* pSel = FirstPaneOf(1);
    WallPane* pOther = FirstPaneOf(2);
    QVERIFY(pSel && pOther);
    m_pPanel->SetCurPane(pSel);
    const N_TIME_T tTime = 1700000000;
    N_TIME_T tShown = 0;
    // A time reported for a pane that is not selected must not move the timeline. Only inequality
    // is checked afterwards, since the timeline's own starting time is not known here.
    m_pPanel->OnRefreshPlayTime(tTime, pOther);
    WndPage()->GetTimeline()->GetPlayTime(tShown);
    QVERIFY(tShown != tTime);
    m_pPanel->OnRefreshPlayTime(tTime, pSel);
    WndPage()->GetTimeline()->GetPlayTime(tShown);
    QCOMPARE(tShown, tTime);

    // The window page's playback requests go to the owner unchanged.
    QSignalSpy oRelay(m_pPanel.get(), &WallCtrlPanel::get_play_time);
    emit WndPage()->get_play_time();
    QCOMPARE(oRelay.count(), 1);
    QSignalSpy oRecord(m_pPanel.get(), &WallCtrlPanel::play_record);
    emit WndPage()->play_record(tTime, RECORD_SRC_E(1));
    // The relayed signal must keep its arguments; the time is compared with the one that was sent.
    QCOMPARE(oRecord.count(), 1);
    QCOMPARE(oRecord.at(0).at(0).value<N_TIME_T>(), tTime);
}

void tst_WallCtrlPanel::winCodeFollowsTheDecoder()
{
    Attach(2);
    // Works on the panel's border button. As a local it goes out of scope before cleanup() deletes
    // the panel.
    WallWinCode oWinCode(m_pPanel.get());
    QVERIFY(oWinCode.HasOsdCap());
    QPushButton* pBorder = m_pPanel->GetBorderBtn();
    QVERIFY(pBorder->isVisibleTo(m_pPanel.get()));
    QCOMPARE(oWinCode.LoadWindowCodeState(), 0);
    QVERIFY(!pBorder->isChecked());

    pBorder->click();
    QVERIFY(ServiceShowsCodes(2));
    QVERIFY(pBorder->isChecked());
    // The tooltip names what the next press will do, so it reads "Hide" while the codes are shown.
    QCOMPARE(pBorder->toolTip(), QStringLiteral("Hide Win Code"));
    pBorder->click();
    QVERIFY(!ServiceShowsCodes(2));
    QVERIFY(!pBorder->isChecked());
    QCOMPARE(pBorder->toolTip(), QStringLiteral("Show Win Code"));

    // Switched elsewhere: the next read shows the decoder's state.
    tagOsdContent oOn = WallWinCode::WndCodeContent(1);
    QCOMPARE(CServiceManager::GetInstance()->DevSetOsdContentInfo(2, oOn), 0);
    QCOMPARE(oWinCode.LoadWindowCodeState(), 0);
    QVERIFY(pBorder->isChecked());
}

void tst_WallCtrlPanel::winCodeSwitchRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("notice");
    QTest::newRow("decoder refuses") << qint64(2) << int(SVC_ERR_DECODER_OFFLINE) << "Decoding device offline.";
    // A failure of 0 means that none is injected: wall 1 turns the request down by itself.
    QTest::newRow("decoder without codes") << qint64(1) << 0 << "Function not supported.";
}

void tst_WallCtrlPanel::winCodeSwitchRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(int, failure);
    QFETCH(QString, notice);
    Attach(wallId);
    test_notices::Notices oNotices;
    WallWinCode oWinCode(m_pPanel.get());
    // The result is not checked, since the rows cover a wall without window codes. The failure is
    // set up after this call, so it meets the button press alone.
    oWinCode.LoadWindowCodeState();
    if (failure)
        svc_test::FailOperation("DevSetOsdContentInfo", failure);

    QPushButton* pBorder = m_pPanel->GetBorderBtn();
    pBorder->click();
    // The codes are off on the decoder, and so are the button and the canvas.
    QVERIFY(!ServiceShowsCodes(wallId));
    // The press would leave the button checked, so a refusal has to turn it back and keep the
    // tooltip in step with the decoder.
    QVERIFY(!pBorder->isChecked());
    QVERIFY(!oWinCode.IsShown());
    QCOMPARE(pBorder->toolTip(), QStringLiteral("Show Win Code"));
    QVERIFY(oNotices.Texts().contains(notice));
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_wincode", 4, "DevSetOsdContentInfo Fail!"));
}

void tst_WallCtrlPanel::sortByPosSwitchesCodesOffOnlyWhenShown_data()
{
    QTest::addColumn<bool>("shownOnPanel");
    QTest::addColumn<bool>("codesAfter");
    // Codes switched on elsewhere, the panel not told: the sort leaves them.
    QTest::newRow("button unchecked") << false << true;
    QTest::newRow("button checked") << true << false;
}

void tst_WallCtrlPanel::sortByPosSwitchesCodesOffOnlyWhenShown()
{
    QFETCH(bool, shownOnPanel);
    QFETCH(bool, codesAfter);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneWndBean oWnd = wall_test::ServiceWnd(2, 1);
    // Window 1 gets number 7 so that the sort has something to change. This and the codes are set
    // before Attach(), so the canvas loads a wall already in that state.
    oWnd.m_nWndNo = 7;
    QCOMPARE(pSvc->VideoWallEditSceneWnd(2, oWnd), 0);
    tagOsdContent oOn = WallWinCode::WndCodeContent(1);
    QCOMPARE(pSvc->DevSetOsdContentInfo(2, oOn), 0);

    Attach(2);
    WallWinCode oWinCode(m_pPanel.get());
    // Loading the state is how the panel learns that the codes are on. Without it the button stays
    // unchecked while the decoder shows them.
    if (shownOnPanel)
        QCOMPARE(oWinCode.LoadWindowCodeState(), 0);
    QCOMPARE(m_pPanel->GetBorderBtn()->isChecked(), shownOnPanel);

    m_pPanel->GetSortByPosBtn()->click();
    // The sort goes by the button and not by the decoder: checked, it switches the codes off;
    // unchecked, they stay on.
    QCOMPARE(ServiceShowsCodes(2), codesAfter);
    QVERIFY(!m_pPanel->GetBorderBtn()->isChecked());
    // The window goes from number 7 back to 1 in both rows, so the sort itself does not depend on
    // the codes.
    QTRY_COMPARE(wall_test::ServiceWnd(2, 1).m_nWndNo, 1);
}

QTEST_MAIN(tst_WallCtrlPanel)
#include "tst_wall_ctrlpanel.moc"
