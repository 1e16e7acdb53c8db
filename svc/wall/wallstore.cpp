/*
 * Reads walls and their windows from the store, works out what a wall's decoder offers, and adds,
 * edits and deletes windows. Edits of one stored window go through changeWindow, which loads wall,
 * capability and window inside one write transaction, lets a callback alter a copy, and then
 * stores the differences. Adding and deleting open their own transactions because they handle
 * lists. The capability decides which positions, layers and window counts are accepted, so a
 * change to CapabilityOfType also changes what the editing calls refuse. Sequence bindings belong
 * to CWallSeqStore, which is called to overlay them on reads and to release them on deletes and
 * stops.
 */
#include "wallstore.h"

#include "screenpowerstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "svc/core/svcconfig.h"
#include "wall_layouts.h"
#include "wallseqstore.h"
#include "wallaudiostore.h"
#include "wallpicturestore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include "wallstore_p.h"

using namespace wallstore_p;

// ---- walls ------------------------------------------------------------------------

int CWallStore::Walls(CStore& store, std::list<CVideoWallInfo>& out)
{
    // The 0 here asks readWalls for all walls, which is why Wall below has to refuse ids <= 0
    // before it passes one on.
    return readWalls(store, 0, out);
}

int CWallStore::Wall(CStore& store, WALL_ID wallId, CVideoWallInfo& out)
{
    // The output is reset first, so a caller that ignores the result code finds a default record
    // and not the one from an earlier call.
    out = CVideoWallInfo();
    if (wallId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallInfo> walls;
    return OnlyRecord(readWalls(store, wallId, walls), walls, out);
}

// Works from its two arguments alone, without the store. A type outside the switch, such as the -1
// that Capability passes when no wall is named, keeps the general values and the defaults of the
// type-specific ones.
CRXCCapability CWallStore::CapabilityOfType(int wallType, int boundScreens)
{
    CRXCCapability cap;
    // What every decoder of the installation offers.
    cap.nMaxWall = 4;
    cap.nUserWallRight = 1;
    cap.nMaxRows = 8;
    cap.nMaxColumns = 8;
    cap.nDefaultFmt = 20;       // 1920*1080/60Hz
    cap.lstFmt = {14, 18, 20};
    cap.bWeekPlan = 1;
    cap.lstDisplayProtocol = {"ZE", "ZE-A", "MODBUS", "HIKVISION", "DAHUA", "LG"};
    cap.bDecodeSupport = 1;
    cap.bPreview = 1;
    // KVM is the one type that reports no decoding here, while bDecodeSupport above stays 1 for
    // it.
    cap.bDecodes = wallType == VIDEOWALL_TYPE_KVM ? 0 : 1;
    cap.nMaxPatrol = 16;
    cap.nMaxPatrolChn = 64;
    cap.nMaxScene = 32;
    cap.nMaxScenePlan = 8;
    // Background pictures, counted over all walls.
    cap.nBaseMapMaxNum = CWallPictureStore::kMaxPictures;
    cap.strBaseMapFormat = "JPEG,BMP";
    cap.nBaseMapMaxWidth = 7680;
    cap.nBaseMapMaxHeight = 4320;
    cap.nBaseMapMinWidth = 720;
    cap.nBaseMapMinHeight = 576;
    switch (wallType) {
    case VIDEOWALL_TYPE_DECODER:
    case VIDEOWALL_TYPE_CARD:
        // One window per screen, fixed to it.
        cap.bSplice = wallType == VIDEOWALL_TYPE_CARD ? 1 : 0;
        // EditWindow reads the open mode through fitsFixedScreens: this one limits a moved window
        // to exactly one screen, so the window limit below is simply the number of screens.
        cap.nOpenMode = WALL_OPEN_PER_SCREEN;
        cap.nWndPerScreen = 1;
        cap.nMaxWnd = boundScreens;
        cap.nSplitMode = 1;
        break;
    case VIDEOWALL_TYPE_RXC:
        // Windows anywhere, moved, resized and stacked freely.
        cap.bRoaming = 1;
        // For a decoder wall the 0 or 1 set in this switch is only a starting value, which
        // Capability may replace from decoder_splice. For the other types the value set here
        // stands.
        cap.bSplice = 1;
        cap.bOverlap = 1;
        cap.bCustomFmt = 1;
        cap.nOpenMode = WALL_OPEN_ANYWHERE;
        cap.nSplitMode = 2;
        cap.nWndPerScreen = 4;
        // 64 windows, more on a wall of more than 16 screens.
        cap.nMaxWnd = std::max(64, cap.nWndPerScreen * boundScreens);
        cap.nMinWndWidth = 160;
        cap.nMinWndHeight = 90;
        cap.nMaxLed = 8;
        cap.nMaxLedLines = 4;
        cap.nMaxLedTextLen = 384;
        cap.nMaxScrollLed = 2;
        cap.nMaxFontSize = 1024;
        cap.nMaxFontSpacing = 256;
        cap.nMaxStaticTextLen = 768;
        cap.nMaxTimeLed = 2;
        break;
    case VIDEOWALL_TYPE_KVM:
        // Windows over whole screens.
        cap.nOpenMode = WALL_OPEN_WHOLE_SCREENS;
        // Windows may span several screens, yet the limit below still equals the screen count,
        // since a window takes at least one whole screen and this type does not set bOverlap.
        cap.nWndPerScreen = 1;
        cap.nMaxWnd = boundScreens;
        break;
    default:
        break;
    }
    return cap;
}

namespace {

// Settings that hold the preview and input configuration capability.
const char* const kWallPreviewCapKeys[4] = {"wall.cap.chnPreview", "wall.cap.inputPreview",
                                            "wall.cap.previewOverride", "wall.cap.inputCfg"};

// What the wall's decoder offers, by its type and screens (without the
// installation-wide automatic stream).
CRXCCapability capabilityOfWall(const CVideoWallInfo& wall)
{
    // A KVM wall counts the cells of its grid, so 2 rows by 3 columns give 6 screens even with
    // nothing bound. Other types count their bindings, so the window limit follows what is bound.
    const int screens = wall.GetType() == VIDEOWALL_TYPE_KVM ? wall.nRows * wall.nColumns
                                                              : static_cast<int>(wall.mapBind.size());
    return CWallStore::CapabilityOfType(wall.nType, screens);
}

} // namespace

// Combines three sources: the values fixed by wall type, the installation's own capability, and
// stored settings. Later steps override earlier ones, so their order matters, and out receives the
// result only when all of them have succeeded.
int CWallStore::Capability(CStore& store, WALL_ID wallId, CRXCCapability& out)
{
    out = CRXCCapability();
    CRXCCapability base;
    int rc = store.WallCapability(wallId, base);
    if (rc != SVC_OK)
        return rc;
    // Wall id 0 asks for the installation as a whole and keeps these general values. Any other id
    // must name a wall, and its type then replaces them completely.
    CRXCCapability cap = CapabilityOfType(-1, 0);
    if (wallId != 0) {
        CVideoWallInfo wall;
        rc = Wall(store, wallId, wall);
        if (rc != SVC_OK)
            return rc;
        cap = capabilityOfWall(wall);
        cap.bAudioPort = CWallAudioStore::ReportsPorts(store, wall.lDevId) ? 1 : 0;
        // A decoder unit that joins screens offers splicing on its decoder walls.
        if (wall.GetType() == VIDEOWALL_TYPE_DECODER) {
            QSqlDatabase db = store.Connection();
            QSqlQuery q;
            if (!exec(db, q, QStringLiteral("SELECT splice FROM decoder_splice WHERE device_id = ?"), {wall.lDevId},
                      __LINE__))
                return SVC_ERR_DB_OPERATE;
            // A device without a row keeps the value CapabilityOfType gave for its type.
            if (q.next())
                cap.bSplice = q.value(0).toInt() ? 1 : 0;
        }
    }
    // Of base only the automatic stream and decode support are used. Decode support needs both
    // sides to agree, so either one can switch it off.
    cap.bAutoStream = base.bAutoStream;
    cap.bDecodeSupport = cap.bDecodeSupport && base.bDecodeSupport ? 1 : 0;
    // Preview and input configuration offered by the installation's decoders.
    int preview[4] = {1, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        QString value;
        if (store.ReadSetting(QString::fromLatin1(kWallPreviewCapKeys[i]), value))
            preview[i] = value.toInt();
    }
    cap.bChnPreview = preview[0] != 0 ? 1 : 0;
    cap.bLocalInPreview = preview[1] != 0 ? 1 : 0;
    // The last two are passed on as stored, not reduced to 0 or 1 like the two flags above.
    cap.nPreviewOverride = preview[2];
    cap.nInputCfg = preview[3];
    CScreenPowerStore::ApplyPlanKind(store, cap);
    out = cap;
    return SVC_OK;
}

int CWallStore::SetPreviewCapability(CStore& store, int chnPreview, int inputPreview, int previewOverride,
                                     int inputCfg)
{
    // The order must match kWallPreviewCapKeys, because Capability reads the settings back by the
    // same index.
    const int values[4] = {chnPreview, inputPreview, previewOverride, inputCfg};
    for (int i = 0; i < 4; ++i) {
        if (!store.WriteSetting(QString::fromLatin1(kWallPreviewCapKeys[i]), QString::number(values[i])))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

// ---- windows --------------------------------------------------------------------

int CWallStore::SubWindowCount(CStore& store, int layout)
{
    // Custom layouts are looked up in the store, and a failed lookup counts as 0 sub-windows.
    // Callers here treat a count <= 0 as an invalid layout, so a deleted custom layout is refused
    // without a separate check.
    if (layout >= VLAYOUT_CUSTOM_FIRST && layout <= VLAYOUT_CUSTOM_LAST) {
        CCustomLayout custom;
        return CViewStore::CustomLayout(store, layout, custom) == SVC_OK ? custom.nWndNum : 0;
    }
    return BuiltInSubWindowCount(layout);
}

int CWallStore::BuiltInSubWindowCount(int layout)
{
    // Custom layout numbers give 0 here, since this function has no store to look them up in. Code
    // that may meet one has to call SubWindowCount.
    if (layout < 0 || layout >= VLAYOUT_CUSTOM_FIRST)
        return 0;
    // The decoder splits layout 6 into five sub-windows (the live grid shows four).
    if (layout == 6)
        return 5;
    return CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout));
}

int CWallStore::Windows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndBean>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = SVC_OK;
    if (!wallExists(db, wallId, rc))
        return rc;
    // Filled aside and swapped in at the end, so a failure in either step leaves out empty and not
    // half filled.
    std::list<CVideoWallSceneWndBean> windows;
    rc = readWindows(store, db, wallId, 0, windows);
    // One time is taken for the whole list, so windows of the same binding are all computed for
    // the same step. Separate clock readings could put neighbouring windows on different steps.
    if (rc == SVC_OK)
        rc = CWallSeqStore::ShowSequences(store, wallId, CSvcConfig::Instance().Now(), windows);
    if (rc == SVC_OK)
        out.swap(windows);
    return rc;
}

int CWallStore::Window(CStore& store, WALL_ID wallId, int wndId, CVideoWallSceneWndBean& out)
{
    out = CVideoWallSceneWndBean();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // readWindows gets 0 from Windows to mean every window of the wall, so an id <= 0 must not
    // reach it from here.
    if (wndId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallSceneWndBean> windows;
    int rc = readWindows(store, db, wallId, wndId, windows);
    if (rc == SVC_OK)
        rc = CWallSeqStore::ShowSequences(store, wallId, CSvcConfig::Instance().Now(), windows);
    return OnlyRecord(rc, windows, out);
}

// Adds all the windows or none. Areas and layouts are checked before the transaction opens; ids,
// numbers and the window limit are worked out inside it, so that another writer cannot take the
// same id between the SELECT and the INSERT.
int CWallStore::AddWindows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    CVideoWallInfo wall;
    const int rc = Wall(store, wallId, wall);
    if (rc != SVC_OK)
        return rc;
    const CRXCCapability cap = capabilityOfWall(wall);
    for (const CVideoWallSceneWndInfo& w : wnds) {
        if (!areaOnWall(w.m_rcWnd, wall.nColumns, wall.nRows) || SubWindowCount(store, w.m_nLayout) <= 0)
            return SVC_ERR_INVALID_PARAM;
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!exec(tx.Db(), q, QStringLiteral("SELECT wnd_id, wnd_no FROM wall_windows WHERE wall_id = ?"), {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    int maxId = 0;
    QSet<int> numbers;
    int count = 0;
    while (q.next()) {
        // New ids continue from the highest id still stored: with windows 1, 2 and 5 the next one
        // is 6. Gaps are not filled, but the id of a deleted last window is given out again.
        maxId = qMax(maxId, q.value(0).toInt());
        numbers.insert(q.value(1).toInt());
        ++count;
    }
    // The limit is tested for the whole list at once: with 62 windows stored and a limit of 64, a
    // list of three is refused completely, not cut to two.
    if (cap.nMaxWnd > 0 && count + static_cast<int>(wnds.size()) > cap.nMaxWnd)
        return kErrTooManyWindows;
    // Ids and defaults are written to a copy, so the caller's list receives them only after the
    // commit and never shows ids of windows that were not stored.
    std::list<CVideoWallSceneWndInfo> added = wnds;
    for (CVideoWallSceneWndInfo& w : added) {
        // Tested before the increment below, which would overflow a signed int at this value.
        if (maxId == 0x7fffffff)
            return kErrTooManyWindows;
        w.m_nWndId = ++maxId;
        // A missing number becomes the lowest free one. With 1 and 3 in use, two unnumbered
        // windows get 2 and 4, because each number is added to the set before the next window is
        // handled.
        if (w.m_nWndNo <= 0) {
            int no = 1;
            while (numbers.contains(no))
                ++no;
            w.m_nWndNo = no;
        }
        numbers.insert(w.m_nWndNo);
        if (w.m_lDevId == 0)
            w.m_lDevId = wall.lDevId;
        if (!exec(tx.Db(), q,
                  QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width, height,"
                                 " device_id, locked, full_flag, max_state, split_index, seq_id, seq_paused)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {wallId, w.m_nWndId, w.m_nWndNo, w.m_nLayout, w.m_nLayer, w.m_rcWnd.x(), w.m_rcWnd.y(),
                   w.m_rcWnd.width(), w.m_rcWnd.height(), w.m_lDevId, w.m_nLocked, w.m_nFull, w.m_nMaxState,
                   w.m_nSplitIndex, w.m_lSeqId, w.m_bSeqPaused},
                  __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    wnds.swap(added);
    return SVC_OK;
}

// ---- editing windows -----------------------------------------------------------------

namespace {

// What an edit callback may need to know about the wall. changeWindow reads it inside the
// transaction, so the checks and the write rest on the same state.
struct WallFacts
{
    CVideoWallInfo wall;
    CRXCCapability cap;
};

bool onScreenEdge(double v)
{
    return std::fabs(v - std::round(v / kScreenUnits) * kScreenUnits) <= kSlack;
}

bool sameArea(const QRectF& a, const QRectF& b)
{
    return std::fabs(a.left() - b.left()) <= kSlack && std::fabs(a.top() - b.top()) <= kSlack
           && std::fabs(a.right() - b.right()) <= kSlack && std::fabs(a.bottom() - b.bottom()) <= kSlack;
}

// Ends playback but leaves the other fields alone; nSubWndId in particular must survive, as the
// record is written back afterwards.
void stopSub(CVideoWallSceneSubWndInfo& s)
{
    s.nPlayType = WALL_PLAY_NONE;
    s.nSessionId = 0;
    s.nPreset = 0;
}

// Writes the window's own row only; sub-windows are stored separately by changeWindow. True means
// the statement ran, not that a row matched, so the caller must already know the window exists.
bool writeWindow(QSqlDatabase& db, WALL_ID wallId, const CVideoWallSceneWndInfo& w)
{
    QSqlQuery q;
    return exec(db, q,
                QStringLiteral("UPDATE wall_windows SET wnd_no = ?, locked = ?, layout = ?, layer = ?, x = ?, y = ?,"
                               " width = ?, height = ?, device_id = ?, full_flag = ?, max_state = ?, split_index = ?,"
                               " seq_id = ?, seq_paused = ? WHERE wall_id = ? AND wnd_id = ?"),
                {w.m_nWndNo, w.m_nLocked, w.m_nLayout, w.m_nLayer, w.m_rcWnd.x(), w.m_rcWnd.y(), w.m_rcWnd.width(),
                 w.m_rcWnd.height(), w.m_lDevId, w.m_nFull, w.m_nMaxState, w.m_nSplitIndex, w.m_lSeqId,
                 w.m_bSeqPaused, wallId, w.m_nWndId},
                __LINE__);
}

// Runs change(db, facts, window) on the stored window in one write
// transaction and stores what it leaves: the window's row, the sub-windows
// that differ, and no rows beyond a changed layout.
template <class Change>
int changeWindow(CStore& store, WALL_ID wallId, int wndId, bool& changed, Change change)
{
    changed = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    // The transaction's connection is this thread's: the reads below see it.
    WallFacts facts;
    int rc = CWallStore::Wall(store, wallId, facts.wall);
    if (rc != SVC_OK)
        return rc;
    if (wndId <= 0)
        return SVC_ERR_NOT_FOUND;
    facts.cap = capabilityOfWall(facts.wall);
    std::list<CVideoWallSceneWndBean> found;
    CVideoWallSceneWndBean cur;
    rc = OnlyRecord(readWindows(store, tx.Db(), wallId, wndId, found), found, cur);
    if (rc != SVC_OK)
        return rc;
    // The callback works on a copy, and cur stays as it was read. The comparison below and the
    // sub-window loop need both states to find what has to be written.
    CVideoWallSceneWndBean next = cur;
    rc = change(tx.Db(), facts, next);
    if (rc != SVC_OK)
        return rc;
    // A callback that leaves an equal record makes the call succeed with changed still false, so
    // setting a value that is already set is no error and is not reported as a change.
    if (next == cur)
        return SVC_OK;
    // Puts the id back in case the callback replaced it, so the update cannot reach another
    // window's row.
    next.m_nWndId = cur.m_nWndId;
    if (!writeWindow(tx.Db(), wallId, next))
        return SVC_ERR_DB_OPERATE;
    // The loop below writes only sub-windows present in next and would leave the dropped ones
    // stored. Going from nine sub-windows to four, this removes the rows numbered 4 to 8.
    if (next.m_nLayout != cur.m_nLayout) {
        QSqlQuery q;
        if (!exec(tx.Db(), q,
                  QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd >= ?"),
                  {wallId, wndId, CWallStore::SubWindowCount(store, next.m_nLayout)}, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    for (const auto& entry : next.m_mapSubWnd) {
        const auto old = cur.m_mapSubWnd.find(entry.first);
        const bool differs = old == cur.m_mapSubWnd.end() || old->second != entry.second;
        if (differs && !writeSub(tx.Db(), wallId, wndId, entry.second))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Set only after the commit, so a true value means the change is stored.
    changed = true;
    return SVC_OK;
}

// Gives the window a layout its wall's decoder offers (2 otherwise): the
// sub-windows beyond the new count go with what they play; a maximised
// sub-window beyond it is restored.
int applyLayout(CStore& store, QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& w, int layout)
{
    // An unchanged layout passes without being checked against the decoder's list. EditWindow
    // depends on this: it sends the layout with each edit, and a window whose layout is no longer
    // offered can still be locked or moved.
    if (layout == w.m_nLayout)
        return SVC_OK;
    std::list<tagVideoLayout> offered = WallLayoutItems();
    if (facts.wall.lDevId != 0) {
        const int rc = CWallStore::DecoderLayouts(db, facts.wall.lDevId, offered);
        if (rc != SVC_OK)
            return rc;
    }
    if (std::find(offered.begin(), offered.end(), static_cast<tagVideoLayout>(layout)) == offered.end())
        return SVC_ERR_INVALID_PARAM;
    const int count = CWallStore::SubWindowCount(store, layout);
    if (count <= 0)
        return SVC_ERR_INVALID_PARAM;
    w.m_nLayout = layout;
    // Sub-window ids start at 0, so the ids to keep are those below count. erase returns the next
    // element, which keeps the iterator valid while entries are removed.
    for (auto it = w.m_mapSubWnd.begin(); it != w.m_mapSubWnd.end();)
        it = it->first >= count ? w.m_mapSubWnd.erase(it) : std::next(it);
    // Indexing the map creates missing entries. Growing from four sub-windows to six keeps 0 to 3
    // with what they play and adds 4 and 5 as default records, which need their id set before they
    // are stored.
    for (int i = 0; i < count; ++i)
        w.m_mapSubWnd[i].nSubWndId = i;
    // An index of 3 is out of range once only three sub-windows remain. It goes back to 0, but a
    // window maximised as a whole keeps that state, since it does not depend on the sub-window.
    if (w.m_nSplitIndex >= count) {
        w.m_nSplitIndex = 0;
        if (w.m_nMaxState == WALL_MAX_SUB_WND)
            w.m_nMaxState = WALL_MAX_NONE;
    }
    return SVC_OK;
}

// Whether area may hold a window of a wall whose windows cannot roam: whole
// screens, exactly one where each screen opens a window of its own.
bool fitsFixedScreens(const QRectF& area, const CRXCCapability& cap)
{
    if (!CWallStore::IsWholeScreens(area))
        return false;
    if (cap.nOpenMode == WALL_OPEN_PER_SCREEN)
        return std::fabs(area.width() - kScreenUnits) <= kSlack && std::fabs(area.height() - kScreenUnits) <= kSlack;
    return true;
}

// 2 when area overlaps another window of the wall than wndId.
int checkNoOverlap(QSqlDatabase& db, WALL_ID wallId, int wndId, const QRectF& area)
{
    // The window's own row is left out because it still holds the old area; a move by less than
    // the window's size would otherwise collide with itself.
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT x, y, width, height FROM wall_windows WHERE wall_id = ? AND wnd_id <> ?"),
              {wallId, wndId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        const QRectF other(q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble());
        if (CWallStore::Overlaps(area, other))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

} // namespace

// Applies a full record from the caller to the stored window. Values that can be judged alone are
// checked first, those that depend on the wall inside the transaction. A refusal at any point
// stores nothing, even if earlier fields were already set in next.
int CWallStore::EditWindow(CStore& store, WALL_ID wallId, const CVideoWallSceneWndInfo& wnd, bool& changed)
{
    changed = false;
    if (!isFlag(wnd.m_nLocked) || !isFlag(wnd.m_nFull) || wnd.m_nWndNo <= 0 || wnd.m_nLayer < 0)
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wnd.m_nWndId, changed,
                        [&](QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& next) -> int {
                            // Position rules apply only to an area that differs, so a window
                            // stored where it would not be accepted now can still have its other
                            // fields edited.
                            if (wnd.m_rcWnd != next.m_rcWnd) {
                                const QRectF& area = wnd.m_rcWnd;
                                // A wall with roaming accepts any area on the wall. Without it the
                                // area must also consist of whole screens, or of exactly one,
                                // depending on the open mode.
                                if (!areaOnWall(area, facts.wall.nColumns, facts.wall.nRows)
                                    || (!facts.cap.bRoaming && !fitsFixedScreens(area, facts.cap)))
                                    return int(SVC_ERR_INVALID_PARAM);
                                if (!facts.cap.bOverlap) {
                                    const int code = checkNoOverlap(db, wallId, next.m_nWndId, area);
                                    if (code != SVC_OK)
                                        return code;
                                }
                                next.m_rcWnd = area;
                                // A moved window is no longer shown maximised.
                                if (next.m_nMaxState == WALL_MAX_SCREENS || next.m_nMaxState == WALL_MAX_WALL)
                                    next.m_nMaxState = WALL_MAX_NONE;
                            }
                            // Only a differing layer is refused on a wall without roaming, so a
                            // caller may send back the layer it has read. SetLayer is stricter and
                            // refuses there in any case.
                            if (wnd.m_nLayer != next.m_nLayer) {
                                if (!facts.cap.bRoaming)
                                    return int(SVC_ERR_NOT_SUPPORTED);
                                next.m_nLayer = wnd.m_nLayer;
                            }
                            next.m_nWndNo = wnd.m_nWndNo;
                            next.m_nLocked = wnd.m_nLocked;
                            next.m_nFull = wnd.m_nFull;
                            // An id <= 0 keeps the stored device, so an edit cannot clear it.
                            if (wnd.m_lDevId > 0)
                                next.m_lDevId = wnd.m_lDevId;
                            return applyLayout(store, db, facts, next, wnd.m_nLayout);
                        });
}

int CWallStore::DeleteWindows(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items,
                              std::list<int>& deleted)
{
    deleted.clear();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = SVC_OK;
    if (!wallExists(tx.Db(), wallId, rc))
        return rc;
    std::list<CBatchTaskResult> result = items;
    std::list<int> gone;
    QSqlQuery q;
    for (CBatchTaskResult& item : result) {
        // Stands unless the window's row is really deleted, which covers ids out of range, unknown
        // ids and repeated ones. A list of 3, 3 with window 3 present answers success and then not
        // found, and deleted holds 3 once.
        item.nResult = SVC_ERR_NOT_FOUND;
        if (item.lId <= 0 || item.lId > kMaxId)
            continue;
        const int wndId = static_cast<int>(item.lId);
        // The window leaves its sequence binding; the sub-windows go with
        // the window (and what they play with them).
        if (CWallSeqStore::LeaveBinding(tx.Db(), wallId, wndId) != SVC_OK
            || !exec(tx.Db(), q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ?"),
                  {wallId, wndId}, __LINE__)
            || !exec(tx.Db(), q, QStringLiteral("DELETE FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                     {wallId, wndId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        // q still belongs to the last statement of the chain above, so this counts rows of
        // wall_windows. Reordering the deletes would make it count sub-windows instead.
        if (q.numRowsAffected() == 1) {
            item.nResult = SVC_OK;
            gone.push_back(wndId);
        }
    }
    // Without a deleted window there is nothing to commit, but the call still succeeds and hands
    // back the result of each item. The caller's lists are replaced only once the deletes are
    // committed.
    if (!gone.empty() && !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    items.swap(result);
    deleted.swap(gone);
    return SVC_OK;
}

int CWallStore::SetLayer(CStore& store, WALL_ID wallId, int wndId, int layer, bool& changed)
{
    changed = false;
    if (layer < 0)
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [layer](QSqlDatabase&, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                            if (!facts.cap.bRoaming)
                                return int(SVC_ERR_NOT_SUPPORTED);
                            next.m_nLayer = layer;
                            return int(SVC_OK);
                        });
}

int CWallStore::SetLayout(CStore& store, WALL_ID wallId, int wndId, int layout, bool& changed)
{
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                            return applyLayout(store, db, facts, next, layout);
                        });
}

int CWallStore::SetLocked(CStore& store, WALL_ID wallId, int wndId, int locked, bool& changed)
{
    changed = false;
    if (!isFlag(locked))
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [locked](QSqlDatabase&, const WallFacts&, CVideoWallSceneWndBean& next) {
                            next.m_nLocked = locked;
                            return int(SVC_OK);
                        });
}

// Records only a state; the window's rectangle is not altered, so restoring needs no saved
// position. Repeating the call on a maximised window leaves changed false but still fills zoom.
int CWallStore::MaxWindow(CStore& store, WALL_ID wallId, int wndId, int max, tagZoomMode& zoom, bool& changed)
{
    zoom = ZOOM_MODE_NONE;
    changed = false;
    if (!isFlag(max))
        return SVC_ERR_INVALID_PARAM;
    tagZoomMode result = ZOOM_MODE_NONE;
    const int rc = changeWindow(store, wallId, wndId, changed,
                                [&](QSqlDatabase&, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                                    // Clears any maximised state, also that of a single
                                    // sub-window, and zoom stays ZOOM_MODE_NONE.
                                    if (max == 0) {
                                        next.m_nMaxState = WALL_MAX_NONE;
                                        return int(SVC_OK);
                                    }
                                    // Over the screens it touches; over the whole
                                    // wall when it fills them already.
                                    const QRectF covered =
                                        CoveredScreens(next.m_rcWnd, facts.wall.nColumns, facts.wall.nRows);
                                    const bool fills = sameArea(covered, next.m_rcWnd);
                                    next.m_nMaxState = fills ? WALL_MAX_WALL : WALL_MAX_SCREENS;
                                    result = fills ? ZOOM_MODE_WALL : ZOOM_MODE_SCREENS;
                                    return int(SVC_OK);
                                });
    if (rc == SVC_OK)
        zoom = result;
    return rc;
}

int CWallStore::MaxSubWindow(CStore& store, WALL_ID wallId, int wndId, int splitIndex, int max, bool& changed)
{
    changed = false;
    if (!isFlag(max))
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase&, const WallFacts&, CVideoWallSceneWndBean& next) {
                            // The index is checked against the window's present layout, for
                            // restoring as well as for maximising.
                            if (splitIndex < 0 || splitIndex >= SubWindowCount(store, next.m_nLayout))
                                return int(SVC_ERR_INVALID_PARAM);
                            if (max == 1) {
                                next.m_nMaxState = WALL_MAX_SUB_WND;
                                next.m_nSplitIndex = splitIndex;
                            } else if (next.m_nMaxState == WALL_MAX_SUB_WND) {
                                // Restores only a maximised sub-window. A window maximised over
                                // screens or the wall keeps its state, which MaxWindow clears.
                                next.m_nMaxState = WALL_MAX_NONE;
                            }
                            return int(SVC_OK);
                        });
}

int CWallStore::StopWindowSequence(CStore& store, WALL_ID wallId, int wndId, bool& changed)
{
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase& db, const WallFacts&, CVideoWallSceneWndBean& next) {
                            // Runs on the connection of changeWindow's transaction, so the
                            // released binding and the window's new record are committed together.
                            const int rc = CWallSeqStore::LeaveBinding(db, wallId, wndId);
                            if (rc != SVC_OK)
                                return rc;
                            for (auto& entry : next.m_mapSubWnd)
                                stopSub(entry.second);
                            next.m_lSeqId = -1;
                            next.m_bSeqPaused = 0;
                            return int(SVC_OK);
                        });
}

// Widens an area to the edges of the screens it touches. In screen units on four columns, 0.5 to 2
// gives cells 0 and 1 and so the range 0 to 2. A wall without a grid returns the area unchanged.
QRectF CWallStore::CoveredScreens(const QRectF& area, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return area;
    auto cell = [](double v, int count) {
        // Positions outside the wall are held at its first or last screen, so the result stays on
        // the grid.
        return qBound(0, static_cast<int>(std::floor(v / kScreenUnits)), count - 1);
    };
    const int left = cell(area.left() + kSlack, columns), top = cell(area.top() + kSlack, rows);
    // qMax keeps at least one screen when the area is so narrow that the inward shift puts its
    // right edge left of its left edge.
    const int right = qMax(left, cell(area.right() - kSlack, columns));
    const int bottom = qMax(top, cell(area.bottom() - kSlack, rows));
    return QRectF(QPointF(left * kScreenUnits, top * kScreenUnits),
                  QPointF((right + 1) * kScreenUnits, (bottom + 1) * kScreenUnits));
}

bool CWallStore::IsWholeScreens(const QRectF& area)
{
    // The size tests are needed besides the edge tests: an empty area lying on a screen line has
    // all four edges on lines but covers no screen.
    return onScreenEdge(area.left()) && onScreenEdge(area.top()) && onScreenEdge(area.right())
           && onScreenEdge(area.bottom()) && std::round(area.width() / kScreenUnits) >= 1
           && std::round(area.height() / kScreenUnits) >= 1;
}

bool CWallStore::Overlaps(const QRectF& a, const QRectF& b)
{
    // Both directions must exceed kSlack. Windows side by side share an edge of width 0 and do not
    // overlap, and neither do windows that cross by no more than a rounding error.
    const QRectF shared = a.intersected(b);
    return shared.width() > kSlack && shared.height() > kSlack;
}
