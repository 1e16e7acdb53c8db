// How the parts a new operator first sees look, after a real login to the
// demo installation in a real X server: the playback page's panel buttons
// and empty panes, the favourites' add button, the wall pages' group
// buttons, the background image tab, the alarm pop-up's bar, the recording
// download window, the message box of a failure, a notice beside the dialog
// that caused it, the encoder dialog opened over the main window and the
// status bar's alarm badge. With WC_SHOT_DIR set each is saved there as
// looks_*.png.
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "app/login/login_dlg.h"

#include "alarm/alarm_viewwidget.h"
#include "devmgr/encode/devencodecfg.h"
#include "favourites/collect_panel.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "playback/multi_downloadchnpanel.h"
#include "playback/multi_downloadwindow.h"
#include "playback/page/playback_form.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "video/video_label.h"
#include "video/video_play.h"
#include "wall/kvm/kvm_walloperateform.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlmap.h"
#include "widgets/time/customdatetimeedit.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

// A button's picture from the screen holds more than its background.
bool ShowsPicture(QAbstractButton* pButton)
{
    const QImage img = pButton->screen()
                           ->grabWindow(0, pButton->mapToGlobal(QPoint(0, 0)).x(),
                                        pButton->mapToGlobal(QPoint(0, 0)).y(), pButton->width(), pButton->height())
                           .toImage();
    // A picture stands out from the button's background (its corner pixel).
    const int nBackground = qGray(img.pixel(0, 0));
    int nMost = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            nMost = qMax(nMost, qAbs(qGray(img.pixel(x, y)) - nBackground));
    return nMost > 60;
}

// Brightness (0 to 255) of the pixel at the middle of a widget on the screen.
int Brightness(QWidget* pWidget, const QPoint& pt)
{
    const QPoint ptGlobal = pWidget->mapToGlobal(pt);
    const QImage img = pWidget->screen()->grabWindow(0, ptGlobal.x(), ptGlobal.y(), 1, 1).toImage();
    return qGray(img.pixel(0, 0));
}

} // namespace

class tst_LooksShots : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playbackPage();
    void wallGroupButtons();
    void backgroundImageTab();
    void alarmPopupBar();
    void downloadWindow();
    void failureMessageBox();
    void noticeBesideDialog();
    void encoderDialogCentred();
    void statusBadge();

private:
    Frame* MainWindow();
    // A grab of the whole screen, saved as strName when asked.
    void ScreenShot(const QString& strName);
};

void tst_LooksShots::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    app_test::StandClocksAtAfternoon();
}

void tst_LooksShots::cleanupTestCase()
{
    if (m_pDlg)
        m_pDlg->Logout(true);
    app_test::RunClocksFree();
    CServiceManager::GetInstance()->CleanupService();
}

Frame* tst_LooksShots::MainWindow()
{
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    if (pFrame && pFrame->size() != QSize(1280, 960)) {
        pFrame->move(0, 0);
        pFrame->resize(1280, 960);
        // The window system confirms the size (a loaded manager does so
        // late; a dialog opened before centres on the old frame).
        if (!QTest::qWaitFor(
                [pFrame] {
                    return pFrame->windowHandle() && pFrame->windowHandle()->geometry().size() == QSize(1280, 960);
                },
                10000))
            return nullptr;
        QTest::qWait(100); // the layout settles; no signal says so
    }
    return pFrame;
}

void tst_LooksShots::ScreenShot(const QString& strName)
{
    if (m_strShots.isEmpty())
        return;
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(m_strShots).filePath(strName)));
}

void tst_LooksShots::playbackPage()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    // A pane with a channel but nothing recorded on its day says so.
    VideoPlay* pPane = pPage->Pane(1);
    QVERIFY(pPane);
    emit pPane->finished_search(MakeChnId(1, 101), 0, QDate(2026, 3, 10), SrcRecordMap());
    pPane->ResetPanel();
    QCOMPARE(pPane->GetMessageLabel()->text(), QStringLiteral("No Video"));
    Shot(pFrame, QStringLiteral("looks_playback_page.png"), 300);

    // The channel, favourites and view buttons show their pictures.
    for (const char* pszName : {"btnChannel", "btnCollect", "btnView"}) {
        auto* pButton = pPage->findChild<QPushButton*>(QLatin1String(pszName));
        QVERIFY2(pButton && pButton->isVisible(), pszName);
        QTRY_VERIFY2(ShowsPicture(pButton), pszName);
    }
    // An empty pane is dark like the theme, its message light on it.
    VideoPlay* pEmpty = pPage->Pane(3);
    QVERIFY(Brightness(pEmpty, QPoint(pEmpty->width() / 2, pEmpty->height() / 3)) < 60);
    QVERIFY(Brightness(pPane, QPoint(pPane->width() / 2, pPane->height() / 4)) < 60);

    // The favourites panel's add button.
    pPage->findChild<QPushButton*>(QStringLiteral("btnCollect"))->click();
    auto* pAdd = pPage->findChild<QPushButton*>(QStringLiteral("AddChannel"));
    QVERIFY(pAdd);
    QTRY_VERIFY(pAdd->isVisible());
    QVERIFY(ShowsPicture(pAdd));
    Shot(pFrame, QStringLiteral("looks_playback_favourites.png"));
    pPage->findChild<QPushButton*>(QStringLiteral("btnChannel"))->click();
}

void tst_LooksShots::wallGroupButtons()
{
    QVERIFY(MainWindow());
    // Both sides of the KVM wall page: the camera panel's and the operator
    // group's "Group Management" buttons.
    Frame* pFrame = MainWindow();
    auto* pPage = app_test::OpenFromHome<KVM_WallOperateForm>(pFrame, PAGE_BTN_KVM, TAB_PAGE_KVM_WALL);
    QVERIFY(pPage);
    KVM_WallOperateForm& oPage = *pPage;
    auto* pChnPanel = oPage.findChild<WallChnPanel*>();
    QVERIFY(pChnPanel);
    QWidget* pStack = pChnPanel->parentWidget();
    if (auto* pStacked = qobject_cast<QStackedWidget*>(pStack))
        pStacked->setCurrentWidget(pChnPanel);
    pChnPanel->ShowGroupManage();
    Shot(pFrame, QStringLiteral("looks_kvm_page.png"), 200);
    const QList<QPushButton*> lstGroup = oPage.findChildren<QPushButton*>(QStringLiteral("btnGroupManage"));
    QCOMPARE(lstGroup.size(), 2);
    for (QPushButton* pButton : lstGroup) {
        QVERIFY(pButton->isVisible());
        QTRY_VERIFY(ShowsPicture(pButton));
    }
}

void tst_LooksShots::backgroundImageTab()
{
    // On the control panel's dark, as under a wall.
    QWidget oPanel;
    oPanel.setObjectName(QStringLiteral("shotPanel"));
    oPanel.setStyleSheet(QStringLiteral("QWidget#shotPanel { background: #1B1E24; }"));
    auto* pLayout = new QVBoxLayout(&oPanel);
    auto* pTab = new WallCtrlMap(&oPanel);
    WallCtrlMap& oTab = *pTab;
    pLayout->addWidget(pTab);
    oPanel.resize(600, 260);
    oPanel.move(40, 40);
    oPanel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPanel));
    Shot(&oPanel, QStringLiteral("looks_background_tab.png"), 100);
    QTRY_VERIFY(ShowsPicture(oTab.AddButton()));
}

void tst_LooksShots::alarmPopupBar()
{
    QVERIFY(MainWindow());
    AlarmViewWidget oView(6, nullptr);
    oView.resize(1160, 680);
    oView.move(40, 40);
    oView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oView));
    Shot(&oView, QStringLiteral("looks_alarm_popup.png"), 200);
    for (const char* pszName : {"btnLayout", "btnGotoMap", "btnFullScreen", "btnGotoRecord"}) {
        auto* pButton = oView.findChild<QPushButton*>(QLatin1String(pszName));
        QVERIFY2(pButton && pButton->isVisible(), pszName);
        // A busy machine may draw the bar late, and the program's own alarm
        // view (an alarm of an earlier case) or a notice may pop up over it:
        // the view under test is raised again before each look.
        QTRY_VERIFY2_WITH_TIMEOUT((oView.raise(), ShowsPicture(pButton)), pszName, 15000);
    }
}

void tst_LooksShots::downloadWindow()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    MultiDownloadWindow* pWnd = pFrame->GetStatus()->MultiDownloadWin();
    QVERIFY(pWnd);
    const QDate oDay(2026, 3, 10);
    pWnd->StartEdit()->setDateTime(QDateTime(oDay, QTime(0, 0)));
    pWnd->EndEdit()->setDateTime(QDateTime(oDay.addDays(1), QTime(0, 0)));
    pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    pWnd->GroupPanel()->SetCheckedIds({MakeChnId(1, 101), MakeChnId(1, 102)}, 3);
    pWnd->OnChnSelChanged();
    pWnd->SearchButton()->click();
    QVERIFY(QTest::qWaitFor([pWnd] { return !pWnd->IsTaskRunning(); }, 20000));
    QVERIFY(!pWnd->FoundRecords().empty());
    Shot(pWnd, QStringLiteral("looks_download_by_file.png"), 200);
    pWnd->Tabs()->setCurrentIndex(0);
    Shot(pWnd, QStringLiteral("looks_download_by_time.png"), 200);
    // The tab that is not current reads light on dark.
    QTabBar* pBar = pWnd->Tabs()->tabBar();
    const QRect rcOther = pBar->tabRect(1);
    QTRY_VERIFY(Brightness(pBar, QPoint(rcOther.left() + 14, rcOther.bottom() - 4)) < 100);
    // The calendar of the start time, as it drops down.
    QCalendarWidget oCalendar;
    oCalendar.setSelectedDate(oDay);
    oCalendar.move(60, 60);
    oCalendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oCalendar));
    Shot(&oCalendar, QStringLiteral("looks_calendar.png"));
    QVERIFY(Brightness(&oCalendar, QPoint(oCalendar.width() / 2, oCalendar.height() * 2 / 3)) < 100);
    pWnd->hide();
}

void tst_LooksShots::failureMessageBox()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    bool bSeen = false;
    QTimer::singleShot(300, [&] {
        auto* pBox = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        if (!pBox)
            return;
        bSeen = true;
        ScreenShot(QStringLiteral("looks_message_box_failure.png"));
        QVERIFY(!pBox->CanMaximize());
        QWidget* pMax = pBox->findChild<QWidget*>(QStringLiteral("FrameMaxRestore"));
        QVERIFY(pMax && !pMax->isVisible());
        pBox->accept();
    });
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, QStringLiteral("The camera does not exist."));
    QVERIFY(bSeen);
}

void tst_LooksShots::noticeBesideDialog()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    MultiDownloadWindow* pWnd = pFrame->GetStatus()->MultiDownloadWin();
    pWnd->show();
    pWnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pWnd));
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QStringLiteral("Please select video channels.")));
    PopInfo* pInfo = PopInfo::GetInstance();
    QVERIFY(pInfo->isVisible());
    ScreenShot(QStringLiteral("looks_notice_beside_dialog.png"));
    // At the corner of the dialog that caused it: beside it, below it or inside.
    const QRect rcNear = pWnd->frameGeometry().adjusted(0, 0, pInfo->width(), pInfo->height());
    QVERIFY(rcNear.contains(pInfo->frameGeometry()));
    pInfo->hide();
    pWnd->hide();
}

void tst_LooksShots::encoderDialogCentred()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pFrame));
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChnId(1, 202), oChn), 0);
    // As a page opens it: with the page as its parent.
    CDevEncodeCfg oDlg(pFrame->GetStatus());
    oDlg.SetWallChannel(oChn);
    bool bSeen = false;
    QRect rcDialog;
    int nSaveHeight = 0;
    int nSaveHint = 0;
    // Read once the dialog is active, so managed and framed where a window
    // manager runs, as the operator sees it (a loaded manager does so late);
    // given up on after 10 s.
    QTimer oPoll;
    QElapsedTimer oWaited;
    oWaited.start();
    oPoll.setInterval(20);
    QObject::connect(&oPoll, &QTimer::timeout, [&] {
        if (!oDlg.isActiveWindow() && oWaited.elapsed() < 10000)
            return;
        oPoll.stop();
        if (!oDlg.isActiveWindow()) {
            oDlg.reject();
            return;
        }
        bSeen = true;
        ScreenShot(QStringLiteral("looks_encoder_dialog.png"));
        rcDialog = oDlg.frameGeometry();
        if (QPushButton* pSave = oDlg.findChild<QPushButton*>(QStringLiteral("oEncodeCfgBtn"))) {
            nSaveHeight = pSave->height();
            nSaveHint = pSave->sizeHint().height();
        }
        oDlg.reject();
    });
    oPoll.start();
    oDlg.exec();
    QVERIFY2(bSeen, "the dialog was not active within 10 s");
    // Centred on the main window, all of it on the screen.
    const QPoint ptMain = pFrame->frameGeometry().center();
    QVERIFY2(qAbs(rcDialog.center().x() - ptMain.x()) <= 10 && qAbs(rcDialog.center().y() - ptMain.y()) <= 10,
             qPrintable(QStringLiteral("%1,%2").arg(rcDialog.center().x()).arg(rcDialog.center().y())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(rcDialog));
    // The save button is tall enough for its text.
    QVERIFY(nSaveHeight >= nSaveHint);
}

void tst_LooksShots::statusBadge()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    FrameStatueAlarm oAlarm;
    oAlarm.nLevel = 1;
    oAlarm.nCount = 12;
    oAlarm.strTime = QStringLiteral("2026-03-10 14:55:02");
    oAlarm.strSource = QStringLiteral("A Entrance");
    pFrame->GetStatus()->ShowAlarm(oAlarm);
    Shot(pFrame, QStringLiteral("looks_status_badge.png"), 200);
    QLabel* pLevel = pFrame->GetStatus()->findChild<QLabel*>(QStringLiteral("lblevel"));
    QVERIFY(pLevel);
    QTRY_VERIFY(pLevel->x() > pFrame->GetStatus()->AlarmButton()->x() + 54);
}

QTEST_MAIN(tst_LooksShots)
#include "tst_looks_shots.moc"
