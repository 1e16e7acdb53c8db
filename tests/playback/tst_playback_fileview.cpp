// The recording file list: clipping a day's search result to the day, one
// channel row per channel with the recordings beneath and their source
// icons, the playing mark (by play time and source, or by the file played),
// rebuilds only when the play time leaves the marked recording, the play
// button and double click, and channels the service does not know.

#include "panel_test_util.h"

#include "playback/playback_fileview.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace panel_test;

namespace {

// A row counts as playing when this exact path is among its overlay icons, so the string must
// match the one the view uses.
const QString kPlaying = QStringLiteral(":/pic/status/playback_playing_sign.png");

// Without nChild this gives the channel row, with it the recording beneath. Fetch the item again
// after a rebuild, because the model is reset then.
TreeItem* Row(TreeModel* pModel, int nRow, int nChild = -1)
{
    QModelIndex index = pModel->index(nRow, 0);
    if (nChild >= 0)
        index = pModel->index(nChild, 0, index);
    return TreeModel::ItemOf(index);
}

// Which recording rows (channel, child) carry the playing mark.
QList<QPair<int, int>> Marked(TreeModel* pModel)
{
    // Pairs come out in row order, so expected lists must be ascending. Channel rows themselves
    // are not examined.
    QList<QPair<int, int>> lst;
    for (int r = 0; r < pModel->rowCount(); ++r) {
        for (int c = 0; c < pModel->rowCount(pModel->index(r, 0)); ++c) {
            if (Row(pModel, r, c)->GetOverlayIcons().contains(kPlaying))
                lst << qMakePair(r, c);
        }
    }
    return lst;
}

} // namespace

// The service runs once for the whole class, while the view is made anew for each test. Tests hand
// in records directly and read the result back through the model, so row numbers in the checks
// depend on how the view orders sources.
class tst_PlaybackFileView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clipsToTheDay();
    void dayListShowsOneChannel();
    void channelWithoutRecordingsOfTheDay();
    void unknownAndInvalidChannels();
    void sourceIcons_data();
    void sourceIcons();
    void filePlayedIsMarked();
    void playTimeMarksAndNarrowsRebuilds();
    void twoChannelsBothMarked();
    void playButtonAndDoubleClick();
    void rebuildKeepsExpansion();
    void getRecordsCopies();

private:
    QMap<RECORD_SRC_E, RECORD_LIST> TwoSources() const;

    demo_service::Fixture m_oSvc;
    std::unique_ptr<PlaybackFileView> m_pView;
    // Borrowed from m_pView, so it has to be fetched again whenever the view is replaced.
    TreeModel* m_pModel = nullptr;
};

void tst_PlaybackFileView::initTestCase()
{
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_PlaybackFileView::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_PlaybackFileView::init()
{
    // Qt Test calls init() before each data row too, so no records, play source or mark carry over
    // from one case to the next.
    m_pView.reset(new PlaybackFileView);
    m_pView->resize(222, 600);
    m_pModel = m_pView->GetModel();
}

void tst_PlaybackFileView::cleanup()
{
    m_pView.reset();
    // Stopped here and not in the test that starts the capture, because a failing QCOMPARE returns
    // from the test at once.
    svc_test::StopLogCapture();
}

// The tests rely on the rows this gives: 0 is centre 1:30-2:30, 1 is device 1:00-2:00, 2 is device
// 3:00-4:00. Rows 0 and 1 overlap from 1:30 to 2:00, so a time in between needs the source to
// decide.
QMap<RECORD_SRC_E, RECORD_LIST> tst_PlaybackFileView::TwoSources() const
{
    const QDate d = Day();
    QMap<RECORD_SRC_E, RECORD_LIST> map;
    map[RECORD_SRC_DEVICE] = {Record(Camera1(), At(d, 1), At(d, 2), 2), Record(Camera1(), At(d, 3), At(d, 4), 2)};
    map[RECORD_SRC_CENTER] = {Record(Camera1(), At(d, 1, 30), At(d, 2, 30), 1)};
    return map;
}

void tst_PlaybackFileView::clipsToTheDay()
{
    const QDate d = Day();
    QMap<RECORD_SRC_E, RECORD_LIST> map;
    // One recording runs in over midnight, one ends exactly at 0:00 and one runs out over the next
    // midnight. The second only touches the day and must be dropped, which leaves two.
    map[RECORD_SRC_CENTER] = {Record(Camera1(), At(d.addDays(-1), 23, 50), At(d, 0, 10), 1),
                              Record(Camera1(), At(d.addDays(-1), 22), At(d, 0), 1),
                              Record(Camera1(), At(d, 23), At(d.addDays(1), 1), 1)};
    map[RECORD_SRC_BACKUP] = {Record(Camera1(), At(d.addDays(1), 1), At(d.addDays(1), 2), 4)};
    const QMap<RECORD_SRC_E, RECORD_LIST> mapDay = PlaybackFileView::ClipToDay(d, map);
    // A source whose recordings all fall outside the day keeps its key with an empty list, so both
    // sources are still counted.
    QCOMPARE(mapDay.size(), 2);
    QVERIFY(mapDay.value(RECORD_SRC_BACKUP).empty());
    const RECORD_LIST& lst = mapDay[RECORD_SRC_CENTER];
    QCOMPARE(int(lst.size()), 2);
    QCOMPARE(lst.front().nStartTime, At(d, 0));
    QCOMPARE(lst.front().nEndTime, At(d, 0, 10));
    QCOMPARE(lst.back().nStartTime, At(d, 23));
    // The day ends at 23:59:59, not at 0:00 of the next day, so the recording from 23:00 to 1:00
    // is cut to that second.
    QCOMPARE(lst.back().nEndTime, At(d, 23, 59, 59));

    // The unclipped map goes in on purpose: SetDayRecords has to clip by itself and show the same
    // two recordings.
    m_pView->SetDayRecords(Camera1(), d, &map);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 2);
    QCOMPARE(Row(m_pModel, 0, 0)->GetText(), QStringLiteral("2026/03/10  00:00:00~2026/03/10  00:10:00"));
}

void tst_PlaybackFileView::dayListShowsOneChannel()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map = TwoSources();
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    // The second call replaces the first channel instead of adding to it. The records still name
    // Camera1, yet the row must follow the channel passed as argument.
    m_pView->SetDayRecords(Camera2(), Day(), &map);
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(Row(m_pModel, 0)->Record().varId.toLongLong(), qint64(Camera2()));
    QCOMPARE(Row(m_pModel, 0)->GetText(), QString::fromStdString(NameOf(Camera2())));
    // Centre recordings (source 1) come before the device's (source 2).
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 3);
    QCOMPARE(Row(m_pModel, 0, 0)->GetIcon(), QStringLiteral(":/pic/button/center_record.png"));
    QCOMPARE(Row(m_pModel, 0, 1)->GetIcon(), QStringLiteral(":/pic/button/device_record.png"));
}

void tst_PlaybackFileView::channelWithoutRecordingsOfTheDay()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map;
    map[RECORD_SRC_CENTER] = {Record(Camera1(), At(Day().addDays(2), 1), At(Day().addDays(2), 2), 1)};
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    // The channel row stays even when clipping leaves nothing to put beneath it.
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 0);
}

void tst_PlaybackFileView::unknownAndInvalidChannels()
{
    svc_test::StartLogCapture();
    const CHN_ID lUnknown = MakeChnId(9, 999);
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> map;
    // An id of -1 is skipped silently, while an unknown but well-formed id is skipped with a log
    // line. Comparing the whole log list below checks both.
    map[-1] = TwoSources();
    map[lUnknown] = TwoSources();
    map[Camera1()] = TwoSources();
    m_pView->SetRecords(map);
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(Row(m_pModel, 0)->Record().varId.toLongLong(), qint64(Camera1()));
    const QStringList lstLog = LogTexts("playback_fileview");
    QCOMPARE(lstLog, QStringList{QStringLiteral("Fail to Get (chn: %1) channel bean").arg(lUnknown)});
}

void tst_PlaybackFileView::sourceIcons_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("icon");
    QTest::newRow("centre") << 1 << ":/pic/button/center_record.png";
    QTest::newRow("device") << 2 << ":/pic/button/device_record.png";
    QTest::newRow("backup") << 4 << ":/pic/button/backup_record.png";
    // Local recordings share the device icon; source 16 gets an empty icon but still has its row.
    QTest::newRow("local") << 8 << ":/pic/button/device_record.png";
    QTest::newRow("16") << 16 << "";
}

void tst_PlaybackFileView::sourceIcons()
{
    QFETCH(int, source);
    QFETCH(QString, icon);
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> map;
    // The number serves both as map key and as the record's own source, so the two agree in every
    // case.
    map[Camera1()][RECORD_SRC_E(source)] = {Record(Camera1(), At(Day(), 1), At(Day(), 2), source)};
    m_pView->SetRecords(map);
    QCOMPARE(Row(m_pModel, 0, 0)->GetIcon(), icon);
    QCOMPARE(Row(m_pModel, 0, 0)->GetButtons().size(), 1);
    // Button 0 is the play button, the same number the tests pass to on_pushTreeItemButton.
    // Channel rows have no button.
    QCOMPARE(Row(m_pModel, 0, 0)->GetButtons().at(0).first, 0);
    QVERIFY(Row(m_pModel, 0)->GetButtons().isEmpty());
}

void tst_PlaybackFileView::filePlayedIsMarked()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map = TwoSources();
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    QSignalSpy oPlay(m_pView.get(), &PlaybackFileView::sigPlayRecordByFile);
    QModelIndex index = IndexOf(m_pModel, 0, 2);
    // Neither play source nor play time has been set, so the mark can come only from the file that
    // was played. A play time of 0 must leave it alone.
    m_pView->on_pushTreeItemButton(0, index);
    QCOMPARE(oPlay.count(), 1);
    QCOMPARE((QList<QPair<int, int>>{{0, 2}}), Marked(m_pModel));
    m_pView->SetPlayTime(0);
    QCOMPARE((QList<QPair<int, int>>{{0, 2}}), Marked(m_pModel));

    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> mapAll;
    mapAll[Camera1()] = TwoSources();
    // New records drop the mark of the played file, and a later play time of 0 must not bring it
    // back, although the same recording is in the list again.
    m_pView->SetRecords(mapAll);
    QVERIFY(Marked(m_pModel).isEmpty());
    m_pView->SetPlayTime(0);
    QVERIFY(Marked(m_pModel).isEmpty());
}

void tst_PlaybackFileView::playTimeMarksAndNarrowsRebuilds()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map = TwoSources();
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    m_pView->SetPlaySrc(RECORD_SRC_DEVICE);
    // Created after SetPlaySrc, so only resets caused by play time changes are counted.
    QSignalSpy oResets(m_pModel, &QAbstractItemModel::modelReset);
    m_pView->SetPlayTime(At(Day(), 1, 45)); // inside both 1:00-2:00 (device) and 1:30-2:30 (centre)
    QCOMPARE((QList<QPair<int, int>>{{0, 1}}), Marked(m_pModel));
    QCOMPARE(m_pView->MarkStart(), At(Day(), 1));
    QCOMPARE(m_pView->MarkEnd(), At(Day(), 2));
    const int nResets = oResets.count();
    QVERIFY(nResets > 0);
    m_pView->SetPlayTime(At(Day(), 1, 50));
    // The end is inclusive: 1:50 and 2:00 both lie within the marked 1:00-2:00, so the reset count
    // must not move.
    m_pView->SetPlayTime(At(Day(), 2));
    QCOMPARE(oResets.count(), nResets);
    // At 2:00:01 the device recording is over. The centre one still runs until 2:30, but it has
    // the wrong source, so the mark goes and none replaces it.
    m_pView->SetPlayTime(At(Day(), 2) + 1);
    QVERIFY(oResets.count() > nResets);
    QVERIFY(Marked(m_pModel).isEmpty());
    m_pView->SetPlayTime(At(Day(), 3, 10));
    QCOMPARE((QList<QPair<int, int>>{{0, 2}}), Marked(m_pModel));
}

void tst_PlaybackFileView::twoChannelsBothMarked()
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> map;
    map[Camera1()] = TwoSources();
    map[Camera2()] = TwoSources();
    m_pView->SetRecords(map);
    m_pView->SetPlaySrc(RECORD_SRC_CENTER);
    // 2:10 lies only in the centre recording 1:30-2:30. Time and source are matched in each
    // channel separately, so both channels get a mark.
    m_pView->SetPlayTime(At(Day(), 2, 10));
    QCOMPARE((QList<QPair<int, int>>{{0, 0}, {1, 0}}), Marked(m_pModel));
}

void tst_PlaybackFileView::playButtonAndDoubleClick()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map = TwoSources();
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    QSignalSpy oPlay(m_pView.get(), &PlaybackFileView::sigPlayRecordByFile);
    CRecordBean oSeen;
    // The record is copied inside the slot, because the signal passes a pointer and the spy would
    // keep just that pointer.
    connect(m_pView.get(), &PlaybackFileView::sigPlayRecordByFile, this,
            [&oSeen](CRecordBean* pRecord) { oSeen = *pRecord; });
    QModelIndex channel = IndexOf(m_pModel, 0);
    m_pView->on_pushTreeItemButton(0, channel);
    QModelIndex recording = IndexOf(m_pModel, 0, 1);
    // A press with -1 is not on the play button, so even a recording row must not start playing.
    m_pView->on_pushTreeItemButton(-1, recording);
    m_pView->OnTreeDoubleClicked(channel);
    QCOMPARE(oPlay.count(), 0);

    m_pView->OnTreeDoubleClicked(recording);
    QCOMPARE(oPlay.count(), 1);
    QCOMPARE(oSeen.nStartTime, At(Day(), 1));
    QCOMPARE(oSeen.nRecordSrc, 2);
    // Playing marks the recording and can reset the model, which invalidates earlier indexes, so
    // the next one is looked up afresh.
    recording = IndexOf(m_pModel, 0, 2);
    m_pView->on_pushTreeItemButton(0, recording);
    QCOMPARE(oPlay.count(), 2);
    QCOMPARE(oSeen.nStartTime, At(Day(), 3));
}

void tst_PlaybackFileView::rebuildKeepsExpansion()
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> map;
    map[Camera1()] = TwoSources();
    map[Camera2()] = TwoSources();
    m_pView->SetRecords(map);
    m_pView->show();
    TreeViewEx* pTree = m_pView->GetTree();
    // The two channels are put in opposite states, so a rebuild that expands or collapses
    // everything fails one of the checks.
    pTree->expand(IndexOf(m_pModel, 0));
    pTree->collapse(IndexOf(m_pModel, 1));
    m_pView->SetPlaySrc(RECORD_SRC_DEVICE);
    QVERIFY(pTree->isExpanded(IndexOf(m_pModel, 0)));
    QVERIFY(!pTree->isExpanded(IndexOf(m_pModel, 1)));
}

void tst_PlaybackFileView::getRecordsCopies()
{
    QMap<RECORD_SRC_E, RECORD_LIST> map = TwoSources();
    m_pView->SetDayRecords(Camera1(), Day(), &map);
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> mapOut;
    m_pView->GetRecords(&mapOut);
    QCOMPARE(mapOut.keys(), QList<CHN_ID>{Camera1()});
    QCOMPARE(int(mapOut[Camera1()][RECORD_SRC_DEVICE].size()), 2);
    m_pView->Clear();
    QCOMPARE(m_pModel->rowCount(), 0);
    // Read after Clear() to show that the caller's map does not share its contents with the view.
    QCOMPARE(int(mapOut[Camera1()][RECORD_SRC_CENTER].size()), 1);
}

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_PlaybackFileView)
#include "tst_playback_fileview.moc"
