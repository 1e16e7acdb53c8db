/*
 * Turns the signals of a VideoPlaybackMgr into a list of short texts, so a test can compare a
 * whole sequence of calls at once. PlaybackPaneTest builds a native widget, the PaneState over its
 * handle, the manager over that state and last the PlaybackLog on the manager. A derived test
 * calls MakePane before and DropPane after its work, and reads the log with Take, which also
 * empties it.
 */
#pragma once
// Records the signals of a pane's playback state as short texts, in the
// order they are emitted; and a test base that builds such a pane for every test function.

#include "video/video_playbackmgr.h"
#include "video/video_playctrl.h"
#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"

#include "framework/popinfo.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace video_test {

// The pane state record with the widgets it drives.
struct PaneState
{
    // The initialisers pass addresses of sibling members, so a PaneState must stay where it was
    // built; a copy would still point into the first one.
    explicit PaneState(N_HWND hWnd)
        : oCtrl(hWnd, false)
        , oStatus(&oManual)
        , oBean(&oCtrl, &oStatus, &oManual)
    {
    }
    CPlayStatusBean& Status() { return oBean.GetPlayStatus(); }

    // Members are built in this order and destroyed in reverse. oStatus takes the address of
    // oManual, and oBean the addresses of the three above it, so oBean has to stay last.
    VideoPlayCtrl oCtrl;
    video_playmanualstatus oManual;
    VideoPlayStatus oStatus;
    VideoPlayStatusBean oBean;
};

// One field of every entry of a list.
template <typename List, typename Entry>
QStringList Names(const List& lst, std::string Entry::*pField)
{
    // The member pointer picks the text field, so one template serves tags by name and locks by
    // id; an empty list gives an empty result.
    QStringList lstName;
    for (const Entry& o : lst)
        lstName << QString::fromStdString(o.*pField);
    return lstName;
}

class PlaybackLog : public QObject
{
public:
    explicit PlaybackLog(VideoPlaybackMgr* pMgr)
    {
        using M = VideoPlaybackMgr;
        // The lambdas below copy this helper and with it the log's pointer. Each connection has
        // the log as its context object, so Qt drops it when the log is destroyed.
        auto add = [this](const QString& s) { lstText << s; };
        connect(pMgr, &M::setDownloadBeginTime, this,
                [=](N_TIME_T t, int n) { add(QStringLiteral("clipBegin %1 %2").arg(t).arg(n)); });
        connect(pMgr, &M::resetDownloadStatus, this, [=](int n) { add(QStringLiteral("clipReset %1").arg(n)); });
        connect(pMgr, &M::setRecordLockBeginTime, this,
                [=](N_TIME_T t, int n) { add(QStringLiteral("lockBegin %1 %2").arg(t).arg(n)); });
        // A bool is written as a number: "lockBtn 1" or "lockBtn 0".
        connect(pMgr, &M::setBtnLockStatus, this, [=](bool b) { add(QStringLiteral("lockBtn %1").arg(b)); });
        connect(pMgr, &M::record_cut, this,
                [=](N_TIME_T b, N_TIME_T e) { add(QStringLiteral("cut %1 %2").arg(b).arg(e)); });
        connect(pMgr, &M::record_Lock, this,
                [=](N_TIME_T b, N_TIME_T e) { add(QStringLiteral("lock %1 %2").arg(b).arg(e)); });
        connect(pMgr, &M::reset_panel, this, [=] { add(QStringLiteral("reset_panel")); });
        connect(pMgr, &M::sig_norecord, this, [=] { add(QStringLiteral("norecord")); });
        connect(pMgr, &M::refresh_slider, this, [=](int n) { add(QStringLiteral("slider %1").arg(n)); });
        connect(pMgr, &M::set_err_msg, this, [=](int n) { add(QStringLiteral("err %1").arg(n)); });
        // Window handles are left out of the texts here and below, because their values change
        // from run to run.
        connect(pMgr, &M::set_play_pos, this, [=](N_TIME_T t, N_HWND) { add(QStringLiteral("seek %1").arg(t)); });
        connect(pMgr, &M::set_play_speed, this, [=](N_HWND, int n) { add(QStringLiteral("speed %1").arg(n)); });
        connect(pMgr, &M::get_play_time, this, [=](N_HWND) { add(QStringLiteral("get_play_time")); });
        connect(pMgr, &M::refresh_play_time, this,
                [=](N_TIME_T t, int n) { add(QStringLiteral("play_time %1 %2").arg(t).arg(n)); });
        // The sync clock: its time (ms) and instant, speed, running, then the tolerance (ms).
        connect(pMgr, &M::sync_play_time, this, [=](N_HWND, const CSyncPoint& r, N_TIME_T h) {
            // Media time 5000 at clock 200, speed 1, running, with tolerance 40 gives "sync
            // 5000@200 1 1 40".
            add(QStringLiteral("sync %1@%2 %3 %4 %5").arg(r.nMediaMs).arg(r.nClockMs).arg(r.nSpeed).arg(r.bRunning).arg(h));
        });
        connect(pMgr, &M::search_record, this, [=](CHN_ID c, QDate d, uint s, int t) {
            add(QStringLiteral("search %1 %2 %3 %4").arg(c).arg(d.toString(Qt::ISODate)).arg(s).arg(t));
        });
        connect(pMgr, &M::search_and_playback, this,
                [=](const CSearchRecordInfo& o, uint s, QDate d, N_HWND, int n, N_TIME_T t) {
                    // Logs just the first channel, so the search must carry at least one: front()
                    // of an empty list is undefined.
                    add(QStringLiteral("search_play %1 %2 %3 %4 %5 from %6")
                            .arg(o.lstChnId.front())
                            .arg(o.nRecordType)
                            .arg(s)
                            .arg(d.toString(Qt::ISODate))
                            .arg(n)
                            .arg(t));
                });
        // play_record has two overloads, so the wanted one has to be named by its full parameter
        // list. The other is logged as "play_record", which keeps the two apart.
        connect(pMgr,
                QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(&M::play_record),
                this, [=](CHN_ID c, const RECORD_LIST& l, N_TIME_T t, uint s, int ty, N_HWND, int n, bool sm) {
                    add(QStringLiteral("play %1 %2 %3 %4 %5 %6 %7")
                            .arg(c)
                            .arg(l.size())
                            .arg(t)
                            .arg(s)
                            .arg(ty)
                            .arg(n)
                            .arg(sm));
                    // The text holds just the number of records; this copy lets a test look at the
                    // records themselves.
                    lastList = l;
                });
        connect(pMgr, QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&M::play_record), this,
                [=](const RecordPair& o, N_TIME_T t, N_HWND, int n) {
                    add(QStringLiteral("play_record %1 %2 %3 %4").arg(o.first.nStartTime).arg(o.first.nEndTime)
                            .arg(t).arg(n));
                });
        connect(pMgr, QOverload<QDate&, SrcRecordMap*, int>::of(&M::refresh_record), this,
                [=](QDate& d, SrcRecordMap* p, int n) {
                    // Writes source and record count per map entry: 3 records under key 1 and 1
                    // under key 2 give "1:3,2:1".
                    QStringList lst;
                    for (auto it = p->constBegin(); it != p->constEnd(); ++it)
                        lst << QStringLiteral("%1:%2").arg(int(it.key())).arg(it.value().size());
                    add(QStringLiteral("refresh %1 [%2] %3").arg(d.toString(Qt::ISODate)).arg(lst.join(',')).arg(n));
                });
        // "<kind> <date> [<names>] <pane>" for a day's tags or locks.
        auto addDay = [=](const char* kind, QDate d, const QStringList& lst, int n) {
            // Tags a and b on 10 March 2026 in pane 0 become "tags 2026-03-10 [a,b] 0"; a day
            // without any gives "[]".
            add(QStringLiteral("%1 %2 [%3] %4")
                    .arg(QLatin1String(kind), d.toString(Qt::ISODate), lst.join(','))
                    .arg(n));
        };
        connect(pMgr, QOverload<QDate, RECORDTAG_LIST&, int>::of(&M::refresh_recordTags), this,
                [=](QDate d, RECORDTAG_LIST& l, int n) {
                    addDay("tags", d, Names(l, &CPlaybackTagInfo::strTagName), n);
                });
        connect(pMgr, QOverload<QDate, RECORDLOCK_LIST&, int>::of(&M::refresh_recordLocks), this,
                [=](QDate d, RECORDLOCK_LIST& l, int n) {
                    addDay("locks", d, Names(l, &CPlaybackLockInfo::strLockId), n);
                });
        connect(pMgr, &M::add_taginfo, this, [=](CPlaybackTagInfo& t, int n) {
            add(QStringLiteral("add_taginfo %1 %2").arg(QString::fromStdString(t.strTagName)).arg(n));
        });
        connect(pMgr, &M::add_lockinfo, this, [=](CPlaybackLockInfo& l, int n) {
            add(QStringLiteral("add_lockinfo %1 %2").arg(QString::fromStdString(l.strLockId)).arg(n));
        });
        // This signal passes the number before the lock, the reverse of add_lockinfo, and the text
        // keeps that order.
        connect(pMgr, &M::finish_del_lock, this, [=](int n, CPlaybackLockInfo& l) {
            add(QStringLiteral("del_lock %1 %2").arg(n).arg(QString::fromStdString(l.strLockId)));
        });
        connect(pMgr, &M::finish_tag_modify, this, [=](CPlaybackTagInfo& t, bool b) {
            add(QStringLiteral("tag_modify %1 %2").arg(QString::fromStdString(t.strTagName)).arg(b));
        });
        connect(pMgr, QOverload<CHN_ID, QDate, uint>::of(&M::search_tags), this, [=](CHN_ID c, QDate d, uint s) {
            add(QStringLiteral("search_tags %1 %2 %3").arg(c).arg(d.toString(Qt::ISODate)).arg(s));
        });
        connect(pMgr, QOverload<CHN_ID, QDate, uint>::of(&M::search_locks), this, [=](CHN_ID c, QDate d, uint s) {
            add(QStringLiteral("search_locks %1 %2 %3").arg(c).arg(d.toString(Qt::ISODate)).arg(s));
        });
        // The two finish_playback signals share their first word: the plain one has nothing after
        // it, the other adds source and number, as in "finish_playback 1 2".
        connect(pMgr, QOverload<>::of(&M::finish_playback), this, [=] { add(QStringLiteral("finish_playback")); });
        connect(pMgr, QOverload<RECORD_SRC_E, int>::of(&M::finish_playback), this,
                [=](RECORD_SRC_E s, int n) { add(QStringLiteral("finish_playback %1 %2").arg(int(s)).arg(n)); });
        connect(pMgr, &M::finish_setchannel, this, [=] { add(QStringLiteral("finish_setchannel")); });
        connect(pMgr, &M::finish_close_playback, this, [=] { add(QStringLiteral("finish_close_playback")); });
        connect(pMgr, &M::smartplay_success, this, [=] { add(QStringLiteral("smartplay_success")); });
        // Notices come from the shared PopInfo and not from the manager, so one raised by other
        // code while the log lives is recorded too. The connection holds for the instance that
        // exists now; after ReleaseInstance a new log is needed.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [=](PopMsg& m) { add(QStringLiteral("notice %1 %2").arg(m.lType).arg(m.strMsg)); });
    }

    QStringList Take()
    {
        // Copies before clearing, so the next call returns just what was emitted in between.
        // lastList is left as it is.
        QStringList lst = lstText;
        lstText.clear();
        return lst;
    }

    QStringList lstText;
    // Holds the list of the latest "play" entry and is empty before the first.
    RECORD_LIST lastList;
};

// Base of the tests of a pane's playback state: a native pane with its state
// record, playback state and signal log.
class PlaybackPaneTest : public QObject
{
protected:
    // Call DropPane before building a second pane: the resets below replace widget and state
    // first, while an earlier manager would still hold a pointer to the old state.
    void MakePane(int nWndId)
    {
        // Must come before the log is built, which connects to the instance it finds; it also
        // keeps notice state from an earlier test out of this one.
        PopInfo::ReleaseInstance();
        m_pPane.reset(new QWidget);
        // Asks for a window of the widget's own, whose handle the state and the manager then
        // share.
        m_pPane->setAttribute(Qt::WA_NativeWindow);
        const N_HWND hWnd = reinterpret_cast<N_HWND>(m_pPane->winId());
        m_pState.reset(new PaneState(hWnd));
        m_pMgr.reset(new VideoPlaybackMgr(&m_pState->oBean, hWnd, nWndId));
        // Built last, so signals emitted inside the manager's constructor are not in the log.
        m_pLog.reset(new PlaybackLog(m_pMgr.get()));
    }

    void DropPane()
    {
        // Takes things down in reverse order of building: the manager goes while the state it
        // points to still exists, and the state before the window whose handle it was given.
        m_pLog.reset();
        m_pMgr.reset();
        m_pState.reset();
        m_pPane.reset();
        PopInfo::ReleaseInstance();
    }

    // Declared in building order, so the implicit destruction also runs from log to widget if a
    // test ends without DropPane.
    std::unique_ptr<QWidget> m_pPane;
    std::unique_ptr<PaneState> m_pState;
    std::unique_ptr<VideoPlaybackMgr> m_pMgr;
    std::unique_ptr<PlaybackLog> m_pLog;
};

} // namespace video_test
