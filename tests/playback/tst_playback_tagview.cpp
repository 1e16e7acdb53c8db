// The tag list: the day filter of one channel's tags, a tag search result
// per channel, playing per playback type and the mark of the current tag,
// confirmed renames and deletions, the keyword, the tag announced for
// selection at the next reload and the row value that carries a tag.

#include "panel_test_util.h"

#include "playback/playback_tagview.h"

#include "tests/notices_capture.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace panel_test;

namespace {

// With nChild left at -1 this gives the top-level channel row, otherwise one of its tags:
// Row(m_pModel, 0) is the first channel, Row(m_pModel, 0, 1) its second tag.
TreeItem* Row(TreeModel* pModel, int nRow, int nChild = -1)
{
    return TreeModel::ItemOf(IndexOf(pModel, nRow, nChild));
}

// Collects the child texts in row order, so a comparison with a list checks the order of the tags
// as well as their presence.
QStringList Names(TreeModel* pModel, int nRow)
{
    QStringList lst;
    for (int c = 0; c < pModel->rowCount(IndexOf(pModel, nRow)); ++c)
        lst << Row(pModel, nRow, c)->GetText();
    return lst;
}

} // namespace

// One demo service serves the whole run, while the view is built anew around each test, so no tag
// list, keyword or current row carries over from one test to the next.
class tst_PlaybackTagView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init() and cleanup() around each data row too, so the five rows of dayFilter()
    // work on five separate views.
    void init();
    void cleanup();

    void dayFilter_data();
    void dayFilter();
    void emptyDayForgetsCurrentTag();
    void tagSearchResult();
    void playPerType_data();
    void playPerType();
    void clicksBesideButtonPlayNothing();
    void newListClearsKeyword();
    void confirmedChanges();
    void changeOfUnknownChannelLogs();
    void pendingSelection();
    void selectedTag();
    void rowValueRoundTrip();

private:
    RECORDTAG_LIST DayTags() const;

    demo_service::Fixture m_oSvc;
    std::unique_ptr<PlaybackTagView> m_pView;
    // Not owned: it comes from m_pView and is valid from init() until cleanup() destroys that
    // view.
    TreeModel* m_pModel = nullptr;
};

void tst_PlaybackTagView::initTestCase()
{
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_PlaybackTagView::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_PlaybackTagView::init()
{
    m_pView.reset(new PlaybackTagView);
    m_pView->resize(222, 500);
    // Fetched again for each view, because the pointer of the previous test went with its view.
    m_pModel = m_pView->GetModel();
}

void tst_PlaybackTagView::cleanup()
{
    m_pView.reset();
    // Done here and not in the test that starts the capture, because a failed QCOMPARE returns
    // from the test at once and would skip a stop at its end.
    svc_test::StopLogCapture();
}

// The tests address these tags by position: child 1 is t2, "door", at 10:00, and child 2 is t3,
// "yard", at 11:00. A change of order or number here breaks their indexes.
RECORDTAG_LIST tst_PlaybackTagView::DayTags() const
{
    return {Tag(Camera1(), "t1", At(Day(), 9), "gate"), Tag(Camera1(), "t2", At(Day(), 10), "door"),
            Tag(Camera1(), "t3", At(Day(), 11), "yard")};
}

void tst_PlaybackTagView::dayFilter_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("kept");
    // The day runs from 00:00:00 to 23:59:59, both included. The casts are needed because Qt Test
    // checks the type of a value against its column at run time.
    QTest::newRow("first second") << qint64(At(Day(), 0)) << true;
    QTest::newRow("noon") << qint64(At(Day(), 12)) << true;
    QTest::newRow("last second") << qint64(At(Day(), 23, 59, 59)) << true;
    QTest::newRow("next day") << qint64(At(Day().addDays(1), 0)) << false;
    QTest::newRow("day before") << qint64(At(Day(), 0) - 1) << false;
}

void tst_PlaybackTagView::dayFilter()
{
    QFETCH(qint64, time);
    QFETCH(bool, kept);
    // The probe stands between 06:00 and 07:00 whatever its own time is. At 23:59:59 the expected
    // rows are still early, probe, late, so the filter keeps the order of the list and does not
    // sort by time.
    RECORDTAG_LIST lst{Tag(Camera1(), "a", At(Day(), 6), "early"), Tag(Camera1(), "x", time, "probe"),
                       Tag(Camera1(), "b", At(Day(), 7), "late")};
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(Row(m_pModel, 0)->GetText(), QString::fromStdString(NameOf(Camera1())));
    // The parentheses around the lists keep the preprocessor from splitting the macro arguments at
    // the commas inside the braces.
    QCOMPARE(Names(m_pModel, 0), kept ? (QStringList{"early", "probe", "late"}) : (QStringList{"early", "late"}));
    // The stored map holds the filtered list as well, not just the rows shown.
    QCOMPARE(int(m_pView->GetTagMap()[Camera1()].size()), kept ? 3 : 2);
}

void tst_PlaybackTagView::emptyDayForgetsCurrentTag()
{
    // Type 100 is the one in which a double click marks the tag, as playPerType() shows; without
    // it there would be no current tag to forget.
    m_pView->SetPlaybackType(100);
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QModelIndex index = IndexOf(m_pModel, 0, 1);
    m_pView->OnTreeDoubleClicked(index);
    QCOMPARE(m_pView->CurrentTag().strTagId, std::string("t2"));

    RECORDTAG_LIST lstEmpty;
    // A day without tags still shows the channel row, with no children, and drops the current tag.
    m_pView->SetDayTags(Camera1(), Day(), lstEmpty, RECORD_SRC_CENTER);
    QCOMPARE(m_pModel->rowCount(), 1);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 0);
    QVERIFY(m_pView->CurrentTag().strTagId.empty());
    // The same list comes back with t2 in it. Had the view still remembered t2, its row would
    // carry state 1 again.
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(Row(m_pModel, 0, c)->Record().nState, 0);
}

void tst_PlaybackTagView::tagSearchResult()
{
    std::map<CHN_ID, RECORDTAG_LIST> map;
    const CHN_ID lCamera3 = MakeChnId(3, 101);
    const CHN_ID lUnknown = MakeChnId(9, 999);
    // The channels are entered in the reverse of the row order expected below. The two tags of
    // Camera2 are given with the later one first and have to stay that way.
    map[lCamera3] = {};
    map[Camera2()] = {Tag(Camera2(), "b2", At(Day(), 8), "second"), Tag(Camera2(), "b1", At(Day(), 7), "first")};
    map[Camera1()] = {Tag(Camera1(), "a1", At(Day(), 9), "one")};
    map[lUnknown] = {Tag(lUnknown, "u", At(Day(), 9), "lost")};
    m_pView->SetTagMap(map);
    // Four channels go in and three rows come out: the channel 9/999 gets no row, while the third
    // camera gets one although its list is empty.
    QCOMPARE(m_pModel->rowCount(), 3);
    QCOMPARE(Row(m_pModel, 0)->Record().varId.toLongLong(), qint64(Camera1()));
    QCOMPARE(Row(m_pModel, 1)->Record().varId.toLongLong(), qint64(Camera2()));
    QCOMPARE(Row(m_pModel, 2)->Record().varId.toLongLong(), qint64(lCamera3));
    QCOMPARE(Names(m_pModel, 1), (QStringList{"second", "first"}));
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 2)), 0);
    QVERIFY(m_pView->GetTree()->isExpanded(IndexOf(m_pModel, 0)));
    QVERIFY(m_pView->GetTree()->isExpanded(IndexOf(m_pModel, 1)));
    // The map keeps all four entries, the one without a row included, so the size of the map and
    // the number of channel rows may differ.
    QCOMPARE(int(m_pView->GetTagMap().size()), 4);
    QCOMPARE(int(m_pView->GetTagMap().count(lUnknown)), 1);
}

void tst_PlaybackTagView::playPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("marked");
    // "times" counts playRecTag, which carries just the time, and "windows" counts play_RecTag,
    // which carries the whole tag. Type 200 sends neither signal and sets no mark.
    QTest::newRow("normal") << 0 << 1 << 0 << false;
    QTest::newRow("tags") << 100 << 0 << 1 << true;
    QTest::newRow("locks") << 200 << 0 << 0 << false;
}

void tst_PlaybackTagView::playPerType()
{
    QFETCH(int, type);
    QFETCH(int, times);
    QFETCH(int, windows);
    QFETCH(bool, marked);
    m_pView->SetPlaybackType(type);
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    m_pView->GetTree()->collapse(IndexOf(m_pModel, 0));
    // Leaves the channel open by an explicit call, so that the last check of this test shows that
    // the double click did not fold it.
    m_pView->GetTree()->expand(IndexOf(m_pModel, 0));
    QSignalSpy oTimes(m_pView.get(), &PlaybackTagView::playRecTag);
    QSignalSpy oWindows(m_pView.get(), &PlaybackTagView::play_RecTag);
    CPlaybackTagInfo oPlayed;
    // The signal passes a pointer, so the tag is copied while the signal is being sent, and the
    // checks below do not depend on how long the object behind the pointer lives.
    connect(m_pView.get(), &PlaybackTagView::play_RecTag, this, [&](CPlaybackTagInfo* p) { oPlayed = *p; });
    QModelIndex index = IndexOf(m_pModel, 0, 1);
    m_pView->OnTreeDoubleClicked(index);
    QCOMPARE(oTimes.count(), times);
    QCOMPARE(oWindows.count(), windows);
    // The argument is read just when a signal is expected, since at(0) on an empty spy is not
    // allowed. The count was compared above.
    if (times)
        QCOMPARE(oTimes.at(0).at(0).value<N_TIME_T>(), At(Day(), 10));
    if (windows) {
        QCOMPARE(oPlayed.strTagId, std::string("t2"));
        QCOMPARE(oPlayed.lTagTime, At(Day(), 10));
        QCOMPARE(oPlayed.strTagName, std::string("door"));
    }
    // State 1 is the mark of the current tag. The row before the clicked one must stay at 0.
    QCOMPARE(Row(m_pModel, 0, 1)->Record().nState == 1, marked);
    QCOMPARE(Row(m_pModel, 0, 0)->Record().nState, 0);
    QVERIFY(m_pView->GetTree()->isExpanded(IndexOf(m_pModel, 0)));
}

void tst_PlaybackTagView::clicksBesideButtonPlayNothing()
{
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QSignalSpy oTimes(m_pView.get(), &PlaybackTagView::playRecTag);
    QModelIndex tag = IndexOf(m_pModel, 0, 0);
    QModelIndex channel = IndexOf(m_pModel, 0);
    // Three clicks that must not play: button -1 on a tag, button 0 on a channel and a double
    // click on a channel. The last call, button 0 on the same tag, proves that the spy would have
    // noticed. No type is set, so this also covers the view's initial type.
    m_pView->on_pushTreeItemButton(-1, tag);
    m_pView->on_pushTreeItemButton(0, channel);
    m_pView->OnTreeDoubleClicked(channel);
    QCOMPARE(oTimes.count(), 0);
    m_pView->on_pushTreeItemButton(0, tag);
    QCOMPARE(oTimes.count(), 1);
}

void tst_PlaybackTagView::newListClearsKeyword()
{
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    m_pView->OnFilter(QStringLiteral("door"));
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 1);
    QSignalSpy oClear(m_pView.get(), &PlaybackTagView::clear_search);
    // Even the same list counts as a new one: clear_search is sent once and all three tags are
    // back, where the keyword had left one.
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QCOMPARE(oClear.count(), 1);
    QCOMPARE(m_pModel->rowCount(IndexOf(m_pModel, 0)), 3);
}

void tst_PlaybackTagView::confirmedChanges()
{
    m_pView->SetPlaybackType(100);
    std::map<CHN_ID, RECORDTAG_LIST> map;
    // Two tags share the id "dup", to show how far a change reaches.
    map[Camera1()] = {Tag(Camera1(), "t1", At(Day(), 9), "gate"), Tag(Camera1(), "dup", At(Day(), 10), "door"),
                      Tag(Camera1(), "dup", At(Day(), 11), "yard")};
    m_pView->SetTagMap(map);
    // Made current before the rename, to show that a rename leaves the current row alone.
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0, 2));
    QSignalSpy oClear(m_pView.get(), &PlaybackTagView::clear_search);

    // The change carries time 0 while the tag lies at 10:00, so the match goes by channel and id.
    // The first "dup" becomes "porch" and the second stays "yard".
    CPlaybackTagInfo oRenamed = Tag(Camera1(), "dup", 0, "porch");
    m_pView->ApplyTagChange(oRenamed, false);
    QCOMPARE(Names(m_pModel, 0), (QStringList{"gate", "porch", "yard"}));
    QCOMPARE(m_pView->GetTree()->currentIndex(), IndexOf(m_pModel, 0, 2));
    QCOMPARE(oClear.count(), 0);

    CPlaybackTagInfo oDeleted = Tag(Camera1(), "t1", 0, "");
    m_pView->ApplyTagChange(oDeleted, true);
    QCOMPARE(Names(m_pModel, 0), (QStringList{"porch", "yard"}));
    // An unknown id on a known channel removes nothing.
    CPlaybackTagInfo oMissing = Tag(Camera1(), "none", 0, "");
    m_pView->ApplyTagChange(oMissing, true);
    QCOMPARE(Names(m_pModel, 0), (QStringList{"porch", "yard"}));
}

void tst_PlaybackTagView::changeOfUnknownChannelLogs()
{
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    // Started after the list is set, so that the comparison sees just the text logged by the
    // change.
    svc_test::StartLogCapture();
    // Camera1 does have a t1. A search by id alone would delete it, which the last check rules
    // out.
    CPlaybackTagInfo oTag = Tag(Camera2(), "t1", 0, "x");
    m_pView->ApplyTagChange(oTag, true);
    QCOMPARE(LogTexts("playback_tagview"),
             QStringList{QStringLiteral(" modify or del tag not find %1~t1").arg(Camera2())});
    QCOMPARE(Names(m_pModel, 0), (QStringList{"gate", "door", "yard"}));
}

void tst_PlaybackTagView::pendingSelection()
{
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    // The first row is made current so that keeping the current row and choosing the announced tag
    // give different results.
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0, 0));
    const CPlaybackTagInfo oNew = Tag(Camera1(), "t4", At(Day(), 12), "new");
    // Announced before the tag is in the list. It takes effect at the reload below, where t4 is
    // the fourth child, index 3.
    m_pView->SetPendingSelection(oNew);
    lst.push_back(oNew);
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QCOMPARE(m_pView->GetTree()->currentIndex(), IndexOf(m_pModel, 0, 3));
    // Used once: the next reload keeps the row that is current then.
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0, 1));
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QCOMPARE(m_pView->GetTree()->currentIndex(), IndexOf(m_pModel, 0, 1));
    // A channel row is never made current again.
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0));
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    QVERIFY(m_pView->GetTree()->currentIndex() != IndexOf(m_pModel, 0));
}

void tst_PlaybackTagView::selectedTag()
{
    test_notices::Notices oNotices;
    RECORDTAG_LIST lst = DayTags();
    m_pView->SetDayTags(Camera1(), Day(), lst, RECORD_SRC_CENTER);
    CPlaybackTagInfo oTag;
    // No current row and a current channel row are both refused, each with its own notice, hence
    // the same text twice below.
    m_pView->GetTree()->setCurrentIndex(QModelIndex());
    QVERIFY(!m_pView->GetSelectedTag(oTag));
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0));
    QVERIFY(!m_pView->GetSelectedTag(oTag));
    QCOMPARE(oNotices.Texts(), (QStringList{"Please select a tag.", "Please select a tag."}));
    m_pView->GetTree()->setCurrentIndex(IndexOf(m_pModel, 0, 2));
    QVERIFY(m_pView->GetSelectedTag(oTag));
    QCOMPARE(oTag.lChnId, Camera1());
    QCOMPARE(oTag.strTagId, std::string("t3"));
    QCOMPARE(oTag.lTagTime, At(Day(), 11));
    QCOMPARE(oTag.strTagName, std::string("yard"));
}

void tst_PlaybackTagView::rowValueRoundTrip()
{
    // The channel number is above 32 bits: 5 * 2^32 + 101 = 21474836581. Cut to 32 bits it would
    // come back as 101. The name has a non-ASCII letter to check its conversion.
    const CPlaybackTagInfo oTag = Tag((qint64(5) << 32) | 101, "id-7", At(Day(), 13, 14, 15), "Tür");
    const QString strValue = PlaybackTagView::RowValue(oTag);
    QVERIFY(strValue.startsWith(QStringLiteral("%1$id-7$").arg((qint64(5) << 32) | 101)));
    // The name is handed over beside the value, so a caller has to supply the row's text to get
    // the full tag back.
    const CPlaybackTagInfo oBack = PlaybackTagView::TagOf(strValue, QStringLiteral("Tür"));
    QCOMPARE(oBack.lChnId, oTag.lChnId);
    QCOMPARE(oBack.strTagId, oTag.strTagId);
    QCOMPARE(oBack.lTagTime, oTag.lTagTime);
    QCOMPARE(oBack.strTagName, oTag.strTagName);
    // An empty tag id keeps its place.
    QCOMPARE(PlaybackTagView::TagOf(PlaybackTagView::RowValue(Tag(7, "", At(Day(), 1), "x")), "x").lTagTime,
             At(Day(), 1));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_PlaybackTagView)
#include "tst_playback_tagview.moc"
