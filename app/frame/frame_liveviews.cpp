// The main window's part in the live view pages: what each one shows is
// kept in "<user>_screen.ini" and given back after a login; new alarms mark
// their panes.

#include "frame.h"

#include "customtabwidget.h"
#include "live/live_form.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "video/video_types.h"

#include <QSettings>
#include <QUrl>

namespace {

// Screen numbers as they appear in the file's group names: page 1 is screen 0, and there is no
// screen 1. The order counts, because ReadScreenFile hands a layout on from one entry to the next.
const int kLiveScreens[] = {0, 2, 3, 4};
// Reading looks up pane indexes 0 to 63, so a pane stored under a higher index would not come
// back.
const int kScreenPanes = 64;

// A page that is null or of another class casts to null and is left out, so callers can use each
// entry unchecked.
QList<LiveForm*> livePages(Frame& oFrame)
{
    QList<LiveForm*> lstPages;
    for (int nPage = TAB_PAGE_LIVE1; nPage <= TAB_PAGE_LIVE4; ++nPage) {
        if (auto* pLive = qobject_cast<LiveForm*>(oFrame.FindPage(nPage)))
            lstPages << pLive;
    }
    return lstPages;
}

} // namespace

QString Frame::ScreenFilePath()
{
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    return ScreenFilePathOf(oUser.strUserName);
}

QString Frame::ScreenFilePathOf(const std::string& strName)
{
    // toPercentEncoding leaves dots alone unless told otherwise, hence the "." argument: the name
    // "a/b" gives "a%2Fb_screen.ini" and ".." gives "%2E%2E_screen.ini".
    QString strUser = QString::fromStdString(strName);
    // A name that is not a plain file name (a separator, "..") is written
    // encoded: the file stays in the data folder.
    if (!CCommonUtil::IsPlainFileName(strUser + QStringLiteral("_screen.ini")) || strUser.startsWith(QLatin1Char('.')))
        strUser = QString::fromLatin1(QUrl::toPercentEncoding(strUser, QByteArray(), "."));
    return CCommonUtil::GetDefaultDataPath() + strUser + QStringLiteral("_screen.ini");
}

void Frame::ReadScreenView(QSettings& oFile, int nScreen, CViewBean& oView)
{
    // ReadScreenFile passes the same record for each screen, so the panes of the previous one must
    // go. nLayout is left alone on purpose: it is the default further down.
    oView.mapRes.clear();
    oFile.beginGroup(QStringLiteral("screen%1").arg(nScreen));
    if (!oFile.childKeys().isEmpty()) {
        for (int i = 0; i < kScreenPanes; ++i) {
            const qint64 lResId = oFile.value(QStringLiteral("live%1ResId").arg(i), 0).toLongLong();
            const int nPlayType = oFile.value(QStringLiteral("live%1PlayType").arg(i), 0).toInt();
            const int nStream = oFile.value(QStringLiteral("live%1Stream").arg(i), 0).toInt();
            CViewRes oRes;
            if (nPlayType == PLAYTYPE_LIVE) {
                oRes.nResType = VIEWRES_CHANNEL;
                oRes.oChnRes.lChnId = lResId;
                oRes.oChnRes.nStream = nStream;
            } else if (nPlayType == PLAYTYPE_SEQUENCE) {
                oRes.nResType = VIEWRES_SEQUENCE;
                // Patrol ids have 32 bits while the file holds 64-bit ids, so the upper half is
                // cut off: 4294967297 would become 1.
                oRes.nPatrolId = static_cast<qint32>(lResId & 0xffffffff);
            } else {
                // An empty pane gets no entry, so the map is sparse and its keys are the pane
                // indexes.
                continue;
            }
            oView.mapRes[i] = oRes;
        }
        oView.nLayout = oFile.value(QStringLiteral("layout"), oView.nLayout).toInt();
    }
    oFile.endGroup();
}

void Frame::WriteScreenView(QSettings& oFile, int nScreen, const CViewBean& oView)
{
    oFile.beginGroup(QStringLiteral("screen%1").arg(nScreen));
    for (const auto& oPair : oView.mapRes) {
        const int i = oPair.first;
        const CViewRes& oRes = oPair.second;
        // These defaults describe an empty pane. An entry with an id of 0 or less keeps them and
        // is still written; ReadScreenView then skips it because of its play type.
        qint64 lResId = -1;
        int nPlayType = PLAYTYPE_NONE;
        int nStream = VIDEO_STREAM_ADAPT;
        if (oRes.nResType == VIEWRES_SEQUENCE && oRes.nPatrolId > 0) {
            lResId = oRes.nPatrolId;
            nPlayType = PLAYTYPE_SEQUENCE;
            // A sequence has no stream of its own in the record; ReadScreenView ignores this value
            // for sequences.
            nStream = VIDEO_STREAM_MAIN;
        } else if (oRes.nResType == VIEWRES_CHANNEL && oRes.oChnRes.lChnId > 0) {
            lResId = oRes.oChnRes.lChnId;
            nPlayType = PLAYTYPE_LIVE;
            nStream = oRes.oChnRes.nStream;
        }
        oFile.setValue(QStringLiteral("live%1ResId").arg(i), lResId);
        oFile.setValue(QStringLiteral("live%1PlayType").arg(i), nPlayType);
        oFile.setValue(QStringLiteral("live%1Stream").arg(i), nStream);
    }
    oFile.setValue(QStringLiteral("layout"), oView.nLayout);
    // Must balance beginGroup, or the next screen would be nested as "screen0/screen2" and not be
    // found again.
    oFile.endGroup();
}

void Frame::ReadScreenFile(std::map<int, CViewBean>& mapViews)
{
    QSettings oFile(ScreenFilePath(), QSettings::IniFormat);
    // One record for all screens: a screen without keys keeps the layout
    // read before it. Its panes are played as they stand.
    CViewBean oView;
    oView.nKind = VIEW_KIND_CUSTOM;
    for (int nScreen : kLiveScreens) {
        ReadScreenView(oFile, nScreen, oView);
        // Each screen gets an entry, even without a file. If just screen 0 is stored, with layout
        // 9, screens 2, 3 and 4 come out with no panes and layout 9.
        mapViews[nScreen] = oView;
    }
}

void Frame::WriteScreenFile(const std::map<int, CViewBean>& mapViews, const QString& strFile)
{
    QSettings oFile(strFile, QSettings::IniFormat);
    // Drops what an earlier save left behind; otherwise panes closed since then would return at
    // the next login.
    oFile.clear();
    for (const auto& oPair : mapViews)
        WriteScreenView(oFile, oPair.first, oPair.second);
    oFile.sync();
}

// The screen of a live view page (1: 0, 2..4: the page number).
static int liveScreen(int nPage)
{
    return nPage == TAB_PAGE_LIVE1 ? 0 : nPage;
}

std::map<int, CViewBean> Frame::CurrentLiveViews()
{
    std::map<int, CViewBean> mapViews;
    // Pages not built yet keep the view restored for them.
    for (const auto& oPair : m_mapPendingViews)
        mapViews[liveScreen(oPair.first)] = oPair.second;
    // Runs after the pending views so that a built page overwrites an entry for the same screen:
    // what is on display wins over what was restored.
    for (LiveForm* pLive : livePages(*this)) {
        CViewBean oView;
        pLive->GetCurView(oView);
        mapViews[static_cast<int>(pLive->GetScreen())] = oView;
    }
    return mapViews;
}

void Frame::RestoreLiveViews()
{
    std::map<int, CViewBean> mapViews;
    ReadScreenFile(mapViews);
    // Views still waiting from an earlier restore belong to the login before and must not show up
    // under the new one.
    m_mapPendingViews.clear();
    for (int nPage = TAB_PAGE_LIVE1; nPage <= TAB_PAGE_LIVE4; ++nPage) {
        auto it = mapViews.find(liveScreen(nPage));
        if (it == mapViews.end() || !IsPageAvailable(nPage))
            continue;
        if (auto* pLive = qobject_cast<LiveForm*>(FindPage(nPage)))
            pLive->OnPlayView(it->second);
        else
            m_mapPendingViews[nPage] = it->second; // played when the page is built
    }
}

void Frame::ReportAlarmToLivePages(const CAlarmBean& oAlarm)
{
    // AlarmReport takes a pointer to a non-const record, so the pages get a local copy. It is
    // shared by the pages and gone on return, so a page must not keep the pointer.
    CAlarmBean oCopy(oAlarm);
    for (LiveForm* pLive : livePages(*this))
        pLive->AlarmReport(&oCopy);
}

void Frame::RecoverLiveHistory(CCustomTabWidget* pTab, std::list<CHN_ID>& lstChn)
{
    if (!pTab)
        return;
    const QList<int> lstOpen = pTab->GetOpenPages();
    // Just the first live page, in page order, that is open in this tab bar gets the channels; the
    // loop ends there.
    for (LiveForm* pLive : livePages(*this)) {
        if (lstOpen.contains(pLive->GetPageType())) {
            pLive->RecoverHistory(lstChn);
            return;
        }
    }
}
