// The timeline table: clicks turn into play requests of the clicked instant
// and row source, the hover preview asks only over recordings, the wheel
// zooms, a click on the scale picks the lock whose flag lies under it, and
// leaving the table takes the hover line away.

#include "timeline_test_util.h"

#include "playback/playbacktimelinedelegate.h"
#include "tests/stays_still.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

// The lock signal points into the view's own list; the spy keeps that pointer.
Q_DECLARE_METATYPE(CPlaybackLockInfo*)

using namespace timeline_test;

// The tests that need a view each build their own ViewFixture, give it recordings or locks, send
// mouse events to its rows or scale and read the signals that follow. Nothing carries over from
// one test to the next.
class tst_TimelineView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowToSrc_data();
    void rowToSrc();
    void clickPlaysInstantOfRow_data();
    void clickPlaysInstantOfRow();
    void middleClickPlaysNothing();
    void clickBelowRowsPlaysNothing();
    void hoverPreviewOnlyOverRecordings_data();
    void hoverPreviewOnlyOverRecordings();
    void restingPointerRepeatsPreview();
    void wheelStepZoomsOnce_data();
    void wheelStepZoomsOnce();
    void scaleClickPicksLock_data();
    void scaleClickPicksLock();
    void leaveHidesHoverLine();
    void timeWindowReachesPainter();
};

void tst_TimelineView::initTestCase()
{
    // The spies store times and sources as QVariant, which for queued or recorded arguments needs
    // the types known to Qt.
    RegisterVideoMetaTypes();
}

// The sources are single bits, 1, 2 and 4 for rows 0 to 2. A row outside that range falls back to
// 1, so callers must rule out a missing row themselves.
void tst_TimelineView::rowToSrc_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("src");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 4;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("3") << 3 << 1;
}

void tst_TimelineView::rowToSrc()
{
    QFETCH(int, row);
    QFETCH(int, src);
    QCOMPARE(int(TimelineView::RowToSrc(row)), src);
}

void tst_TimelineView::clickPlaysInstantOfRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("src");
    // The row is 600 pixels wide. A day gives 144 seconds a pixel, so x = 10 is 1440; five minutes
    // give half a second, so x = 123 is 61.5, cut to 61; level 3 gives 6 seconds, so x = 60 is
    // 360.
    QTest::addColumn<int>("offset");   // from the visible start
    QTest::newRow("centre row, day") << 0 << 10 << 300 << int(Qt::LeftButton) << 1 << 43200;
    QTest::newRow("device row, day") << 1 << 10 << 10 << int(Qt::LeftButton) << 2 << 1440;
    QTest::newRow("backup row, day") << 2 << 10 << 599 << int(Qt::LeftButton) << 4 << 86256;
    QTest::newRow("device row, 5 min") << 1 << 0 << 123 << int(Qt::LeftButton) << 2 << 61;
    QTest::newRow("right button") << 2 << 3 << 60 << int(Qt::RightButton) << 4 << 360;
}

void tst_TimelineView::clickPlaysInstantOfRow()
{
    QFETCH(int, row);
    QFETCH(int, level);
    QFETCH(int, x);
    QFETCH(int, button);
    QFETCH(int, src);
    QFETCH(int, offset);
    ViewFixture oFix;
    oFix.Header()->SetCenterTime(At(Day(), 12));
    oFix.Header()->SetShowLevel(level);
    // The pointer rested elsewhere before: the click's own position counts.
    QMouseEvent oMove(QEvent::MouseMove, oFix.RowPoint(0, 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(oFix.Rows(), &oMove);

    // Both signals write into one list because the order counts: the play request has to come
    // before time_change. Two separate spies would not show that.
    QStringList lstOrder;
    QObject::connect(oFix.pView.get(), &TimelineView::playRecordView, [&](N_TIME_T t, RECORD_SRC_E s) {
        lstOrder << QStringLiteral("play %1 %2").arg(t - oFix.Header()->GetVisibleStart()).arg(int(s));
    });
    QObject::connect(oFix.pView.get(), &TimelineView::time_change,
                     [&](bool b) { lstOrder << QStringLiteral("time_change %1").arg(b); });
    QTest::mouseClick(oFix.Rows(), Qt::MouseButton(button), Qt::NoModifier, oFix.RowPoint(row, x));
    QCOMPARE(lstOrder, QStringList() << QStringLiteral("play %1 %2").arg(offset).arg(src)
                                     << QStringLiteral("time_change 1"));
}

void tst_TimelineView::middleClickPlaysNothing()
{
    ViewFixture oFix;
    QSignalSpy spyPlay(oFix.pView.get(), &TimelineView::playRecordView);
    QSignalSpy spyChange(oFix.pView.get(), &TimelineView::time_change);
    QTest::mouseClick(oFix.Rows(), Qt::MiddleButton, Qt::NoModifier, oFix.RowPoint(1, 200));
    QCOMPARE(spyPlay.count(), 0);
    QCOMPARE(spyChange.count(), 0);
}

void tst_TimelineView::clickBelowRowsPlaysNothing()
{
    ViewFixture oFix;
    // With the last row hidden, two rows of 26 pixels remain and y = 62 lies below them. A click
    // there has no row, and must not become the fallback source of RowToSrc().
    oFix.pView->setRowHidden(2, true);
    QSignalSpy spyPlay(oFix.pView.get(), &TimelineView::playRecordView);
    QTest::mouseClick(oFix.Rows(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 2 * 26 + 10));
    QCOMPARE(spyPlay.count(), 0);
}

void tst_TimelineView::hoverPreviewOnlyOverRecordings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("preview");
    // Device recordings 10:00-11:00 and 13:00-13:30; 144 s a pixel from 00:00.
    QTest::newRow("inside first") << 1 << 260 << true;
    QTest::newRow("inside second") << 1 << 330 << true;
    QTest::newRow("gap") << 1 << 300 << false;
    QTest::newRow("before") << 1 << 100 << false;
    QTest::newRow("other row, same instant") << 0 << 260 << false;
    QTest::newRow("empty row") << 2 << 260 << false;
}

void tst_TimelineView::hoverPreviewOnlyOverRecordings()
{
    QFETCH(int, row);
    QFETCH(int, x);
    QFETCH(bool, preview);
    ViewFixture oFix;
    oFix.mapRecord[RECORD_SRC_DEVICE] = RECORD_LIST{Record(At(Day(), 10), At(Day(), 11), 0, 2),
                                                    Record(At(Day(), 13), At(Day(), 13, 30), 0, 2)};
    // The backup source has an entry with an empty list, while the centre source has no entry;
    // neither may give a preview.
    oFix.mapRecord[RECORD_SRC_BACKUP] = RECORD_LIST();
    oFix.Header()->SetCenterTime(At(Day(), 12));
    QSignalSpy spyHide(oFix.pView.get(), &TimelineView::play_record_view_hide);
    QMouseEvent oMove(QEvent::MouseMove, oFix.RowPoint(row, x), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(oFix.Rows(), &oMove);
    // The move hides an earlier preview at once, whatever lies under the pointer; a new one can
    // only come with the timer.
    QCOMPARE(spyHide.count(), 1);
    QCOMPARE(oFix.Header()->GetHoverPos(), double(x));

    QSignalSpy spyChange(oFix.pView.get(), &TimelineView::play_record_view_change);
    QSignalSpy spyZoom(oFix.pView.get(), &TimelineView::play_record_view_zoom);
    // Calling the timer's slot directly keeps this test free of waiting;
    // restingPointerRepeatsPreview() covers the real timer.
    oFix.pView->OnTimeOut();
    QCOMPARE(spyChange.count(), preview ? 1 : 0);
    QCOMPARE(spyZoom.count(), preview ? 1 : 0);
    if (preview)
    {
        // The time sent is the scale's hover time and the source is that of the row, so the
        // preview shows what the hover line marks.
        QCOMPARE(spyZoom.at(0).at(0).value<N_TIME_T>(), N_TIME_T(oFix.Header()->GetHoverTime()));
        QCOMPARE(spyZoom.at(0).at(1).value<RECORD_SRC_E>(), RECORD_SRC_DEVICE);
        // The position is in screen coordinates, unlike the hover position, which is relative to
        // the scale.
        QCOMPARE(spyChange.at(0).at(0).toPoint().x(), oFix.pView->mapToGlobal(QPoint(x, 0)).x());
    }
}

void tst_TimelineView::restingPointerRepeatsPreview()
{
    ViewFixture oFix;
    oFix.mapRecord[RECORD_SRC_CENTER] = RECORD_LIST{Record(At(Day(), 10), At(Day(), 11))};
    oFix.Header()->SetCenterTime(At(Day(), 12));
    QSignalSpy spyZoom(oFix.pView.get(), &TimelineView::play_record_view_zoom);
    QMouseEvent oMove(QEvent::MouseMove, oFix.RowPoint(0, 260), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(oFix.Rows(), &oMove);
    // The move alone asks for nothing; the first preview comes after the delay.
    QCOMPARE(spyZoom.count(), 0);
    // Two requests without another move show that the timer keeps repeating while the pointer
    // rests.
    QTRY_COMPARE_WITH_TIMEOUT(spyZoom.count(), 2, 2500);
    // Leaving stops it.
    QEvent oLeave(QEvent::Leave);
    QApplication::sendEvent(oFix.pView.get(), &oLeave);
    // Waits long enough for a further request to show up, had the timer gone on after the pointer
    // left.
    test_wait::StaysStill(900);
    QCOMPARE(spyZoom.count(), 2);
}

void tst_TimelineView::wheelStepZoomsOnce_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("up");
    QTest::newRow("away") << 120 << true;
    QTest::newRow("towards") << -120 << false;
}

void tst_TimelineView::wheelStepZoomsOnce()
{
    QFETCH(int, delta);
    QFETCH(bool, up);
    ViewFixture oFix;
    QSignalSpy spyWheel(oFix.pView.get(), &TimelineView::time_line_change);
    const QPoint oPos = oFix.RowPoint(1, 100);
    for (int i = 0; i < 3; ++i)
    {
        // An angle of 120 is one notch of a usual mouse wheel, so each event is one zoom step.
        QWheelEvent oWheel(oPos, oFix.Rows()->mapToGlobal(oPos), QPoint(), QPoint(0, delta), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(oFix.Rows(), &oWheel);
        // An accepted event goes no further, neither to the parent nor to a scroll bar, which is
        // why one step gives one signal and the table stays at 0.
        QVERIFY(oWheel.isAccepted());
    }
    QCOMPARE(spyWheel.count(), 3);
    for (const QList<QVariant>& lstArgs : qAsConst(spyWheel))
        QCOMPARE(lstArgs.at(0).toBool(), up);
    QCOMPARE(oFix.pView->verticalScrollBar()->value(), 0);
}

void tst_TimelineView::scaleClickPicksLock_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("offset");   // click instant minus the lock's start
    QTest::addColumn<QString>("picked");
    // Tolerance: a fifth of a division (1440 s at level 10, 12 s at level 0).
    QTest::newRow("day, 1 s") << 10 << 1 << "b";
    // The distance counts on both sides: a click before the lock's start picks it too.
    QTest::newRow("day, -1400 s") << 10 << -1400 << "b";
    QTest::newRow("day, 1500 s") << 10 << 1500 << "";
    QTest::newRow("5 min, 10 s") << 0 << 10 << "b";
    // The lock lasts 600 seconds, so this click lies inside it and still picks nothing: what
    // matters is the distance to the start, where the flag is.
    QTest::newRow("5 min, 20 s") << 0 << 20 << "";
    // Exactly 12 seconds is still within the tolerance.
    QTest::newRow("5 min, -12 s") << 0 << -12 << "b";
}

void tst_TimelineView::scaleClickPicksLock()
{
    QFETCH(int, level);
    QFETCH(int, offset);
    QFETCH(QString, picked);
    ViewFixture oFix;
    oFix.Header()->SetCenterTime(At(Day(), 12));
    oFix.Header()->SetShowLevel(level);
    // Set only to read which instant x = 300 stands for; the locks are then placed around it. The
    // mouse move below changes the hover position, so the click must use its own.
    oFix.Header()->SetHoverPos(300);
    const int nClicked = oFix.Header()->GetHoverTime();
    // This lock starts 20000 seconds before the other, far outside the tolerance at either level,
    // so picking it would be a mistake in the search.
    oFix.lstLocks.push_back(Lock("a", nClicked - offset - 20000, nClicked - offset - 19000));
    oFix.lstLocks.push_back(Lock("b", nClicked - offset, nClicked - offset + 600));
    // The pointer crossed the rows elsewhere on its way to the scale.
    QMouseEvent oMove(QEvent::MouseMove, oFix.RowPoint(0, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(oFix.Rows(), &oMove);

    qRegisterMetaType<CPlaybackLockInfo*>();
    QSignalSpy spyLock(oFix.pView.get(), &TimelineView::show_lock);
    QTest::mouseClick(oFix.Header()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    // The signal is sent also when no flag lies under the click, with a null pointer, so a
    // receiver must test it before use.
    QCOMPARE(spyLock.count(), 1);
    auto* pLock = spyLock.at(0).at(0).value<CPlaybackLockInfo*>();
    QCOMPARE(pLock ? QString::fromStdString(pLock->strLockId) : QString(), picked);
    if (pLock)
        QCOMPARE(pLock, &oFix.lstLocks.back());
}

void tst_TimelineView::leaveHidesHoverLine()
{
    ViewFixture oFix;
    QMouseEvent oMove(QEvent::MouseMove, oFix.RowPoint(2, 250), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(oFix.Rows(), &oMove);
    QCOMPARE(oFix.pView->GetDelegate()->GetTimeTip(), 250.0);
    // Created after the move, so that the hide signal sent by the move itself isn't counted.
    QSignalSpy spyHide(oFix.pView.get(), &TimelineView::play_record_view_hide);
    QEvent oLeave(QEvent::Leave);
    QApplication::sendEvent(oFix.pView.get(), &oLeave);
    // -1 means no hover line. The painter of the rows and the scale each keep their own position,
    // and leaving has to reset both.
    QCOMPARE(oFix.pView->GetDelegate()->GetTimeTip(), -1.0);
    QCOMPARE(oFix.Header()->GetHoverPos(), -1.0);
    QCOMPARE(spyHide.count(), 1);
}

void tst_TimelineView::timeWindowReachesPainter()
{
    // A bar drawn by the view lies where the scale puts its times.
    ViewFixture oFix;
    oFix.mapRecord[RECORD_SRC_CENTER] = RECORD_LIST{Record(At(Day(), 9), At(Day(), 9, 30), RECTYPE_EVENT)};
    oFix.Header()->SetCenterTime(At(Day(), 9, 15));
    oFix.Header()->SetShowLevel(3);   // 8:45 .. 9:45, 6 s a pixel
    const QImage oImage = oFix.Rows()->grab().toImage();
    // 9:00 is 900 seconds after 8:45, at 6 seconds a pixel 150. The end is taken one second later:
    // 2701 / 3600 * 600 = 450.17, cut to 450.
    const int x1 = 150, x2 = int(double(At(Day(), 9, 30, 1) - At(Day(), 8, 45)) / 3600 * 600);
    // The checks stay a pixel or two off the calculated edges, so they prove the bar's place
    // without depending on how its border pixels are rounded.
    QCOMPARE(oImage.pixelColor(x1 + 1, 10), QColor(0xC3, 0x33, 0x33));
    QCOMPARE(oImage.pixelColor(x2 - 1, 10), QColor(0xC3, 0x33, 0x33));
    QVERIFY(oImage.pixelColor(x1 - 2, 10) != QColor(0xC3, 0x33, 0x33));
    QVERIFY(oImage.pixelColor(x2 + 1, 10) != QColor(0xC3, 0x33, 0x33));
}

QTEST_MAIN(tst_TimelineView)
#include "tst_timelineview.moc"
