// The realtime face monitoring tab of the running program on the demo
// installation, in a real X server (xvfb-run): the administrator plays
// A Entrance and Lobby PTZ in four panes, watches matches, strangers and
// snapshots arrive from the result generator, opens both dialogs, adds a
// stranger to "Visitors", filters by the playing cameras and goes full
// screen and back; the operator gets no such tab, and a role with 22 but
// without 20 sees no add button. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/faceliveui xvfb-run -a build/tests/bin/tests_face tst_face_live_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/common/face_addtolibdialog.h"
#include "face/common/face_addtolibsnapinfo.h"
#include "face/common/face_configsellib.h"
#include "face/lib/face_libform.h"
#include "face/live/face_livealarmmodel.h"
#include "face/live/face_livechnpanel.h"
#include "face/live/face_liverecorddetail.h"
#include "face/live/face_livesnapdetail.h"
#include "face/live/face_liveform.h"
#include "face/live/face_picshow.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/labels/customlabel.h"
#include "widgets/pictures/picture_enlarge.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/wm_pause.h"
#include "tests/stays_still.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

namespace {

const CHN_ID kAEntrance = MakeChnId(1, 101);
const CHN_ID kLobbyPtz = MakeChnId(1, 201);
const qint64 kVisitors = 2147483702;

// Whether the screen shows a picture over the widget: an empty pane, or a
// surface painted black, is a single colour.
bool ShowsPicture(QWidget* pWidget)
{
    const QPoint origin = pWidget->mapToGlobal(QPoint(0, 0));
    const QImage grab =
        pWidget->screen()->grabWindow(0, origin.x(), origin.y(), pWidget->width(), pWidget->height()).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < grab.height(); y += 5)
        for (int x = 0; x < grab.width(); x += 5)
            colours.insert(grab.pixel(x, y));
    return colours.size() >= 8;
}

} // namespace

class tst_FaceLiveE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void adminOpensRealtimeTab();
    void resultsArrive();
    void stripHoldsStillUnderThePointer();
    void matchDetailsStepAndWrap();
    void strangerDetailsAndTile();
    void strangerAddedToVisitors();
    void currentCamerasAfterStoppingOne();
    void fullScreenAndBack();
    void backFromFullScreenWhileTheWindowManagerLags();
    void tabLeftWhileTheWindowManagerLags();
    void roleWithout20HasNoAddButton();
    void operatorHasNoRealtimeTab();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    FaceForm* Page() const;
    // Full screen again from the page, with its first pane playing: true
    // once the form covers the screen.
    bool EnterFullScreenAgain();
    FaceLiveForm* Live() const { return Page() ? Page()->LiveForm() : nullptr; }
};

void tst_FaceLiveE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_FaceLiveE2e::cleanupTestCase()
{
    EndProgram();
}

Frame* tst_FaceLiveE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

FaceForm* tst_FaceLiveE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<FaceForm*>(pFrame->GetPage(TAB_PAGE_FACE)) : nullptr;
}

void tst_FaceLiveE2e::adminOpensRealtimeTab()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->tabText(2), QStringLiteral("Realtime Monitoring"));
    pTabs->setCurrentIndex(2);
    QTRY_VERIFY(Live()->isVisible());
    // The channel panel lists the face cameras only.
    QTRY_VERIFY(Live()->ChnPanel()->findChild<QAbstractItemView*>()->model()->rowCount() > 0);
    // Wide enough for the keyword box's text and a camera's name (not "A …").
    QVERIFY2(Live()->LeftFrame()->width() >= 200, qPrintable(QString::number(Live()->LeftFrame()->width())));
    QLineEdit* pKeyword = Live()->ChnPanel()->findChild<QLineEdit*>();
    QVERIFY(pKeyword);
    QVERIFY2(pKeyword->width() >= pKeyword->fontMetrics().horizontalAdvance(pKeyword->text()) + 24,
             qPrintable(QString::number(pKeyword->width())));
    QAbstractItemView* pTree = Live()->ChnPanel()->findChild<QAbstractItemView*>();
    QVERIFY2(pTree->viewport()->width() >= pTree->fontMetrics().horizontalAdvance(QStringLiteral("A Entrance")) + 80,
             qPrintable(QString::number(pTree->viewport()->width())));
    // "4-Window", then A Entrance and Lobby PTZ as a double click plays them.
    Live()->findChild<QPushButton*>(QStringLiteral("Screen4_1"))->click();
    QTRY_COMPARE(Live()->Video()->GetPaneCount(), 4);
    Live()->Video()->SetSelPane(0);
    emit Live()->ChnPanel()->play_stream(kAEntrance, 0);
    Live()->Video()->SetSelPane(1);
    emit Live()->ChnPanel()->play_stream(kLobbyPtz, 0);
    QTRY_VERIFY_WITH_TIMEOUT(Live()->SubscribedChannels().contains(kAEntrance)
                                 && Live()->SubscribedChannels().contains(kLobbyPtz), 10000);
}

void tst_FaceLiveE2e::resultsArrive()
{
    FaceLiveForm* pLive = Live();
    QTRY_VERIFY_WITH_TIMEOUT(pLive->AllMatch().size() >= 3, 40000);
    QTRY_VERIFY_WITH_TIMEOUT(pLive->AllNoMatch().size() >= 2, 40000);
    QTRY_VERIFY_WITH_TIMEOUT(pLive->SnapList()->count() >= 2, 40000);
    QAbstractItemModel* pModel = pLive->MatchTable()->model();
    QVERIFY(!pModel->index(0, 1).data().toString().isEmpty());
    QVERIFY(!pModel->index(0, 2).data().toString().isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{2,3}%$")).match(pModel->index(0, 3).data().toString()).hasMatch());
    for (const CFaceRecordLogInfo& r : pLive->AllNoMatch())
        QCOMPARE(r.lChannelId, kLobbyPtz);
    // The comparison area shows the newest match beside its library photo.
    QTRY_VERIFY(pLive->CompareFrame()->isVisible());
    QVERIFY(pLive->PicShow()->SimilarLabel()->isVisible());
    Shot(QStringLiteral("live_1_page.png"), 500);
}

// While the pointer rests on the snapshot strip its tiles stay where they
// are (a click lands on the tile aimed at); once it leaves, what arrived
// meanwhile comes in at the top.
void tst_FaceLiveE2e::stripHoldsStillUnderThePointer()
{
    QListWidget* pStrip = Live()->SnapList();
    QVERIFY(pStrip->count() >= 2);
    pStrip->window()->raise();
    pStrip->window()->activateWindow();
    const QPoint over = pStrip->viewport()->mapToGlobal(pStrip->viewport()->rect().center());
    QCursor::setPos(over);
    QTRY_COMPARE(QCursor::pos(), over);
    const qint64 first = pStrip->item(0)->data(Qt::UserRole).toLongLong();
    const int count = pStrip->count();
    const int before = Live()->AllMatch().size() + Live()->AllNoMatch().size();
    // New results arrive; the strip does not move.
    QTRY_VERIFY_WITH_TIMEOUT(Live()->AllMatch().size() + Live()->AllNoMatch().size() >= before + 2, 40000);
    test_wait::StaysStill(300);
    QCOMPARE(pStrip->item(0)->data(Qt::UserRole).toLongLong(), first);
    QCOMPARE(pStrip->count(), count);
    // The pointer leaves: the newest snapshot is at the top.
    QCursor::setPos(pStrip->window()->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY_WITH_TIMEOUT(pStrip->item(0)->data(Qt::UserRole).toLongLong() != first, 5000);
}

void tst_FaceLiveE2e::matchDetailsStepAndWrap()
{
    FaceLiveForm* pLive = Live();
    pLive->RefreshCheck()->setChecked(false);
    pLive->MatchTable()->selectRow(0);
    const QList<CFaceRecordLogInfo> shown = pLive->ShownMatch();
    QVector<qint64> seen;
    ModalAnswer answer("FaceLiveRecordDetail", [&](QDialog* pDlg) {
        auto* pDetail = static_cast<FaceLiveRecordDetail*>(pDlg);
        Shot(pDlg, QStringLiteral("live_2_match_details.png"), 300);
        seen << pDetail->AlarmId();
        // The scene is prepared on a worker: its button shows when it is there.
        QTRY_VERIFY_WITH_TIMEOUT(!pDetail->ShowOrgPicButton()->isHidden(), 10000);
        QVERIFY(!pDetail->Field("oName")->text().isEmpty());
        pDetail->NextButton()->click();     // newest -> wraps to the oldest
        seen << pDetail->AlarmId();
        pDetail->PreButton()->click();      // back to the newest
        seen << pDetail->AlarmId();
        pDetail->ShowOrgPicButton()->click();
        Shot(pDetail->FullScreen(), QStringLiteral("live_3_original_snapshot.png"), 300);
        QTest::keyClick(pDetail->FullScreen(), Qt::Key_Escape);
        pDlg->reject();
    });
    pLive->findChild<QPushButton*>(QStringLiteral("ShowDetail"))->click();
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0), shown.first().lId);
    QCOMPARE(seen.at(1), shown.last().lId);
    QCOMPARE(seen.at(2), shown.first().lId);
    pLive->RefreshCheck()->setChecked(true);
}

void tst_FaceLiveE2e::strangerDetailsAndTile()
{
    FaceLiveForm* pLive = Live();
    pLive->NoMatchTab()->click();
    QTRY_VERIFY(pLive->NoMatchTable()->isVisible());
    pLive->NoMatchTable()->selectRow(0);
    QTRY_VERIFY(pLive->CompareFrame()->isVisible());
    Shot(QStringLiteral("live_4_not_match.png"));
    ModalAnswer snap("FaceLiveSnapDetail", [&](QDialog* pDlg) {
        auto* pDetail = static_cast<FaceLiveSnapDetail*>(pDlg);
        Shot(pDlg, QStringLiteral("live_5_snapshot_details.png"), 300);
        // The picture is prepared on a worker: slow under the sanitizers.
        QTRY_VERIFY_WITH_TIMEOUT(pDetail->Picture()->IsEnlargeEnabled(), 10000);
        QCOMPARE(pDetail->FaceLabel()->ShowType(), 4);
        QVERIFY(!pDetail->IsSnapped());
        pDlg->reject();
    });
    pLive->findChild<QPushButton*>(QStringLiteral("ShowDetail"))->click();
    QCOMPARE(snap.Shown(), 1);

    // A strip tile opens the same dialog with the tile's record.
    QListWidget* pList = pLive->SnapList();
    const qint64 lTileId = pList->item(0)->data(Qt::UserRole).toLongLong();
    qint64 lShown = 0;
    ModalAnswer tile("FaceLiveSnapDetail", [&](QDialog* pDlg) {
        lShown = static_cast<FaceLiveSnapDetail*>(pDlg)->AlarmId();
        QVERIFY(static_cast<FaceLiveSnapDetail*>(pDlg)->IsSnapped());
        pDlg->reject();
    });
    const QRect rc = pList->visualItemRect(pList->item(0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center() + QPoint(0, rc.height() / 2 - 5));
    QTRY_COMPARE(tile.Shown(), 1);
    QCOMPARE(lShown, lTileId);
}

void tst_FaceLiveE2e::strangerAddedToVisitors()
{
    FaceLiveForm* pLive = Live();
    CFaceRecordLogInfo stranger;
    pLive->PicShow()->GetRecord(stranger);
    QCOMPARE(stranger.nRecordType, int(CFaceRecordLogInfo::kNoMatch));
    ModalAnswer add("FaceAddToLibDialog", [&](QDialog* pDlg) {
        auto* pAdd = static_cast<FaceAddToLibDialog*>(pDlg);
        pAdd->SnapInfo()->NameEdit()->setText(QStringLiteral("Lobby Stranger"));
        pAdd->SnapInfo()->IdNoEdit()->setText(QStringLiteral("V-20261219"));
        pAdd->SnapInfo()->BirthEdit()->setDate(QDate(1988, 6, 1));
        Shot(pDlg, QStringLiteral("live_6_add_step1.png"), 300);
        pAdd->NextButton()->click();
        pAdd->SelLib()->SetCheckedLib(kVisitors, true);
        Shot(pDlg, QStringLiteral("live_7_add_step2.png"), 300);
        pAdd->OkButton()->click();
    });
    // The hover strip's button of the comparison area's face.
    CustomLabel* pFace = pLive->PicShow()->SnapLabel();
    QCOMPARE(pFace->ShowType(), 5);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pFace, &enter);
    QTRY_VERIFY(pFace->AddFaceStrip()->isVisible());
    QTRY_VERIFY(!pLive->PicShow()->IsDecoding());
    const QByteArray handed = pFace->PicFile().baData;
    pFace->AddFaceButton()->click();
    QCOMPARE(add.Shown(), 1);
    QVERIFY(!handed.isEmpty());
    CAlarmQueryCond cond;
    cond.nCount = 1000;
    int nTotal = 0;
    std::list<CFaceInfo> lstVisitors;
    QCOMPARE(CServiceManager::GetInstance()->FaceQueryLib(kVisitors, cond, nTotal, lstVisitors), 0);
    bool bStored = false;
    for (const CFaceInfo& f : lstVisitors)
        bStored = bStored || f.m_strName == "Lobby Stranger";
    QVERIFY(bStored);

    // The library tab counts the new visitor (members are listed by id,
    // sixteen a page: the newest is on the last page).
    Page()->TabWidget()->setCurrentIndex(0);
    FaceLibForm* pLib = Page()->LibForm();
    pLib->OnQueryLib(kVisitors);
    QTRY_COMPARE_WITH_TIMEOUT(pLib->TotalNum(), nTotal, 5000);
    QCOMPARE(nTotal, 21);
    Shot(QStringLiteral("live_8_visitors.png"));
    Page()->TabWidget()->setCurrentIndex(2);
    QTRY_VERIFY(pLive->isVisible());
}

void tst_FaceLiveE2e::currentCamerasAfterStoppingOne()
{
    FaceLiveForm* pLive = Live();
    pLive->MatchTab()->click();
    pLive->Video()->ClosePane(1);
    QTRY_COMPARE(pLive->SubscribedChannels(), QList<qint64>{kAEntrance});
    pLive->FilterCombo()->setCurrentIndex(1);
    QVERIFY(!pLive->ShownMatch().isEmpty());
    for (const CFaceRecordLogInfo& r : pLive->ShownMatch())
        QCOMPARE(r.lChannelId, kAEntrance);
    QVERIFY(pLive->ShownNoMatch().isEmpty());
    QVERIFY(!pLive->AllNoMatch().isEmpty());
    Shot(QStringLiteral("live_9_current_cameras.png"));
    pLive->FilterCombo()->setCurrentIndex(0);
    QVERIFY(!pLive->ShownNoMatch().isEmpty());
}

void tst_FaceLiveE2e::fullScreenAndBack()
{
    FaceLiveForm* pLive = Live();
    QWidget* pParent = pLive->parentWidget();
    QList<bool> relayed;
    auto conn = connect(Page(), &PageForm::sig_full_screen, this,
                        [&](TAB_PAGE_E ePage, bool bFull) { relayed << (ePage == TAB_PAGE_FACE && bFull); });
    // A Entrance still plays in the first pane; its window handle, and with
    // it the surface the player draws into, survives both moves.
    VideoPlay* pPane = pLive->Video()->GetPane(0);
    QCOMPARE(pPane->GetPlayStatus().lChnId, kAEntrance);
    const N_HWND hWnd = pPane->GetHwnd();
    QTRY_VERIFY(ShowsPicture(pPane->GetVideoArea()));
    pLive->OnFullScreen();
    QTRY_VERIFY(pLive->isFullScreen());
    QVERIFY(pLive->isWindow());
    QVERIFY(pLive->LeftFrame()->isHidden());
    QTRY_COMPARE(relayed, QList<bool>{true});
    QTRY_VERIFY(ShowsPicture(pPane->GetVideoArea()));
    QCOMPARE(pPane->GetHwnd(), hWnd);
    Shot(pLive, QStringLiteral("live_10_full_screen.png"));
    QTest::keyRelease(pLive, Qt::Key_Escape);
    QVERIFY(!pLive->IsFullScreen());
    QTRY_VERIFY(!pLive->isWindow());
    QCOMPARE(pLive->parentWidget(), pParent);
    QTRY_VERIFY(pLive->isVisible());
    QVERIFY(!pLive->LeftFrame()->isHidden());
    QCOMPARE(relayed, (QList<bool>{true, false}));
    // The picture shows again once the returned windows are exposed.
    QCOMPARE(pPane->GetHwnd(), hWnd);
    QCOMPARE(reinterpret_cast<N_HWND>(pPane->GetVideoArea()->internalWinId()), hWnd);
    QVERIFY(svc_test::HasSurface(hWnd));
    QTRY_VERIFY(ShowsPicture(pPane->GetVideoArea()));
    // Esc while not full screen does nothing.
    QTest::keyRelease(pLive, Qt::Key_Escape);
    QVERIFY(!pLive->isWindow());
    disconnect(conn);
    Shot(QStringLiteral("live_11_back.png"));
}

bool tst_FaceLiveE2e::EnterFullScreenAgain()
{
    FaceLiveForm* pLive = Live();
    QWidget* pParent = pLive->parentWidget();
    if (!QTest::qWaitFor([&] { return ShowsPicture(pLive->Video()->GetPane(0)->GetVideoArea()); }))
        return false;
    pLive->OnFullScreen();
    // Over the whole screen (the manager may leave the second entry's
    // window state normal: the window covers the screen all the same).
    return QTest::qWaitFor([&] {
        return pLive->isWindow() && pLive->isVisible() && pLive->geometry() == pParent->screen()->geometry();
    });
}

void tst_FaceLiveE2e::backFromFullScreenWhileTheWindowManagerLags()
{
    const pid_t wm = wm_pause::ManagerPid();
    if (wm <= 0)
        QSKIP("needs a window manager (xvfb_run.sh --wm)");
    FaceLiveForm* pLive = Live();
    QWidget* pParent = pLive->parentWidget();
    VideoPlay* pPane = pLive->Video()->GetPane(0);
    QVERIFY(EnterFullScreenAgain());
    QTRY_VERIFY(ShowsPicture(pPane->GetVideoArea()));
    {
        // The manager handles the full screen window's withdrawal only
        // after the form would be back in its page.
        wm_pause::Stopped stopped(wm);
        QTest::keyRelease(pLive, Qt::Key_Escape);
        QVERIFY(!pLive->IsFullScreen());
        QTest::qWait(300); // the manager stays stopped this long: its lag is what is tested
    }
    QTRY_VERIFY(!pLive->isWindow());
    QCOMPARE(pLive->parentWidget(), pParent);
    QTRY_VERIFY(pLive->isVisible());
    // Neither unmapped nor a top-level of the manager's: the page shows
    // the form and its video where it was.
    QTRY_VERIFY_WITH_TIMEOUT(ShowsPicture(pPane->GetVideoArea()), 10000);
    QCOMPARE(pLive->window(), pParent->window());
}

void tst_FaceLiveE2e::tabLeftWhileTheWindowManagerLags()
{
    const pid_t wm = wm_pause::ManagerPid();
    if (wm <= 0)
        QSKIP("needs a window manager (xvfb_run.sh --wm)");
    FaceLiveForm* pLive = Live();
    QWidget* pParent = pLive->parentWidget();
    QTabWidget* pTabs = Page()->TabWidget();
    QCOMPARE(pTabs->currentWidget(), pLive);
    VideoPlay* pPane = pLive->Video()->GetPane(0);
    QVERIFY(EnterFullScreenAgain());
    {
        // Back to the page, and another tab chosen before the manager let
        // the full screen window go.
        wm_pause::Stopped stopped(wm);
        QTest::keyRelease(pLive, Qt::Key_Escape);
        QVERIFY(!pLive->IsFullScreen());
        pTabs->setCurrentIndex(0);
        QTest::qWait(300); // the manager stays stopped this long: its lag is what is tested
    }
    QTRY_VERIFY_WITH_TIMEOUT(!pLive->isWindow(), 5000);
    QCOMPARE(pLive->parentWidget(), pParent);
    // The chosen tab alone shows; the live form waits behind it.
    QWidget* pFirst = pTabs->widget(0);
    QTRY_VERIFY(pFirst->isVisible());
    test_wait::StaysStill(200);
    QVERIFY(!pLive->isVisible());
    QVERIFY(pFirst->isVisible());
    pTabs->setCurrentIndex(2);
    QTRY_VERIFY(pLive->isVisible());
    QVERIFY(!pLive->isFullScreen());
    QVERIFY(!pFirst->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(ShowsPicture(pPane->GetVideoArea()), 10000);
    QCOMPARE(pLive->window(), pParent->window());
}

void tst_FaceLiveE2e::roleWithout20HasNoAddButton()
{
    FaceLiveForm* pLive = Live();
    QCOMPARE(svc_test::SetRolePermissions(1, {22}), 0);
    CustomLabel* pFace = pLive->PicShow()->SnapLabel();
    pLive->NoMatchTab()->click();
    pLive->NoMatchTable()->selectRow(0);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pFace, &enter);
    QVERIFY(!pFace->AddFaceStrip()->isVisible());
    // The service refuses the add anyway.
    std::list<CFaceInfo> faces(1);
    faces.front().m_strName = "Refused";
    faces.front().m_strIdNo = "R-1";
    std::list<CBatchTaskResult> results;
    QCOMPARE(CServiceManager::GetInstance()->BatchAddFace(1, faces, results), 5070);
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
}

void tst_FaceLiveE2e::operatorHasNoRealtimeTab()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    QVERIFY(app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE));
    for (int i = 0; i < Page()->TabWidget()->count(); ++i)
        QVERIFY(Page()->TabWidget()->tabText(i) != QStringLiteral("Realtime Monitoring"));
    QVERIFY(Live()->isHidden());
    std::list<qint64> lst;
    CServiceManager::GetInstance()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, lst);
    QVERIFY(lst.empty());
}

QTEST_MAIN(tst_FaceLiveE2e)
#include "tst_face_live_e2e_xvfb.moc"
