// The recording timeline in a real X server over the demo site: a camera's
// day searched through the service on the three sources is shown with the
// colours of its record types, zoomed about the pointer with the wheel and
// clicked to play. With WC_SHOT_DIR set it saves timeline_day.png and
// timeline_zoom.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_playbacktimeline_xvfb

#include "timeline_test_util.h"

#include "video/timeline/playbacktimelinedelegate.h"
#include "video/timeline/playbacktimelineform.h"

#include "tests/demo_service.h"
#include "tests/shot_util.h"
#include "tests/video/video_svc_fixture.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"

#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace timeline_test;

// Shows one recorded day of the demo site in a real window and checks it by reading pixels back
// from the screen. initTestCase starts the service, lets PickDay choose a camera, day and
// recording, and fills the form; the test slots then share that one window. Qt Test runs them in
// declaration order, and the order matters: the first expects the starting zoom level, the wheel
// test zooms in, and the later screenshot and click work on the zoomed view. cleanupTestCase takes
// window, service and folder down again.
class tst_PlaybackTimelineXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dayShowsRecordsInTypeColours();
    void dayScreenshot();
    void wheelZoomsAboutPointer();
    void zoomScreenshot();
    void clickPlaysFromInstant();

private:
    // The rows as the X server shows them.
    QImage Rows() const { return shot_test::ScreenOf(m_pForm->GetTimelineView()->viewport()); }
    // Pixels of the colour in the middle band of row r.
    int CountInRow(const QImage& oImage, int nRow, const QColor& clr) const;
    void Save(const QString& strName);
    // The day of the demo camera with the most sources and record types that
    // has a recording to zoom into.
    bool PickDay();

    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<QWidget> m_pWindow;
    // Owned by m_pWindow as its child widget, so it is not deleted here and dangles once the
    // window is reset.
    PlayBackTimelineForm* m_pForm = nullptr;
    CHN_ID m_lChnId = 0;
    QDate m_oDay;
    // Handed to the form by address, so it is a member that lasts as long as the window does.
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapDay;
    CRecordBean m_oZoomRec;
};

void tst_PlaybackTimelineXvfb::initTestCase()
{
    // A skip in initTestCase makes Qt Test leave out all the test functions.
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    RegisterVideoMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    // Now is noon of the fixed day: the days searched and their recordings
    // do not depend on the date.
    video_test::SvcFixture::SetNow(At(Day(), 12));
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Needs the running service, the login and the fixed clock, since it searches the days just
    // before Day().
    QVERIFY(PickDay());

    m_pWindow.reset(new QWidget);
    m_pWindow->setWindowTitle(QStringLiteral("Recording timeline"));
    m_pWindow->setObjectName(QStringLiteral("PlaybackPage"));
    m_pWindow->setStyleSheet(QStringLiteral("#PlaybackPage{background:#1B1E24;}"));
    auto* pLayout = new QVBoxLayout(m_pWindow.get());
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pForm = new PlayBackTimelineForm(m_pWindow.get());
    pLayout->addWidget(m_pForm);
    pLayout->addStretch();
    m_pForm->SetRowsVisible(true, true, true);
    m_pWindow->resize(1000, 200);
    m_pWindow->move(10, 10);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));

    // The same channel and day go with the tags and locks below, so all three describe one view.
    m_pForm->SetRecordResult(m_lChnId, m_oDay, &m_mapDay, 20, -1);
    m_pForm->SetPlaySrc(RECORD_SRC_DEVICE);
    // One minute into the recording that the wheel test zooms on.
    m_pForm->SetPlayPos(m_oZoomRec.nStartTime + 60);
    RECORDTAG_LIST lstTags(1);
    lstTags.front().lChnId = m_lChnId;
    lstTags.front().strTagId = "t1";
    lstTags.front().lTagTime = At(m_oDay, 15, 30);
    lstTags.front().strTagName = "gate";
    m_pForm->SetTagList(m_lChnId, m_oDay, lstTags);
    RECORDLOCK_LIST lstLocks{Lock("l1", At(m_oDay, 5), At(m_oDay, 6)), Lock("l2", At(m_oDay, 10), At(m_oDay, 11))};
    m_pForm->SetLockList(m_lChnId, m_oDay, lstLocks);
    m_pForm->SetPlayPos(m_oZoomRec.nStartTime + 60);
}

void tst_PlaybackTimelineXvfb::cleanupTestCase()
{
    // The form goes first, while the service still exists, and the folder last, since the service
    // was started in it.
    m_pWindow.reset();
    demo_service::Drop();
    svc_test::SetClock(nullptr);
    svc_test::UseRealClock();
    m_pDir.reset();
}

// Scores 40 camera days, 4 channels by 10 days, and keeps the best in the members. A failed search
// ends it at once with false.
bool tst_PlaybackTimelineXvfb::PickDay()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nBest = -1;
    // Now is noon of Day(), so the search starts one day earlier, on a day that is complete: 9
    // March back to 28 February 2026.
    const QDate oYesterday = Day().addDays(-1);
    for (int nChn = 1; nChn <= 4; ++nChn)
    {
        const CHN_ID lChnId = MakeChnId(nChn, 101);
        for (int nBack = 0; nBack < 10; ++nBack)
        {
            const QDate oDate = oYesterday.addDays(-nBack);
            QMap<RECORD_SRC_E, RECORD_LIST> map;
            QSet<int> setColours;
            for (RECORD_SRC_E enSrc : {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP})
            {
                RECORD_LIST lst;
                // The range ends at 23:59:59, one second before the next midnight.
                if (pSvc->AvSearchRecord(lChnId, tagRecordSrc(enSrc), RECTYPE_ALL, DayStart(oDate),
                                         DayStart(oDate.addDays(1)) - 1, lst) != 0)
                    return false;
                // Empty sources stay out of the map, so its size counts those that have
                // recordings.
                if (lst.empty())
                    continue;
                for (const CRecordBean& oRec : lst)
                    setColours.insert(PlayBackTimelineDelegate::RecordColor(oRec.nRecordType).rgb());
                map.insert(enSrc, lst);
            }
            // A device recording of a type other than normal to zoom into,
            // between 02:00 and 22:00.
            const RECORD_LIST lstDevice = map.value(RECORD_SRC_DEVICE);
            const auto itZoom = std::find_if(lstDevice.begin(), lstDevice.end(), [&oDate](const CRecordBean& oRec) {
                return oRec.nRecordType != RECTYPE_NORMAL && oRec.nStartTime > At(oDate, 2)
                       && oRec.nEndTime < At(oDate, 22);
            });
            // A source weighs ten colours: three sources with two colours score 32, two sources
            // with five colours 25. On a tie the strict comparison keeps the earlier find, so the
            // lower channel and then the more recent day.
            const int nScore = map.size() * 10 + setColours.size();
            if (itZoom != lstDevice.end() && nScore > nBest)
            {
                nBest = nScore;
                m_lChnId = lChnId;
                m_oDay = oDate;
                m_mapDay = map;
                m_oZoomRec = *itZoom;
            }
        }
    }
    qInfo("channel %lld, day %s, %d sources, zoom into %s..%s type %d", m_lChnId,
          qPrintable(m_oDay.toString(Qt::ISODate)), m_mapDay.size(),
          qPrintable(QDateTime::fromSecsSinceEpoch(m_oZoomRec.nStartTime).toString("HH:mm:ss")),
          qPrintable(QDateTime::fromSecsSinceEpoch(m_oZoomRec.nEndTime).toString("HH:mm:ss")),
          m_oZoomRec.nRecordType);
    // With three sources the limit asks for at least two colours. If no day had a fitting device
    // recording, nBest is still -1 and the result is false.
    return nBest >= 32 && m_oZoomRec.nStartTime > 0;
}

int tst_PlaybackTimelineXvfb::CountInRow(const QImage& oImage, int nRow, const QColor& clr) const
{
    // Samples a single line of pixels, 13 below the top of the row, so the count is a width and
    // not an area.
    const int y = m_pForm->GetTimelineView()->rowViewportPosition(nRow) + 13;
    int n = 0;
    for (int x = 0; x < oImage.width(); ++x)
        n += (oImage.pixel(x, y) & 0xffffff) == (clr.rgb() & 0xffffff) ? 1 : 0;
    return n;
}

void tst_PlaybackTimelineXvfb::Save(const QString& strName)
{
    WC_SHOT_DIR_OR_SKIP(strDir);
    // Lets pending paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage oShot = m_pWindow->screen()->grabWindow(m_pWindow->winId()).toImage();
    QVERIFY(!oShot.isNull());
    // A grab with few colours, such as an empty window, fails instead of being saved as a picture.
    // A failed check returns from Save and marks the calling test as failed.
    QVERIFY(shot_test::DistinctColours(oShot, 1) > 8);
    QVERIFY(oShot.save(QDir(strDir).filePath(strName)));
}

void tst_PlaybackTimelineXvfb::dayShowsRecordsInTypeColours()
{
    QCOMPARE(m_pForm->GetShowLevel(), 10);
    QCOMPARE(m_pForm->GetDate(), m_oDay);
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(m_lChnId, oChn), 0);
    QCOMPARE(m_pForm->findChild<QLabel*>(QStringLiteral("LabelPlayBacktimeTop"))->text(),
             QString::fromStdString(oChn.strName));
    // Every source's row shows the colour of each of its record types.
    for (int nRow = 0; nRow < 3; ++nRow)
    {
        const RECORD_SRC_E enSrc = PlayBackTimelineDelegate::SrcOfRow(nRow);
        QSet<QRgb> setColours;
        for (const CRecordBean& oRec : m_mapDay.value(enSrc))
            setColours.insert(PlayBackTimelineDelegate::RecordColor(oRec.nRecordType).rgb());
        // Every try grabs the screen again, for up to 3 seconds, because painting reaches the X
        // server with a delay. Five pixels are enough to show the colour.
        for (QRgb rgb : setColours)
            QTRY_VERIFY2_WITH_TIMEOUT(CountInRow(Rows(), nRow, QColor(rgb)) >= 5,
                                      qPrintable(QStringLiteral("row %1 colour %2").arg(nRow).arg(rgb, 0, 16)), 3000);
        if (setColours.isEmpty())
            QCOMPARE(CountInRow(Rows(), nRow, QColor(0x4D, 0x97, 0xE4)), 0);
    }
}

void tst_PlaybackTimelineXvfb::dayScreenshot()
{
    Save(QStringLiteral("timeline_day.png"));
}

void tst_PlaybackTimelineXvfb::wheelZoomsAboutPointer()
{
    TimelineView* pView = m_pForm->GetTimelineView();
    TimeLineViewHeader* pHeader = pView->GetHeader();
    const int nWidth = pHeader->sectionSize(0);
    const N_TIME_T lMiddle = (m_oZoomRec.nStartTime + m_oZoomRec.nEndTime) / 2;
    // Turns the recording's middle into a pixel by its share of the visible span: 43200 seconds
    // into a span of 86400 on a width of 1000 gives x = 500.
    const int x = int(double(lMiddle - pHeader->GetVisibleStart()) / pHeader->GetShowTime() * nWidth);
    const QPoint oPos(x, pView->rowViewportPosition(1) + 13);
    // Sets the hover time, the instant that the zoom has to keep under the pointer.
    QMouseEvent oMove(QEvent::MouseMove, oPos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oMove);
    const int nUnder = pHeader->GetHoverTime();
    // x is cut to a whole pixel, so the times differ a little: a day over 1000 pixels is 86.4
    // seconds per pixel, within the 144 allowed.
    QVERIFY(qAbs(nUnder - lMiddle) <= 144);
    // Seven notches of 120 take the level from 10 to 3, one level per notch.
    for (int i = 0; i < 7; ++i)
    {
        QWheelEvent oWheel(oPos, pView->viewport()->mapToGlobal(oPos), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pView->viewport(), &oWheel);
    }
    QCOMPARE(m_pForm->GetShowLevel(), 3);
    QVERIFY(qAbs(pHeader->GetHoverTime() - nUnder) <= 1);
    // The zoomed recording fills many more pixels now, in its type's colour:
    // at least its half after the pointer, its start may lie left of the view.
    const QColor clr = PlayBackTimelineDelegate::RecordColor(m_oZoomRec.nRecordType);
    const N_TIME_T lVisible = pHeader->GetVisibleStart();
    // The part of the recording in view is the earlier end minus the later start. A recording from
    // 100 to 1000 in a view from 400 to 4000 shows 1000 - 400 = 600 seconds, and 600 * 2 >= 900
    // passes the check below.
    const N_TIME_T lShown = qMin<N_TIME_T>(m_oZoomRec.nEndTime, lVisible + pHeader->GetShowTime())
                            - qMax<N_TIME_T>(m_oZoomRec.nStartTime, lVisible);
    QVERIFY(lShown * 2 >= m_oZoomRec.nEndTime - m_oZoomRec.nStartTime);
    // Reckons with an hour across the view at this level: 600 seconds on a width of 1000 give 166
    // pixels.
    const int nExpected = int(double(lShown) / 3600 * nWidth);
    // Row 1 is the device row, where the recording comes from. The count may fall short by 3
    // pixels, so 166 needs 163, and a recording that fills the view is capped at the width less 4.
    QTRY_VERIFY_WITH_TIMEOUT(CountInRow(Rows(), 1, clr) >= qMin(nExpected, nWidth - 4) - 3, 3000);
}

void tst_PlaybackTimelineXvfb::zoomScreenshot()
{
    Save(QStringLiteral("timeline_zoom.png"));
}

void tst_PlaybackTimelineXvfb::clickPlaysFromInstant()
{
    TimelineView* pView = m_pForm->GetTimelineView();
    // The signal carries the instant as argument 0 and the source as argument 1.
    QSignalSpy spyPlay(m_pForm, &PlayBackTimelineForm::playRecord);
    const int x = pView->GetHeader()->sectionSize(0) / 3;
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, pView->rowViewportPosition(2) + 10));
    QCOMPARE(spyPlay.count(), 1);
    QCOMPARE(spyPlay.at(0).at(1).value<RECORD_SRC_E>(), RECORD_SRC_BACKUP);
    // Compares with the header's hover time, not a fixed instant, because the view is still zoomed
    // and its start depends on the chosen recording.
    QCOMPARE(spyPlay.at(0).at(0).value<N_TIME_T>(), N_TIME_T(pView->GetHeader()->GetHoverTime()));
}

// Unlike a guiless main this creates a QApplication, which the widgets need.
QTEST_MAIN(tst_PlaybackTimelineXvfb)
#include "tst_playbacktimeline_xvfb.moc"
