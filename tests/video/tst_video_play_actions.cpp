// The video pane's actions against the demo site: snapshots (file, notice,
// zoom merge, continuous series, the gallery leaving the stored settings
// alone), local recording with the CPU check, central recording, playing a
// local file, the wall picker and the clip dialog.

#include "video/pane_dialogs.h"
#include "mouseptz_double.h"
#include "tests/notices_capture.h"
#include "video/pane_mouseptz.h"
#include "video/video_play.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"

#include "framework/popinfo.h"
#include "video/record_cut.h"

#include "video_svc_fixture.h"
#include "svc/ptz/ptz_testseam.h"

#include <QApplication>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace video_test;

namespace {

using test_notices::Notices;

// A mouse PTZ manager that only reports a zoom region.
class ZoomReporter : public video_test::NullMousePtz
{
public:
    ZoomReporter(const QRect& rcPane, const QRect& rcZoom) : m_rcPane(rcPane), m_rcZoom(rcZoom) {}
    QRect GetPaneRect() const override { return m_rcPane; }
    // The region is given in the same coordinates as the pane rectangle, so the merge can scale it
    // to the picture by the ratio of picture size to pane size.
    QRect GetZoomRect() const override { return m_rcZoom; }

private:
    QRect m_rcPane;
    QRect m_rcZoom;
};

// A gallery that takes nSnaps snapshots and checks the stored settings
// while it is open.
class FakeGallery : public IManualSnapGallery
{
public:
    // The list and the format target belong to the test and are written through plain pointers, so
    // they must outlive the gallery.
    FakeGallery(std::function<void()> fnStart, int nSnaps, QStringList* pItems, int* pStoredFormat)
        : m_fnStart(std::move(fnStart)), m_nSnaps(nSnaps), m_pItems(pItems), m_pStoredFormat(pStoredFormat)
    {
    }
    // Reads the stored format before the first snapshot, so the value shows what the settings hold
    // while the gallery is open. The snapshots then run inside this call, as a user's clicks in a
    // modal gallery would.
    int Exec() override
    {
        CSnapshotParam oParam;
        CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam);
        *m_pStoredFormat = oParam.nPicFormat;
        for (int n = 0; n < m_nSnaps; ++n)
            m_fnStart();
        return 1;
    }
    void OnGetSnapItem(QString& strFile) override { *m_pItems << strFile; }

private:
    std::function<void()> m_fnStart;
    int m_nSnaps = 0;
    QStringList* m_pItems = nullptr;
    int* m_pStoredFormat = nullptr;
};

// Reads the stored parameters first, so fields not set here keep their values. A failing QCOMPARE
// returns from this helper alone; the calling test records the failure but goes on.
void StoreSnapshotParam(int nFormat, int nCount, int nInterval, int nMode)
{
    CSnapshotParam oParam;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam), 0);
    oParam.nPicFormat = nFormat;
    oParam.nSnapCount = nCount;
    oParam.nSnapInterval = nInterval;
    oParam.nSnapMode = nMode;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_SNAPSHOT, oParam), 0);
}

// Lists bare names from the top level, without entering subdirectories. A folder that doesn't
// exist gives an empty list, the same as an empty one.
QStringList FilesIn(const QString& strDir)
{
    return QDir(strDir).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, so each row gets a restarted service
// and an empty directory. That is why tests may count files without subtracting earlier ones. A
// slot ending in _data supplies the rows for the slot of the same name.
class tst_VideoPlayActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void snapshotWritesFile();
    void snapshotZoomMerge();
    void mergeZoomPicture();
    void continuousSnapshots_data();
    void continuousSnapshots();
    void galleryLeavesSettings();
    void localRecording_data();
    void localRecording();
    void centralRecording();
    void voiceCheck_data();
    void voiceCheck();
    void sessionModes_data();
    void sessionModes();
    void playLocalRecording_data();
    void playLocalRecording();
    void playToVideoWall_data();
    void playToVideoWall();
    void clipOpensDialog();

private:
    // A shown live pane of screen 0 playing the demo channel.
    bool PlayLive(VideoPlay& oPane);

    SvcFixture m_oSvc;
    // Created anew in init() and removed in cleanup(), after the service has stopped.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_VideoPlayActions::initTestCase()
{
    RegisterVideoMetaTypes();
}

// The service starts first; then both target folders are created and handed to it, before a test
// builds its pane. A QVERIFY failing here makes Qt Test skip the test function for that row.
void tst_VideoPlayActions::init()
{
    QVERIFY(m_oSvc.Start());
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    QVERIFY(QDir(m_pDir->path()).mkpath(QStringLiteral("snap")));
    QVERIFY(QDir(m_pDir->path()).mkpath(QStringLiteral("rec")));
    svc_test::SetSnapshotDir(m_pDir->path() + QStringLiteral("/snap"));
    svc_test::SetRecordDir(m_pDir->path() + QStringLiteral("/rec"));
}

// Puts back the process-wide hooks. The dialog hooks and the PTZ factory hold lambdas that refer
// to locals of the finished test, so leaving them set would let the next pane call into dead
// variables. The CPU value set by localRecording must not reach the next row either. The service
// stops before the directory it was pointed at is deleted.
void tst_VideoPlayActions::cleanup()
{
    PaneDialogs::Reset();
    MousePtzFactory() = PaneMousePtzFactory();
    svc_test::SetCpu(-1);
    m_oSvc.Stop();
    m_pDir.reset();
}

// Starts the demo channel and runs the event loop until the pane's own status says live, for at
// most 10 seconds. False means it never got there, so callers wrap the call in QVERIFY before
// using the pane.
bool tst_VideoPlayActions::PlayLive(VideoPlay& oPane)
{
    oPane.resize(400, 300);
    oPane.show();
    oPane.PlayLive(DemoChannel(), 0);
    return QTest::qWaitFor([&] { return oPane.GetStatusBean()->GetPlayType() == PLAYTYPE_LIVE; }, 10000);
}

void tst_VideoPlayActions::snapshotWritesFile()
{
    StoreSnapshotParam(1, 1, 1, 0);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    Notices oNotices;
    QStringList lstFinished;
    connect(&oPane, &VideoPlay::snap_finished, this, [&lstFinished](QString& strFile) { lstFinished << strFile; });

    // The result is checked directly after this call without running the event loop, so the test
    // requires the file, the signal and the notice to be complete when the click handler returns.
    oPane.onClickSnap();

    QCOMPARE(lstFinished.size(), 1);
    const QString strFile = lstFinished.first();
    QVERIFY(QFileInfo(strFile).isFile());
    QCOMPARE(QFileInfo(strFile).absolutePath(), QDir(m_pDir->path() + QStringLiteral("/snap")).absolutePath());
    QVERIFY(!QImage(strFile).isNull());
    const QList<PopMsg> lstNotices = oNotices.All();
    QCOMPARE(lstNotices.size(), 1);
    QCOMPARE(lstNotices.first().lType, 2);
    QCOMPARE(lstNotices.first().strMsg,
             QStringLiteral("Snapshot succeeded (%1).").arg(QFileInfo(strFile).fileName()));
    // Both sides go through absolutePath(), so a different spelling of the same folder, such as a
    // trailing slash, doesn't fail the comparison.
    QCOMPARE(QDir(lstNotices.first().strPath).absolutePath(), QFileInfo(strFile).absolutePath());
}

void tst_VideoPlayActions::snapshotZoomMerge()
{
    StoreSnapshotParam(1, 1, 1, 0);
    const QRect rcPane(0, 0, 400, 300);
    const QRect rcZoom(100, 75, 200, 150);
    // Installed before the pane is constructed, because the pane is expected to have its manager
    // straight after construction. The lambda refers to the two local rectangles, and cleanup()
    // removes it again.
    MousePtzFactory() = [&](VideoPlayStatusBean*, N_HWND, int, QWidget*) -> PaneMousePtz* {
        return new ZoomReporter(rcPane, rcZoom);
    };
    VideoPlay oPane(true, 0, 0);
    QVERIFY(oPane.GetPtzManager());
    QVERIFY(PlayLive(oPane));
    QStringList lstFinished;
    connect(&oPane, &VideoPlay::snap_finished, this, [&lstFinished](QString& strFile) { lstFinished << strFile; });

    // Without a zoom region the picture is the plain frame.
    oPane.Snap();
    // The manager reports its region for this snapshot too; what differs from the second one is
    // the area status set in between. This picture's size is the baseline for the merged one.
    QCOMPARE(lstFinished.size(), 1);
    const QSize szPlain = QImage(lstFinished.at(0)).size();
    QVERIFY(!szPlain.isEmpty());

    QCOMPARE(CServiceManager::GetInstance()->AvSetVideoAreaStatus(oPane.GetHwnd(), VIDEOAREA_ZOOM_SHOWN), 0);
    oPane.Snap();
    QCOMPARE(lstFinished.size(), 2);
    const QImage oMerged(lstFinished.at(1));
    // The region is half the picture's height, enlarged to the full height:
    // it adds the region's width times two.
    const int nRegionW = rcZoom.width() * szPlain.width() / rcPane.width();
    // Multiplying before dividing matters with integers: 200 / 400 alone would be 0. For a 1920 x
    // 1080 frame the region is 200 * 1920 / 400 = 960 wide and 150 * 1080 / 300 = 540 high, so the
    // merged width is 1920 + 960 * 1080 / 540 = 3840.
    const int nRegionH = rcZoom.height() * szPlain.height() / rcPane.height();
    QCOMPARE(oMerged.height(), szPlain.height());
    QCOMPARE(oMerged.width(), szPlain.width() + nRegionW * szPlain.height() / nRegionH);
}

void tst_VideoPlayActions::mergeZoomPicture()
{
    // A picture of four coloured quarters; the zoom shows the lower right one.
    QImage oPicture(200, 100, QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter oPainter(&oPicture);
        oPainter.fillRect(0, 0, 100, 50, Qt::red);
        oPainter.fillRect(100, 0, 100, 50, Qt::green);
        oPainter.fillRect(0, 50, 100, 50, Qt::blue);
        oPainter.fillRect(100, 50, 100, 50, Qt::white);
    }
    const QString strFile = m_pDir->path() + QStringLiteral("/snap/quarters.png");
    // PNG is lossless, which lets the checks below compare exact colours; JPEG would shift them
    // slightly.
    QVERIFY(oPicture.save(strFile));

    // The pane is twice the picture's size, so the region (200, 100, 200 x 100) maps to (100, 50,
    // 100 x 50), the white quarter. Enlarged to the picture's height of 100 it becomes 200 wide,
    // and 200 + 200 gives the expected 400.
    QVERIFY(VideoPlay::MergeZoomSnapshot(strFile, QRect(0, 0, 400, 200), QRect(200, 100, 200, 100)));
    const QImage oMerged(strFile);
    QCOMPARE(oMerged.size(), QSize(400, 100));
    // Left: the full picture with a yellow frame around the region.
    QCOMPARE(oMerged.pixelColor(10, 10), QColor(Qt::red));
    // x = 100 is the left edge of the mapped region, so this pixel lies on the frame. The next
    // one, at x = 150, lies inside it and must keep the picture's colour.
    QCOMPARE(oMerged.pixelColor(100, 75), QColor(255, 255, 0));
    QCOMPARE(oMerged.pixelColor(150, 75), QColor(Qt::white));
    // Right: the region enlarged to the full height.
    QCOMPARE(oMerged.pixelColor(300, 50), QColor(Qt::white));

    // An empty pane rectangle or region leaves the file as it was.
    QVERIFY(!VideoPlay::MergeZoomSnapshot(strFile, QRect(), QRect(0, 0, 10, 10)));
    QVERIFY(!VideoPlay::MergeZoomSnapshot(strFile, QRect(0, 0, 400, 200), QRect(10, 10, 0, 0)));
    // The file still has the width from the successful merge above. Had either refused call merged
    // again, it would be wider than 400.
    QCOMPARE(QImage(strFile).size(), QSize(400, 100));
}

void tst_VideoPlayActions::continuousSnapshots_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("files");
    // The click itself takes the first picture, so two ticks complete a count of three.
    QTest::newRow("three") << 3 << 2 << 3;
    QTest::newRow("more ticks than count") << 3 << 5 << 3;
    // Even a single picture starts the timer; the first tick then has to stop it without taking
    // another picture.
    QTest::newRow("one") << 1 << 1 << 1;
}

void tst_VideoPlayActions::continuousSnapshots()
{
    QFETCH(int, count);
    QFETCH(int, ticks);
    QFETCH(int, files);
    StoreSnapshotParam(1, count, 2, 0);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    // Looked up by object name, so renaming the timer in the pane breaks this test.
    auto* pTimer = oPane.findChild<QTimer*>(QStringLiteral("conSnapTimer"));
    QVERIFY(pTimer);

    oPane.onClickContinuousSnap();
    QCOMPARE(FilesIn(m_pDir->path() + QStringLiteral("/snap")).size(), 1);
    QVERIFY(pTimer->isActive());
    // The stored interval of 2 is in seconds, the timer's in milliseconds.
    QCOMPARE(pTimer->interval(), 2000);
    // The timer's ticks, without waiting for them.
    for (int n = 0; n < ticks && pTimer->isActive(); ++n)
        oPane.ClickConSnap();
    // In the row with five ticks the loop ends as soon as the series stops its timer, so the
    // surplus ticks aren't delivered.
    QCOMPARE(FilesIn(m_pDir->path() + QStringLiteral("/snap")).size(), files);
    QVERIFY(!pTimer->isActive());
}

void tst_VideoPlayActions::galleryLeavesSettings()
{
    // Manual mode with JPEG pictures: the gallery collects the snapshots.
    StoreSnapshotParam(1, 1, 1, 1);
    QStringList lstItems;
    // Starts at a value the settings don't hold here, so a gallery that never ran can't pass for
    // one that read the right format.
    int nFormatWhileOpen = -1;
    bool bManualWhileOpen = false;
    QWidget* pGalleryParent = nullptr;
    int nGalleryMode = -1;
    VideoPlay oPane(true, 0, 0);
    PaneDialogs::SetManualSnapFactory([&](QWidget* pParent, int nMode, std::function<void()> fnStart) {
        pGalleryParent = pParent;
        nGalleryMode = nMode;
        // The start function is wrapped to sample the pane's manual mode just before each
        // snapshot. fnStart is captured by copy because it is a parameter of the factory and is
        // gone once the factory returns, while the gallery calls it later from Exec(). The other
        // captures refer to the test's locals, which live until the test ends.
        return std::unique_ptr<IManualSnapGallery>(new FakeGallery(
            [&, fnStart] {
                bManualWhileOpen = oPane.IsManualSnapMode();
                fnStart();
            },
            2, &lstItems, &nFormatWhileOpen));
    });
    QVERIFY(PlayLive(oPane));

    oPane.onClickSnap();

    QCOMPARE(pGalleryParent, static_cast<QWidget*>(&oPane));
    QCOMPARE(nGalleryMode, 1);
    // Two snapshots were started from Exec(), and each must be handed to the gallery through
    // OnGetSnapItem().
    QCOMPARE(lstItems.size(), 2);
    QVERIFY(QFileInfo(lstItems.at(0)).isFile());
    QVERIFY(bManualWhileOpen);
    // Manual mode lasts only as long as the gallery is open.
    QVERIFY(!oPane.IsManualSnapMode());
    // The stored format was never rewritten, not even while the gallery was open.
    QCOMPARE(nFormatWhileOpen, 1);
    CSnapshotParam oParam;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, oParam), 0);
    QCOMPARE(oParam.nPicFormat, 1);
    QCOMPARE(oParam.nSnapMode, 1);
}

void tst_VideoPlayActions::localRecording_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<bool>("records");
    // The two rows sit on either side of the limit: 85 still records, 86 doesn't.
    QTest::newRow("85 % allowed") << 85 << true;
    QTest::newRow("86 % refused") << 86 << false;
}

void tst_VideoPlayActions::localRecording()
{
    QFETCH(int, cpu);
    QFETCH(bool, records);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    // Set after live play has begun and before the click, so the load applies to the start of the
    // recording.
    svc_test::SetCpu(cpu);
    Notices oNotices;
    svc_test::StartLogCapture();

    oPane.onClickRec(true);

    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // The lines are copied and the capture ended before the first check, because a failing
    // QCOMPARE returns at once and would leave the capture running.
    svc_test::StopLogCapture();
    QCOMPARE(oPane.GetStatusBean()->IsLocalRecording(), records);
    QCOMPARE(oPane.GetRecordTimer()->isActive(), records);
    bool bLogged = false;
    for (const svc_test::LogLine& oLine : lstLog)
        bLogged = bLogged || oLine.text == QStringLiteral("CPU rate too high (rate: %1)").arg(cpu);
    // The log line belongs to the refusal, so it must be absent when recording starts.
    QCOMPARE(bLogged, !records);
    if (!records)
    {
        QCOMPARE(oNotices.Texts(),
                 QStringList{"Failed to start local recording due to insufficient CPU resources."});
        QVERIFY(FilesIn(m_pDir->path() + QStringLiteral("/rec")).isEmpty());
        return;
    }
    QCOMPARE(oPane.GetStatusOverlay()->labelRecTime->text(), QStringLiteral("00:00:00"));
    // Moves the service's clock forward instead of sleeping, so the recording spans some time.
    svc_test::AdvanceClock(3000);
    oPane.onClickRec(false);
    QVERIFY(!oPane.GetStatusBean()->IsLocalRecording());
    QVERIFY(!oPane.GetRecordTimer()->isActive());
    // The files are looked at only after this wait, since stopping in the pane doesn't by itself
    // show that writing has ended.
    QVERIFY(svc_test::WaitForLocalRecordings());
    QDir oRecDir(m_pDir->path() + QStringLiteral("/rec"));
    QStringList lstAll;
    // Searches subdirectories too, as the recording need not lie directly in the configured
    // folder.
    QDirIterator it(oRecDir.path(), QDir::Files, QDirIterator::Subdirectories);
    qint64 nBytes = 0;
    while (it.hasNext())
    {
        lstAll << it.next();
        nBytes += it.fileInfo().size();
    }
    QVERIFY2(!lstAll.isEmpty(), "no recording file");
    QVERIFY(nBytes > 0);
    QVERIFY(oNotices.Texts().isEmpty());
}

void tst_VideoPlayActions::centralRecording()
{
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    Notices oNotices;
    // The same call starts and stops: the first turns central recording on, the second turns it
    // off.
    oPane.OnManualRec();
    QVERIFY(oPane.GetStatusBean()->IsCentralRecording());
    oPane.OnManualRec();
    QVERIFY(!oPane.GetStatusBean()->IsCentralRecording());
    // The parentheses around the list are needed because the preprocessor would otherwise split
    // the macro's arguments at the comma inside the braces.
    QCOMPARE(oNotices.Texts(), (QStringList{"Central recording started.", "Central recording stopped."}));
}

void tst_VideoPlayActions::voiceCheck_data()
{
    QTest::addColumn<int>("intercom");      // 0 none, 1 the pane's channel, 2 another channel
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("started");
    // An empty box text means that no message box may appear.
    QTest::newRow("nothing in use") << 0 << true << QString() << true;
    QTest::newRow("same channel talks")
        << 1 << true << QStringLiteral("Two-way audio is in use with channel %1. Please stop it first.") << false;
    QTest::newRow("other channel, yes")
        << 2 << true << QStringLiteral("Two-way audio is in use with channel %1. Stop now?") << true;
    QTest::newRow("other channel, no")
        << 2 << false << QStringLiteral("Two-way audio is in use with channel %1. Stop now?") << false;
}

void tst_VideoPlayActions::voiceCheck()
{
    QFETCH(int, intercom);
    QFETCH(bool, answerYes);
    QFETCH(QString, box);
    QFETCH(bool, started);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // With no intercom this picks the second channel, but nothing is started on it; just its name
    // is looked up.
    const CHN_ID lTalking = intercom == 1 ? DemoChannel() : DemoChannel2();
    if (intercom)
        QCOMPARE(pSvc->AvStartIntercom(lTalking), 0);
    CChannelBean oTalking;
    QCOMPARE(pSvc->GetChnInfo(lTalking, oTalking), 0);
    QSignalSpy oSound(&oPane, &VideoPlay::start_sound);

    QString strAsked;
    QTimer oAnswer;
    // OnSetSound() blocks while a message box is open, so the answer has to come from a timer
    // served by the box's own event loop. It keeps polling until a modal window exists, notes the
    // text and presses a button, which lets OnSetSound() return.
    connect(&oAnswer, &QTimer::timeout, this, [&] {
        QWidget* pBox = QApplication::activeModalWidget();
        if (!pBox)
            return;
        // Stopped before the click, so that a further timeout can't answer twice.
        oAnswer.stop();
        QLabel* pText = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
        // The question mark makes a box without the expected label fail, where an empty text would
        // look like no box at all.
        strAsked = pText ? pText->text() : QStringLiteral("?");
        // An OK-only box has no "No" to press.
        auto* pNo = pBox->findChild<QPushButton*>(QStringLiteral("btnCancel"));
        if (!answerYes && pNo->isVisible())
            pNo->click();
        else
            pBox->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    oAnswer.start(10);

    oPane.OnSetSound(true);
    // Needed when no box appeared, as the timer is then still polling.
    oAnswer.stop();

    // The row's %1 is filled with the name of the talking channel, so the box must name that
    // channel.
    QCOMPARE(strAsked, box.isEmpty() ? QString() : box.arg(QString::fromStdString(oTalking.strName)));
    QCOMPARE(oSound.count(), started ? 1 : 0);
    if (intercom)
        pSvc->AvStopIntercom();
}

void tst_VideoPlayActions::sessionModes_data()
{
    // Names the slot to invoke; the other columns are the session state expected afterwards. For
    // example, OnStretch must leave area 0, ratio 0 and analysis display 0.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("iva");
    QTest::newRow("scale") << QStringLiteral("onScale") << 0 << 1 << 0;
    QTest::newRow("stretch") << QStringLiteral("OnStretch") << 0 << 0 << 0;
    QTest::newRow("link auto-track") << QStringLiteral("OnLinkAuto") << 0 << 1 << 0;
    QTest::newRow("link track") << QStringLiteral("OnLinkManual") << 5 << 1 << 0;
    QTest::newRow("link click") << QStringLiteral("OnLinkClick") << 7 << 1 << 0;
    QTest::newRow("link drag to zoom") << QStringLiteral("OnLinkRect") << 6 << 1 << 0;
    QTest::newRow("tracking mode") << QStringLiteral("onClick5ePTZ") << 9 << 1 << 0;
    QTest::newRow("analysis rules") << QStringLiteral("OnClickIva") << 0 << 1 << 1;
}

void tst_VideoPlayActions::sessionModes()
{
    QFETCH(QString, slot);
    QFETCH(int, area);
    QFETCH(int, ratio);
    QFETCH(int, iva);
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    // Start from a mode the row changes.
    QCOMPARE(CServiceManager::GetInstance()->AvSetVideoAreaStatus(oPane.GetHwnd(), VIDEOAREA_TRACK), 0);
    // The other rows that expect area 0 start from the normal mode, so for them the check shows
    // that the slot leaves the area alone. OnLinkAuto starts from tracking and has to bring it
    // back to 0 itself.
    if (area == 0 && slot != QLatin1String("OnLinkAuto"))
        QCOMPARE(CServiceManager::GetInstance()->AvSetVideoAreaStatus(oPane.GetHwnd(), VIDEOAREA_NORMAL), 0);
    Notices oNotices;

    // Invoking by name returns false when no such slot exists, so a renamed slot fails here. The
    // direct connection runs it before the call returns, and the temporary byte array lives until
    // the end of the statement.
    QVERIFY(QMetaObject::invokeMethod(&oPane, slot.toLatin1().constData(), Qt::DirectConnection));

    CPlayStatusBean oStatus;
    // Reads the session's state from the service rather than from the pane, so the check shows
    // that the setting arrived there.
    QVERIFY(svc_test::SessionState(oPane.GetHwnd(), oStatus));
    QCOMPARE(oStatus.nVideoAreaStatus, area);
    QCOMPARE(oStatus.nDisplayRatio, ratio);
    QCOMPARE(oStatus.bIvaShow, iva);
    // The pane's copy follows what it set itself.
    if (slot == QLatin1String("onScale") || slot == QLatin1String("OnStretch"))
        QCOMPARE(oPane.GetStatusBean()->GetPlayStatus().nDisplayRatio, ratio);
    if (iva)
        QCOMPARE(oPane.GetStatusBean()->GetPlayStatus().bIvaShow, iva);
    QVERIFY(oNotices.Texts().isEmpty());
}

void tst_VideoPlayActions::playLocalRecording_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<int>("notices");
    QTest::newRow("MP4 in capitals") << QStringLiteral("/data/rec/cam.MP4") << true << 0;
    QTest::newRow("ts") << QStringLiteral("/data/rec/cam.ts") << true << 0;
    QTest::newRow("avi refused with a notice") << QStringLiteral("/data/rec/cam.avi") << false << 1;
    // An empty path stands for a cancelled chooser, which must neither play nor give a notice.
    QTest::newRow("nothing chosen") << QString() << false << 0;
}

void tst_VideoPlayActions::playLocalRecording()
{
    QFETCH(QString, chosen);
    QFETCH(bool, plays);
    QFETCH(int, notices);
    CRecordCfgParam oCfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oCfg), 0);
    QString strAskedDir;
    QString strFilter;
    // Replaces the file dialog: it records the folder and filter it was asked with and answers
    // with the row's path. The paths needn't exist, since the test watches the signal rather than
    // playback.
    PaneDialogs::SetFileChooser([&](QWidget*, const QString&, const QString& strDir, const QString& strF) {
        strAskedDir = strDir;
        strFilter = strF;
        return chosen;
    });
    VideoPlay oPane(true, 0, 0);
    Notices oNotices;
    QSignalSpy oFile(&oPane, &VideoPlay::play_file);
    oPane.OnPlayLocalVideo();
    // The chooser must open in the configured local recording folder.
    QCOMPARE(strAskedDir, oCfg.strLocalRecPath);
    QCOMPARE(strFilter, QStringLiteral("video file(*.ts *.mp4)"));
    QCOMPARE(oFile.count(), plays ? 1 : 0);
    if (plays)
        QCOMPARE(oFile.at(0).at(1).toString(), chosen);
    QCOMPARE(oNotices.Texts().size(), notices);
}

void tst_VideoPlayActions::playToVideoWall_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<bool>("logged");
    // The cancelled row still offers a window, so it shows that the missing acceptance alone
    // prevents the push.
    QTest::newRow("cancelled") << false << true << false << false;
    QTest::newRow("window chosen") << true << true << true << false;
    QTest::newRow("no window") << true << false << false << true;
}

void tst_VideoPlayActions::playToVideoWall()
{
    QFETCH(bool, accepted);
    QFETCH(bool, window);
    QFETCH(bool, pushed);
    QFETCH(bool, logged);
    N_HWND hPushed = nullptr;
    PaneDialogs::SetWallPicker([&] {
        PaneDialogs::WallPick oPick;
        oPick.bAccepted = accepted;
        // Without a window the function stays empty, and the pane has to notice that after the
        // picker was accepted.
        if (window)
            oPick.fnPlayTransByWnd = [&hPushed](N_HWND hWnd) {
                hPushed = hWnd;
                return 0;
            };
        return oPick;
    });
    VideoPlay oPane(true, 0, 0);
    svc_test::StartLogCapture();
    oPane.OnPlayToVideoWall();
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // The handle stays null unless the pane called the picked function, which must receive the
    // pane's own window.
    QCOMPARE(hPushed, pushed ? oPane.GetHwnd() : nullptr);
    bool bLogged = false;
    for (const svc_test::LogLine& oLine : lstLog)
        bLogged = bLogged || (oLine.text == QLatin1String("Select pane is null") && oLine.level == 4);
    QCOMPARE(bLogged, logged);
}

void tst_VideoPlayActions::clipOpensDialog()
{
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    const N_TIME_T lBegin = QDateTime(Day(), QTime(11, 0, 0)).toSecsSinceEpoch();
    const N_TIME_T lEnd = lBegin + 120;
    QString strName;
    QList<N_TIME_T> lstTimes;
    bool bFound = false;
    // Queued before the dialog opens, because OnRecordCut() blocks in it; the timer fires in the
    // dialog's event loop. If another window or none is active, bFound stays false and the test
    // fails below.
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<RecordCut*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        bFound = true;
        strName = pDlg->findChild<QLineEdit*>(QStringLiteral("oCameraName"))->text();
        // The times are collected in child order, so the comparison below relies on the begin
        // field coming before the end field.
        for (QDateTimeEdit* pEdit : pDlg->findChildren<QDateTimeEdit*>())
            lstTimes << pEdit->dateTime().toSecsSinceEpoch();
        // Closes the dialog so that OnRecordCut() returns.
        pDlg->reject();
    });
    oPane.OnRecordCut(lBegin, lEnd);
    QVERIFY(bFound);
    CChannelBean oChannel;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(DemoChannel(), oChannel), 0);
    QCOMPARE(strName, QString::fromStdString(oChannel.strName));
    QCOMPARE(lstTimes, (QList<N_TIME_T>{lBegin, lEnd}));
}

// The generated moc source is included after this line because the class with Q_OBJECT is declared
// in a .cpp rather than in a header.
QTEST_MAIN(tst_VideoPlayActions)
#include "tst_video_play_actions.moc"
