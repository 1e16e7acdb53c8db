// The whole program on the demo installation in a real X server: the admin
// opens the wall page from the home page, adds a background picture to the
// 3 x 3 roaming wall from the control panel's "Background Image" page,
// enables it, and sees it behind the wall's windows; then opens the
// "Recording Download" window from the status bar and downloads two
// channels by time, following the progress notices until both files are
// written (into a temporary folder). With WC_SHOT_DIR set it saves a
// picture at each step.
//
//   WC_SHOT_DIR=/work/shots/h34 xvfb-run -a tst_wall_basemap_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "app/login/login_dlg.h"

#include "playback/multi_downloadchnpanel.h"
#include "playback/multi_downloadwindow.h"
#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "wall/canvas/wall_basemappane.h"
#include "wall/canvas/wall_mapinfo.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlmap.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/inputs/customedit.h"
#include "widgets/tables/customtablewdt.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <set>

namespace {

const qint64 kLargeWall = 2;    // 3 x 3, roaming
const QDate kToday(2026, 12, 10);

// Download task records as the service reports them (group 14, code 74).
class TaskLog : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        if (e->nType != EVENT_TASK_PROGRESS || e->lParam3 != 1 || !e->lParam2)
            return;
        const CDownloadTaskBean task = *reinterpret_cast<const CDownloadTaskBean*>(e->lParam2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lstTask.push_back(task);
    }
    std::vector<CDownloadTaskBean> Tasks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lstTask;
    }

private:
    std::mutex m_mutex;
    std::vector<CDownloadTaskBean> m_lstTask;
};

// A 1920 x 1080 JPEG picture with a pattern that shows in a screenshot.
QByteArray PictureBytes()
{
    QImage img(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&img);
    QLinearGradient grad(0, 0, 1920, 1080);
    grad.setColorAt(0, QColor(20, 60, 140));
    grad.setColorAt(1, QColor(220, 140, 30));
    painter.fillRect(img.rect(), grad);
    painter.setPen(QPen(Qt::white, 12));
    painter.drawEllipse(QRect(660, 240, 600, 600));
    painter.end();
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return data;
}

} // namespace

class tst_WallBaseMapE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictureShownBehindWindows();
    void twoChannelDownloadByTime();

private:

    Frame* m_pFrame = nullptr;
};

void tst_WallBaseMapE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
    QVERIFY(StartProgram(m_oDir.filePath(QStringLiteral("data"))));
    // Downloads go to the test's own folder.
    CRecordCfgParam cfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, cfg), 0);
    cfg.strDownloadPath = m_oDir.filePath(QStringLiteral("clips")) + QLatin1Char('/');
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, cfg), 0);
    m_pFrame = app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"))
                   ? m_pDlg->GetFrame()
                   : nullptr;
    QVERIFY(m_pFrame);
}

void tst_WallBaseMapE2e::cleanupTestCase()
{
    WallMapInfo::SetFileChooser({});
    EndProgram();
    svc_test::UseRealClock();
}

void tst_WallBaseMapE2e::pictureShownBehindWindows()
{
    // The wall page from its home tile, on the roaming wall.
    auto* pPage = app_test::OpenFromHome<WallOperateForm>(m_pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    QVERIFY(pPage);
    WallAddWallBtn* pWallBtn = pPage->GetWallBtn(kLargeWall);
    QVERIFY(pWallBtn);
    emit pWallBtn->sig_SelWall(pWallBtn->GetWallInfo());
    QTRY_COMPARE(pPage->GetCurWallId(), kLargeWall);
    WallScene* pCanvas =
        pPage->findChild<WallArea*>(QStringLiteral("oWallArea"))->FindVideoWall(kLargeWall)->GetWallScene();
    QVERIFY(!pCanvas->GetScreenList().isEmpty());

    // The "Background Image" page of the control panel.
    auto* pPanel = pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
    const QList<QPushButton*> lstPageBtn = pPanel->findChildren<QPushButton*>(QStringLiteral("btnWindowPanel"));
    QCOMPARE(lstPageBtn.size(), 3);
    QVERIFY(lstPageBtn[2]->isVisible());
    lstPageBtn[2]->click();
    QCOMPARE(pCanvas->GetShowType(), 2);
    auto* pList = qobject_cast<WallCtrlMap*>(pPanel->GetPage(2));
    QVERIFY(pList && pList->isVisible());

    // Add: the editor takes the chosen file and stores it.
    const QString strFile = m_oDir.filePath(QStringLiteral("hall.jpg"));
    {
        QFile file(strFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PictureBytes());
    }
    const QStringList lstBefore = QDir(m_oDir.path()).entryList(QDir::Files);
    WallMapInfo::SetFileChooser([strFile](QWidget*, const QString&, const QString&) { return QStringList{strFile}; });
    ModalAnswer oAnswer("WallMapInfo", [this](QDialog* pDlg) {
        auto* pEditor = static_cast<WallMapInfo*>(pDlg);
        pEditor->NameEdit()->setText(QStringLiteral("Hall"));
        pEditor->BrowseButton()->click();
        Shot(pEditor, QStringLiteral("01_picture_editor.png"));
        pEditor->OkButton()->click();
    });
    pList->AddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    // Nothing was written beside the operator's picture.
    QCOMPARE(QDir(m_oDir.path()).entryList(QDir::Files), lstBefore);
    QTRY_COMPARE_WITH_TIMEOUT(pList->Table()->rowCount(), 1, 5000);
    QCOMPARE(pList->Table()->item(0, 0)->text(), QStringLiteral("Hall"));

    // Enable it: the canvas shows it once the service's notice came.
    pList->RowButton(0, 0)->click();
    WallBaseMapPane* pPane = pCanvas->GetBaseMapPane();
    QTRY_VERIFY_WITH_TIMEOUT(pPane->isVisible(), 5000);
    QTRY_COMPARE(pList->RowButton(0, 0)->toolTip(), QStringLiteral("Disable"));
    Shot(m_pFrame, QStringLiteral("02_picture_list.png"));

    // Back to the windows: the picture stays, behind them.
    lstPageBtn[0]->click();
    QCOMPARE(pCanvas->GetShowType(), 0);
    QVERIFY(pPane->isVisible());
    QCOMPARE(pPane->geometry(), QRect(0, 0, pCanvas->GetDrawWidth(), pCanvas->GetDrawHeight()));
    const QObjectList children = pCanvas->children();
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        QVERIFY(pScreen->isVisible());
        QVERIFY(children.indexOf(pPane) < children.indexOf(pScreen));
    }
    QCOMPARE(pPane->ShownPixmap().size(), pPane->size());
    Shot(m_pFrame, QStringLiteral("03_picture_behind_windows.png"));
}

void tst_WallBaseMapE2e::twoChannelDownloadByTime()
{
    TaskLog oLog;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->AttachServiceEvent(&oLog, EVENT_GROUP_TASK), 0);

    // The status bar's button shows the window.
    FrameStatue* pStatus = m_pFrame->GetStatus();
    QVERIFY(pStatus->MultiDownloadButton()->isVisible());
    pStatus->MultiDownloadButton()->click();
    MultiDownloadWindow* pWin = pStatus->MultiDownloadWin();
    QTRY_VERIFY(pWin->isVisible());

    // Two cameras, the week before the day the clock says.
    const QList<CHN_ID> lstChn = {MakeChnId(1, 101), MakeChnId(2, 101)};
    pWin->StartEdit()->setDateTime(QDateTime(kToday.addDays(-7), QTime(0, 0)));
    pWin->EndEdit()->setDateTime(QDateTime(kToday, QTime(0, 0)));
    TreeModel* pModel = pWin->GroupPanel()->GetModel();
    QVERIFY(pModel);
    for (CHN_ID lChn : lstChn)
        QTRY_VERIFY_WITH_TIMEOUT(pModel->FindItem(QVariant(qint64(lChn)), TREE_NODE_CAMERA), 10000);
    pWin->GroupPanel()->SetCheckedIds(lstChn, 3);
    pWin->OnChnSelChanged();
    QCOMPARE(pWin->SelectedChannels(), lstChn);
    pWin->SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!pWin->IsTaskRunning(), 20000);
    QCOMPARE(int(pWin->FoundRecords().size()), 2);
    QVERIFY(pWin->FileTable()->rowCount() > 2);
    Shot(pWin, QStringLiteral("04_download_results.png"));

    test_notices::Notices oNotices;
    pWin->Tabs()->setCurrentIndex(0);
    Shot(pWin, QStringLiteral("05_download_by_time.png"));
    pWin->DownloadButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: 2 succeeded, 0 failed.")});
    QTRY_VERIFY(!pWin->isVisible());

    // Progress: each task goes waiting, downloading with progress, finished.
    auto fnFinished = [&oLog] {
        std::set<qint64> done;
        for (const CDownloadTaskBean& t : oLog.Tasks()) {
            if (t.nState == DOWNLOAD_STATE_FINISHED)
                done.insert(t.nTaskId);
        }
        return int(done.size());
    };
    QTRY_COMPARE_WITH_TIMEOUT(fnFinished(), 2, 30000);
    pSvc->DetachServiceEvent(&oLog, EVENT_GROUP_TASK);
    std::set<qint64> lstChnSeen;
    std::set<int> lstProgress;
    QStringList lstFiles;
    for (const CDownloadTaskBean& t : oLog.Tasks()) {
        lstChnSeen.insert(t.lChnId);
        if (t.nState == DOWNLOAD_STATE_RUNNING)
            lstProgress.insert(t.nProgress);
        if (t.nState == DOWNLOAD_STATE_FINISHED)
            lstFiles << QString::fromStdString(t.strFileName);
    }
    QCOMPARE(lstChnSeen, (std::set<qint64>{lstChn[0], lstChn[1]}));
    QVERIFY(lstProgress.size() >= 2);
    const QDir oClips(m_oDir.filePath(QStringLiteral("clips")));
    for (const QString& strName : lstFiles)
        QVERIFY2(QFileInfo(oClips.filePath(strName)).size() > 0, qPrintable(strName));
    QCOMPARE(oClips.entryList(QDir::Files).size(), 2);

    // Shown again: the same rows, unchecked; the disk space read again.
    pStatus->MultiDownloadButton()->click();
    QTRY_VERIFY(pWin->isVisible());
    QVERIFY(pWin->FileTable()->rowCount() > 2);
    Shot(m_pFrame, QStringLiteral("06_main_window_status_bar.png"));
    pStatus->MultiDownloadButton()->click();
    QTRY_VERIFY(!pWin->isVisible());
}

QTEST_MAIN(tst_WallBaseMapE2e)
#include "tst_wall_basemap_e2e_xvfb.moc"
