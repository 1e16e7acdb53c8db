// The pane playback state's tag and lock caches, the requests it sends for
// them, and the clip and lock marks.

#include "playbackmgr_log.h"
#include "video_test_util.h"

#include "framework/txt_errcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QtTest>

using namespace video_test;

namespace {

// Shared by the builders below, the channel given to the pane in init() and the ids expected in
// the logged searches, so all of them must use the same value.
const CHN_ID kChn = 77;

CPlaybackTagInfo Tag(const QString& strId, const QString& strTime, const QString& strName)
{
    CPlaybackTagInfo oTag;
    oTag.lChnId = kChn;
    oTag.strTagId = strId.toStdString();
    oTag.lTagTime = T(strTime);
    oTag.strTagName = strName.toStdString();
    return oTag;
}

CPlaybackLockInfo Lock(const QString& strId, const QString& strBegin, const QString& strEnd)
{
    CPlaybackLockInfo oLock;
    oLock.lChnId = kChn;
    oLock.strLockId = strId.toStdString();
    oLock.nStartTime = T(strBegin);
    oLock.nEndTime = T(strEnd);
    return oLock;
}

} // namespace

// Each test feeds answers or marks straight into the manager and compares the text lines its log
// collected. Take() hands over those lines and empties the log, so a comparison covers just what
// happened since the previous Take(), and the order of the lines counts too.
class tst_VideoTagMarks : public PlaybackPaneTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addedTagsKeepTimeOrder();
    void tagSearchAnswer();
    void changedAndDeletedTags();
    void listFormTagAnswer();
    void failedAnswersShowTheErrorOnly_data();
    void failedAnswersShowTheErrorOnly();
    void lockAcrossMidnight();
    void lockSearchAnswer();
    void dateQueries();
    void requestsCarryCopies();
    void marks_data();
    void marks();
    void markWithoutPlayTime();

private:
    // Runs a mark script: "clip+T", "clip-T", "clipX", "lock+T", "lock-T",
    // "lockX" (start, end, cancel) separated by blanks.
    void RunMarks(const QString& strScript);
};

// QtTest runs this before each test function and each data row, so the caches start empty.
// listFormTagAnswer() relies on that when it expects no tag cache at all.
void tst_VideoTagMarks::init()
{
    MakePane(2);
    // A channel of the pane's own.
    m_pMgr->OnFinishPlayback(kChn, 0, 1);
    // Giving the pane its channel may log lines of its own. They are dropped here so that the
    // first Take() in a test holds that test's lines alone.
    m_pLog->Take();
}

void tst_VideoTagMarks::cleanup()
{
    DropPane();
}

void tst_VideoTagMarks::addedTagsKeepTimeOrder()
{
    m_pMgr->OnFinishAddTag(0, Day(), Tag("a", "10:00:00", "A"));
    // The extra parentheses are needed wherever a list has more than one entry: braces do not
    // shield commas from the preprocessor, and QCOMPARE would see too many arguments.
    QCOMPARE(m_pLog->Take(), (QStringList{"add_taginfo A 2", "tags 2026-12-10 [A] 2"}));
    m_pMgr->OnFinishAddTag(0, Day(), Tag("b", "09:00:00", "B"));
    m_pMgr->OnFinishAddTag(0, Day(), Tag("c", "10:00:00", "C"));
    // The list grows from [A] to [B,A] with 09:00, to [B,A,C] with the second 10:00 and to
    // [B,A,C,D] with 11:00. Three answers were logged since the last Take(), so only the final
    // line is compared.
    m_pMgr->OnFinishAddTag(0, Day(), Tag("d", "11:00:00", "D"));
    // Equal times: the later one follows the earlier.
    QCOMPARE(m_pLog->Take().last(), QStringLiteral("tags 2026-12-10 [B,A,C,D] 2"));
    // QCOMPARE needs both sides to have the same type, hence the size_t around the number.
    QCOMPARE(m_pMgr->GetTagCache().value(Day()).size(), size_t(4));
}

void tst_VideoTagMarks::tagSearchAnswer()
{
    // Out of order on purpose: 08:00 must move to the front, while X and Z share 12:00 and must
    // keep the order in which they arrived.
    const RECORDTAG_LIST lstTag{Tag("x", "12:00:00", "X"), Tag("y", "08:00:00", "Y"), Tag("z", "12:00:00", "Z")};
    m_pMgr->OnFinishTagSearch(0, Day().addDays(-1), lstTag);
    QCOMPARE(m_pLog->Take(), QStringList{"tags 2026-12-09 [Y,X,Z] 2"});
    QCOMPARE(m_pMgr->GetDate(), Day().addDays(-1));
    // A failed search refreshes nothing and files nothing.
    m_pMgr->OnFinishTagSearch(5, Day(), RECORDTAG_LIST{Tag("q", "12:00:00", "Q")});
    QCOMPARE(m_pLog->Take(), QStringList());
    // contains() is asked rather than value(), because value() returns an empty list for a missing
    // day as well and could not tell "not filed" from "filed empty".
    QVERIFY(!m_pMgr->GetTagCache().contains(Day()));
}

void tst_VideoTagMarks::changedAndDeletedTags()
{
    svc_test::StartLogCapture();
    // Nothing is cached yet, so the change finds no tag to replace. It must leave a log line and
    // send nothing to the panels.
    m_pMgr->OnFinishModifyDelTag(0, Day(), Tag("a", "10:00:00", "A2"), false);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // Capture ends before the first check, since a failing QCOMPARE returns from the function at
    // once and would leave it running for the tests that follow.
    svc_test::StopLogCapture();
    QCOMPARE(m_pLog->Take(), QStringList());
    bool bLogged = false;
    // Other lines may be captured too, so one line that matches in text, level and source together
    // is enough.
    for (const svc_test::LogLine& oLine : lstLog)
        bLogged = bLogged || (oLine.text == QLatin1String("modify del tag not find in map") && oLine.level == 3
                              && oLine.source == QLatin1String("video_playbackmgr"));
    QVERIFY(bLogged);

    m_pMgr->OnFinishTagSearch(0, Day(), RECORDTAG_LIST{Tag("a", "10:00:00", "A"), Tag("b", "11:00:00", "B"),
                                                           Tag("c", "12:00:00", "C")});
    m_pLog->Take();
    // Renamed and moved later: replaced, still in time order.
    m_pMgr->OnFinishModifyDelTag(0, Day(), Tag("a", "11:30:00", "A2"), false);
    QCOMPARE(m_pLog->Take(), QStringList{"tags 2026-12-10 [B,A2,C] 2"});
    // The last argument turns the change into a deletion. The name is empty here, so the match
    // cannot depend on it.
    m_pMgr->OnFinishModifyDelTag(0, Day(), Tag("c", "12:00:00", ""), true);
    QCOMPARE(m_pLog->Take(), QStringList{"tags 2026-12-10 [B,A2] 2"});
}

void tst_VideoTagMarks::listFormTagAnswer()
{
    // This overload takes no day, which is why it has no cache entry to update and reports the tag
    // itself instead.
    m_pMgr->OnFinishModifyDelTag(0, Tag("a", "10:00:00", "A"), true);
    QCOMPARE(m_pLog->Take(), QStringList{"tag_modify A 1"});
    // No cache is touched by the list form.
    QVERIFY(m_pMgr->GetTagCache().isEmpty());
}

void tst_VideoTagMarks::failedAnswersShowTheErrorOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("add tag") << 0;
    QTest::newRow("change tag, dated") << 1;
    QTest::newRow("change tag, list form") << 2;
    QTest::newRow("add lock") << 3;
    QTest::newRow("delete lock") << 4;
}

void tst_VideoTagMarks::failedAnswersShowTheErrorOnly()
{
    QFETCH(int, kind);
    // One tag and one lock are filed first, so that a wrongly applied addition (size 2) and a
    // wrongly applied deletion (size 0) both show up in the size checks at the end.
    m_pMgr->OnFinishTagSearch(0, Day(), RECORDTAG_LIST{Tag("a", "10:00:00", "A")});
    m_pMgr->OnFinishLockSearch(0, Day(), RECORDLOCK_LIST{Lock("l", "10:00:00", "10:05:00")});
    m_pLog->Take();
    const int nCode = 2019;
    switch (kind)
    {
    case 0: m_pMgr->OnFinishAddTag(nCode, Day(), Tag("b", "11:00:00", "B")); break;
    case 1: m_pMgr->OnFinishModifyDelTag(nCode, Day(), Tag("a", "10:00:00", ""), true); break;
    case 2: m_pMgr->OnFinishModifyDelTag(nCode, Tag("a", "10:00:00", ""), true); break;
    case 3: m_pMgr->OnFinishAddLock(nCode, Lock("m", "11:00:00", "11:05:00")); break;
    default: m_pMgr->OnFinishDelLock(nCode, Lock("l", "10:00:00", "10:05:00")); break;
    }
    // The wording comes from the same error table the program uses, so a changed text does not
    // break the test. The single entry also proves that no add, delete or refresh line was sent.
    QCOMPARE(m_pLog->Take(),
             QStringList{QStringLiteral("notice 0 %1").arg(TxtErrCode::GetInstance()->GetErrText(nCode))});
    QCOMPARE(m_pMgr->GetTagCache().value(Day()).size(), size_t(1));
    QCOMPARE(m_pMgr->GetLockCache().value(Day()).size(), size_t(1));
}

void tst_VideoTagMarks::lockAcrossMidnight()
{
    m_pMgr->OnFinishLockSearch(0, Day(), RECORDLOCK_LIST{Lock("early", "01:00:00", "02:00:00")});
    m_pLog->Take();
    // The lock begins at 23:00 on 2026-12-09 and ends at 01:00 on 2026-12-10, so it belongs to two
    // days, of which only the second is cached so far.
    const CPlaybackLockInfo oLock = Lock("night", "-1 23:00:00", "01:00:00");
    m_pMgr->OnFinishAddLock(0, oLock);
    // Both days list it once: the cached day in begin order, the other new.
    QCOMPARE(m_pLog->Take(), (QStringList{"locks 2026-12-09 [night] 2", "locks 2026-12-10 [night,early] 2",
                                          "add_lockinfo night 2"}));
    m_pMgr->OnFinishDelLock(0, oLock);
    // One line for each day the lock was filed under, although a single answer came in.
    QCOMPARE(m_pLog->Take(), (QStringList{"del_lock 2 night", "del_lock 2 night"}));
    // value() also returns an empty list for a missing day, so this accepts a day that was emptied
    // as well as one that was removed.
    QVERIFY(m_pMgr->GetLockCache().value(Day().addDays(-1)).empty());
    QCOMPARE(m_pMgr->GetLockCache().value(Day()).size(), size_t(1));
}

void tst_VideoTagMarks::lockSearchAnswer()
{
    m_pMgr->OnFinishLockSearch(0, Day(), RECORDLOCK_LIST{Lock("b", "12:00:00", "12:10:00"),
                                                             Lock("a", "08:00:00", "08:10:00")});
    QCOMPARE(m_pLog->Take(), QStringList{"locks 2026-12-10 [a,b] 2"});
    // A failed search refreshes the day empty without filing it.
    m_pMgr->OnFinishLockSearch(3, Day().addDays(-2), RECORDLOCK_LIST{Lock("c", "-1 08:00:00", "-1 09:00:00")});
    // Unlike a failed tag search, which logs nothing, a failed lock search sends a refresh. The
    // lock in the answer must not appear in it.
    QCOMPARE(m_pLog->Take(), QStringList{"locks 2026-12-08 [] 2"});
    QVERIFY(!m_pMgr->GetLockCache().contains(Day().addDays(-2)));
    QCOMPARE(m_pMgr->GetDate(), Day().addDays(-2));
}

void tst_VideoTagMarks::dateQueries()
{
    // Both lists start with an old entry, so finding them empty afterwards proves that the queries
    // clear what the caller passed in, even when there is nothing to return yet.
    RECORDTAG_LIST lstTags{Tag("old", "01:00:00", "old")};
    RECORDLOCK_LIST lstLocks{Lock("old", "01:00:00", "02:00:00")};
    // Uncached: one-day searches of source 1.
    m_pMgr->GetDateTags(Day(), &lstTags);
    m_pMgr->GetDateLocks(Day(), &lstLocks);
    QVERIFY(lstTags.empty() && lstLocks.empty());
    QCOMPARE(m_pLog->Take(), (QStringList{QStringLiteral("search_tags %1 2026-12-10 1").arg(kChn),
                                          QStringLiteral("search_locks %1 2026-12-10 1").arg(kChn)}));
    // Cached: copies and a panel reset.
    m_pMgr->OnFinishTagSearch(0, Day(), RECORDTAG_LIST{Tag("a", "10:00:00", "A")});
    m_pMgr->OnFinishLockSearch(0, Day(), RECORDLOCK_LIST{Lock("l", "10:00:00", "10:05:00")});
    m_pLog->Take();
    m_pMgr->GetDateTags(Day(), &lstTags);
    m_pMgr->GetDateLocks(Day(), &lstLocks);
    QCOMPARE(lstTags.size(), size_t(1));
    QCOMPARE(lstLocks.size(), size_t(1));
    QCOMPARE(m_pLog->Take(), (QStringList{"reset_panel", "reset_panel"}));
    // Without a channel: no request.
    m_pMgr->ResetPlayback();
    m_pLog->Take();
    m_pMgr->GetDateTags(Day().addDays(-5), &lstTags);
    m_pMgr->GetDateLocks(Day().addDays(-5), &lstLocks);
    QVERIFY(lstTags.empty() && lstLocks.empty());
    QCOMPARE(m_pLog->Take(), QStringList());
    // The date moves to the day asked for even though no request went out.
    QCOMPARE(m_pMgr->GetDate(), Day().addDays(-5));
}

void tst_VideoTagMarks::requestsCarryCopies()
{
    CPlaybackTagInfo oSentTag;
    uint ulSentSrc = 0;
    // A queued connection copies the arguments when the signal is emitted and runs the lambda
    // later. A direct one would run before the caller's changes and prove nothing. The lambdas
    // write to locals by reference, so delivery must happen before this function returns.
    connect(m_pMgr.get(), &VideoPlaybackMgr::add_tag, this, [&](const CPlaybackTagInfo& o, uint s) {
        oSentTag = o;
        ulSentSrc = s;
    }, Qt::QueuedConnection);
    CPlaybackLockInfo oSentLock;
    connect(m_pMgr.get(), &VideoPlaybackMgr::del_lock, this, [&](const CPlaybackLockInfo& o) { oSentLock = o; },
            Qt::QueuedConnection);
    QList<CHN_ID> lstSent;
    // QOverload selects the form of the signal that takes a list of channels.
    connect(m_pMgr.get(),
            QOverload<const QList<CHN_ID>&, N_TIME_T, N_TIME_T, uint, QString>::of(&VideoPlaybackMgr::search_tags),
            this, [&](const QList<CHN_ID>& l, N_TIME_T, N_TIME_T, uint, QString) { lstSent = l; },
            Qt::QueuedConnection);

    // The caller changes its objects before the queued requests arrive.
    CPlaybackTagInfo oTag = Tag("t", "10:00:00", "T");
    m_pMgr->AddTag(oTag, 4);
    oTag.strTagName = "changed";
    CPlaybackLockInfo oLock = Lock("l", "10:00:00", "10:05:00");
    m_pMgr->DelLock(oLock);
    oLock.nEndTime = 0;
    QList<CHN_ID> lstChn{1, 2};
    m_pMgr->SearchTags(lstChn, 1, 0, 10, QString());
    lstChn.clear();
    // The three queued calls are delivered here, after the tag name, the lock end and the channel
    // list have all been changed.
    QCoreApplication::processEvents();

    QCOMPARE(oSentTag.strTagName, std::string("T"));
    QCOMPARE(ulSentSrc, 4u);
    QCOMPARE(oSentLock.nEndTime, T("10:05:00"));
    QCOMPARE(lstSent, (QList<CHN_ID>{1, 2}));
}

void tst_VideoTagMarks::RunMarks(const QString& strScript)
{
    // "clip+100" gives a start at 100, "lock-300" an end at 300, and "clipX" a cancel with time 0.
    // Cutting at 4 works because both words have four letters. A step that does not begin with
    // "clip" is treated as a lock, and a time that cannot be parsed becomes 0, so a typo in a
    // script raises no error.
    for (const QString& strStep : strScript.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const bool bClip = strStep.startsWith(QLatin1String("clip"));
        const QString strRest = strStep.mid(4);
        const bool bCancel = strRest == QLatin1String("X");
        const bool bStart = strRest.startsWith(QLatin1Char('+'));
        const N_TIME_T lTime = bCancel ? 0 : strRest.mid(1).toLongLong();
        if (bClip)
            m_pMgr->MarkClip(bStart, bCancel, true, lTime);
        else
            m_pMgr->MarkLock(bStart, bCancel, true, lTime);
    }
}

void tst_VideoTagMarks::marks_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    // These two columns hold the state after the whole script, not after each step.
    QTest::addColumn<bool>("clipping");
    QTest::addColumn<bool>("locking");

    const QString strInvalid = QStringLiteral("notice 1 Invalid parameters.");
    QTest::newRow("clip span") << true << "clip+100 clip-200"
                               << QStringList{"clipBegin 100 2", "clipReset 2", "cut 100 200"} << false << false;
    // The end at 100 lies before the begin at 200, and the cut is still sent as 100 to 200.
    QTest::newRow("clip ended before it began: ordered")
        << true << "clip+200 clip-100" << QStringList{"clipBegin 200 2", "clipReset 2", "cut 100 200"} << false
        << false;
    QTest::newRow("clip of no length: invalid")
        << true << "clip+150 clip-150" << QStringList{"clipBegin 150 2", "clipReset 2", strInvalid} << false << false;
    // With no begin recorded there is no span to cut, yet the reset line is still sent ahead of
    // the notice.
    QTest::newRow("clip ended, never started: invalid")
        << true << "clip-150" << QStringList{"clipReset 2", strInvalid} << false << false;
    // The begin mark is accepted without a channel. Only the end, which would send the cut, is
    // refused.
    QTest::newRow("clip without a channel: invalid")
        << false << "clip+100 clip-200" << QStringList{"clipBegin 100 2", "clipReset 2", strInvalid} << false
        << false;
    QTest::newRow("clip open") << true << "clip+100" << QStringList{"clipBegin 100 2"} << true << false;
    QTest::newRow("clip cancelled") << true << "clip+100 clipX" << QStringList{"clipBegin 100 2", "clipReset 2"}
                                    << false << false;
    // A finished lock is cleared with a begin of -1, where a clip has a reset line of its own.
    QTest::newRow("lock span") << true << "lock+100 lock-300"
                               << QStringList{"lockBegin 100 2", "lockBegin -1 2", "lock 100 300"} << false << false;
    QTest::newRow("lock ended before it began: ordered")
        << true << "lock+300 lock-100" << QStringList{"lockBegin 300 2", "lockBegin -1 2", "lock 100 300"} << false
        << false;
    QTest::newRow("lock of no length: invalid")
        << true << "lock+300 lock-300" << QStringList{"lockBegin 300 2", "lockBegin -1 2", strInvalid} << false
        << false;
    QTest::newRow("lock open") << true << "lock+100" << QStringList{"lockBegin 100 2"} << false << true;
    // Cancelling also switches the lock button off, a line that the normal end of a lock does not
    // send.
    QTest::newRow("lock cancelled")
        << true << "lock+100 lockX" << QStringList{"lockBegin 100 2", "lockBtn 0", "lockBegin -1 2"} << false << false;
    // The open clip is dropped, not finished: no "cut 100 150" appears, and only locking remains
    // set.
    QTest::newRow("lock start closes an open clip first")
        << true << "clip+100 lock+150" << QStringList{"clipBegin 100 2", "clipReset 2", "lockBegin 150 2"} << false
        << true;
    QTest::newRow("clip start closes an open lock first")
        << true << "lock+100 clip+150"
        << QStringList{"lockBegin 100 2", "lockBtn 0", "lockBegin -1 2", "clipBegin 150 2"} << true << false;
}

void tst_VideoTagMarks::marks()
{
    QFETCH(bool, channel);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(bool, clipping);
    QFETCH(bool, locking);

    // Written straight into the pane's status, with -1 for no channel, so that no playback answer
    // adds lines to the log.
    m_pState->Status().lChnId = channel ? kChn : -1;
    RunMarks(script);
    QCOMPARE(m_pLog->Take(), expected);
    QCOMPARE(m_pState->oBean.IsClipping(), clipping);
    QCOMPARE(m_pState->oBean.IsRecordLocking(), locking);
    // The pane's flags and the manager's begin times must agree, with -1 standing for no open
    // mark.
    QCOMPARE(m_pMgr->GetClipBegin() != -1, clipping);
    QCOMPARE(m_pMgr->GetLockBegin() != -1, locking);
}

void tst_VideoTagMarks::markWithoutPlayTime()
{
    // No session on the pane: its time cannot be read.
    m_pState->Status().lChnId = kChn;
    // The third argument is false here, while RunMarks() passes true along with a time. The 0 is
    // therefore not used as a mark; the manager asks the pane for its playing time, fails and
    // leaves no clip open.
    m_pMgr->MarkClip(true, false, false, 0);
    QCOMPARE(m_pLog->Take(), QStringList{"notice 1 Failed to get playing time."});
    QVERIFY(!m_pState->oBean.IsClipping());
    QCOMPARE(m_pMgr->GetClipBegin(), N_TIME_T(-1));
}

// The class has Q_OBJECT inside a .cpp file, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_VideoTagMarks)
#include "tst_video_tagmarks.moc"
