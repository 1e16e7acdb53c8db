// The playback control bar, the right panel and the lock detail dialog in a
// real X server with the program's style sheet, over the demo site: the bar
// of normal playback with a pane playing at 2x, the bar of smart search, the
// right panel with a camera's recordings of a day (one playing) and with a
// tag search result, and the details of a stored lock. With WC_SHOT_DIR set
// the shots are saved there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_playback_panels_xvfb

#include "panel_test_util.h"

#include "playback/playback_fileview.h"
#include "playback/playback_lockdetail.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"

#include "tests/shot_util.h"

#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "trees/treeviewex.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace panel_test;

class tst_PlaybackPanelsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlBar();
    void smartSearchBar();
    void rightPanelRecordings();
    void rightPanelTags();
    void lockDetail();

private:
    // What the X server shows of the widget, saved under the name when asked.
    QImage Shot(QWidget* pWidget, const QString& strName);
    // Pixels of roughly this colour.
    static int Count(const QImage& oImage, const QColor& clr);

    demo_service::Fixture m_oSvc;
};

void tst_PlaybackPanelsXvfb::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    RegisterRecordPointers();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oSvc.Start(), 0);
    video_test::SvcFixture::SetNow(At(Day(), 23));
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_PlaybackPanelsXvfb::cleanupTestCase()
{
    m_oSvc.Stop();
    svc_test::SetClock(nullptr);
    svc_test::UseRealClock();
}

QImage tst_PlaybackPanelsXvfb::Shot(QWidget* pWidget, const QString& strName)
{
    QApplication::processEvents();
    QTest::qWait(100); // the picture reaches the screen; no signal says so
    const QImage oImage = shot_test::ScreenOf(pWidget);
    if (!shot_test::SaveShotIfAsked(oImage, strName))
        qWarning("cannot save %s", qPrintable(strName));
    return oImage;
}

int tst_PlaybackPanelsXvfb::Count(const QImage& oImage, const QColor& clr)
{
    int n = 0;
    for (int y = 0; y < oImage.height(); ++y) {
        for (int x = 0; x < oImage.width(); ++x) {
            const QColor c = oImage.pixelColor(x, y);
            if (qAbs(c.red() - clr.red()) < 16 && qAbs(c.green() - clr.green()) < 16
                && qAbs(c.blue() - clr.blue()) < 16)
                ++n;
        }
    }
    return n;
}

void tst_PlaybackPanelsXvfb::controlBar()
{
    PlaybackPlayctrl oBar;
    oBar.setWindowTitle(QStringLiteral("Play control bar"));
    oBar.resize(1180, 42);
    oBar.move(10, 10);
    oBar.SetPlaybackType(0);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    oStatus.nSpeed = 4;
    oBar.RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    const QImage oImage = Shot(&oBar, QStringLiteral("playctrl_normal.png"));
    QCOMPARE(oBar.ui->label_speed->text(), QStringLiteral("2x"));
    // The button pictures are drawn: light glyph pixels on the dark bar.
    QVERIFY(Count(oImage, QColor(0xC8, 0xCE, 0xD6)) > 200);
    QVERIFY(Count(oImage, QColor(0x22, 0x27, 0x30)) > oImage.width() * oImage.height() / 2);
    // The sync button shows normal playback; its picture sits left of the play button.
    QVERIFY(oBar.ui->btnSync->isChecked());
    QVERIFY(oBar.ui->btnSync->geometry().right() < oBar.ui->btnPlay->geometry().left());
}

void tst_PlaybackPanelsXvfb::smartSearchBar()
{
    PlaybackPlayctrl oBar;
    oBar.resize(1180, 42);
    oBar.move(10, 70);
    oBar.SetPlaybackType(300);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    oBar.RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    oBar.OnBtnSmartCusotm(true);
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    Shot(&oBar, QStringLiteral("playctrl_smart.png"));
    QVERIFY(oBar.ui->smart_frame->isVisible());
    QVERIFY(oBar.ui->btnSmartAll->isEnabled());
    QVERIFY(!oBar.ui->btnLayout->isVisible());
}

void tst_PlaybackPanelsXvfb::rightPanelRecordings()
{
    QWidget oPage;
    oPage.setWindowTitle(QStringLiteral("Right panel"));
    shot_test::SetPageBackground(oPage, QStringLiteral("#1B1E25"));
    auto* pLayout = new QVBoxLayout(&oPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pPanel = new PlaybackRightPanel(&oPage);
    pPanel->setFixedWidth(222);
    pLayout->addWidget(pPanel);
    oPage.resize(222, 640);
    oPage.move(10, 130);

    // A day of the demo camera as the page would hand it over.
    QMap<RECORD_SRC_E, RECORD_LIST> mapDay;
    const N_TIME_T tBegin = At(Day(), 0);
    const N_TIME_T tEnd = At(Day(), 23, 59, 59);
    for (int nSrc : {1, 2, 4}) {
        RECORD_LIST lst;
        CServiceManager::GetInstance()->AvSearchRecord(Camera1(), tagRecordSrc(nSrc), RECTYPE_ALL, tBegin, tEnd, lst);
        if (!lst.empty())
            mapDay[RECORD_SRC_E(nSrc)] = lst;
    }
    QVERIFY(!mapDay.isEmpty());
    pPanel->m_pFileView->SetDayRecords(Camera1(), Day(), &mapDay);
    const RECORD_SRC_E enSrc = mapDay.firstKey();
    const CRecordBean& oFirst = mapDay.first().front();
    pPanel->SetPlaySrc(enSrc);
    pPanel->m_pFileView->SetPlayTime(oFirst.nStartTime + 1);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    TreeViewEx* pTree = pPanel->m_pFileView->GetTree();
    pTree->expand(pTree->model()->index(0, 0));
    pTree->setCurrentIndex(pTree->model()->index(1, 0, pTree->model()->index(0, 0)));
    const QImage oImage = Shot(&oPage, QStringLiteral("rightpanel_recordings.png"));
    QVERIFY(shot_test::DistinctColours(oImage) > 20);
    QVERIFY(pTree->model()->rowCount(pTree->model()->index(0, 0)) > 1);
    // The playing sign and the selected row's inner colour are on screen.
    QVERIFY(Count(oImage, QColor(0x38, 0x56, 0x78)) > 1000);
}

void tst_PlaybackPanelsXvfb::rightPanelTags()
{
    QWidget oPage;
    shot_test::SetPageBackground(oPage, QStringLiteral("#1B1E25"));
    auto* pLayout = new QVBoxLayout(&oPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pPanel = new PlaybackRightPanel(&oPage);
    pPanel->setFixedWidth(222);
    pLayout->addWidget(pPanel);
    oPage.resize(222, 640);
    oPage.move(250, 130);
    pPanel->SetPlaybackType(100);
    std::map<CHN_ID, RECORDTAG_LIST> map;
    map[Camera1()] = {Tag(Camera1(), "t1", At(Day(), 8, 15), "Gate opened"),
                      Tag(Camera1(), "t2", At(Day(), 9, 40, 12), "Delivery van"),
                      Tag(Camera1(), "t3", At(Day(), 17, 5), "Shift change")};
    map[Camera2()] = {Tag(Camera2(), "t4", At(Day(), 11, 30), "Visitor")};
    pPanel->m_pTagView->SetTagMap(map);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    TreeModel* pModel = pPanel->m_pTagView->GetModel();
    QModelIndex index = pModel->index(1, 0, pModel->index(0, 0));
    pPanel->m_pTagView->OnTreeDoubleClicked(index); // plays and marks it
    const QImage oImage = Shot(&oPage, QStringLiteral("rightpanel_tags.png"));
    QVERIFY(pPanel->ui->lineEditStopAfter->isVisible());
    QVERIFY(shot_test::DistinctColours(oImage) > 20);
    // The marked tag's name in the highlight colour.
    QVERIFY(Count(oImage, QColor(0xC9, 0xE2, 0xFE)) > 10);
}

void tst_PlaybackPanelsXvfb::lockDetail()
{
    PlaybackLockDetail oDetail;
    CPlaybackLockInfo oLock = Lock(Camera1(), "L-17", At(Day(), 14, 0), At(Day(), 14, 25, 30));
    oLock.strRemarks = "Loading bay incident";
    oDetail.SetLockInfo(oLock);
    oDetail.move(500, 130);
    oDetail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDetail));
    const QImage oImage = Shot(&oDetail, QStringLiteral("lockdetail.png"));
    QVERIFY(!oDetail.ui->btnOK->isVisible());
    QCOMPARE(oDetail.ui->btnCancel->text(), QStringLiteral("Close"));
    QVERIFY(shot_test::DistinctColours(oImage) > 10);

    PlaybackLockDetail oNew;
    oNew.SetLockInfo(Lock(Camera2(), "", At(Day(), 15, 0), At(Day(), 15, 10)));
    oNew.move(500, 430);
    oNew.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oNew));
    Shot(&oNew, QStringLiteral("lockdetail_new.png"));
    QVERIFY(oNew.ui->btnOK->isVisible());
}

QTEST_MAIN(tst_PlaybackPanelsXvfb)
#include "tst_playback_panels_xvfb.moc"
