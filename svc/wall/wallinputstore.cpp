/*
 * Supplies the limits of the local input channels, loads and stores how each samples its signal,
 * and works out timing values for a custom size and rate. The limits are one fixed set built in
 * memory, while the modes live in decoder_input_modes. A change runs in one write transaction: the
 * channel is looked up, the mode is checked against the limits, then the row is written and
 * committed. CheckMode and DefaultTiming share one lower bound on the pixel clock, so computed
 * timings meet the bound that the check applies.
 */
#include "wallinputstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "wallcfgstore.h"

#include <QSqlDatabase>
#include <QSqlQuery>


namespace {

// Exclusive bound on horizontal total x vertical total x frame rate: CheckMode refuses a product
// equal to it.
const qint64 kInputMinPixelClock = 25000000;

// Callers hand in __LINE__ themselves, because written in here it would give this helper's own
// line for each query.
bool inputExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallinputstore", line, "decoder input query");
}

bool isInputRate(int rate)
{
    return rate == 25 || rate == 30 || rate == 50 || rate == 60;
}

// Every local input in device and channel order.
bool inputChannels(QSqlDatabase& db, std::list<CHN_ID>& out)
{
    QSqlQuery q;
    // InputModes filters and sorts the same way, so limits and modes come out in the same channel
    // order.
    if (!inputExec(db, q,
                   QStringLiteral("SELECT id FROM channels WHERE chn_type IN (?, ?)"
                                  " ORDER BY device_id, sort_order, id"),
                   {int(CHANNEL_TYPE_LOCAL_INPUT), int(CHANNEL_TYPE_LOCAL_INPUT_2)}, __LINE__))
        return false;
    while (q.next())
        out.push_back(q.value(0).toLongLong());
    return true;
}

// The timing rules of one direction: every value > 0, front porch + sync
// width + active size < total.
bool timingFits(qint64 active, qint64 total, qint64 front, qint64 sync)
{
    // The strict comparison leaves at least one unit of back porch: 640 active with 16 front and
    // 96 sync needs a total of 753 or more. active itself is not tested; CheckMode refuses sizes
    // of 0 or less first.
    return total > 0 && front > 0 && sync > 0 && front + sync + active < total;
}

} // namespace

CChnInCapInfo CWallInputStore::DefaultInputCap(CHN_ID chnId)
{
    CChnInCapInfo cap;
    cap.nChnId = chnId;
    cap.nMaxWidth = 4096;
    cap.nMaxHeight = 2160;
    cap.nMinWidth = 640;
    cap.nMinHeight = 480;
    // This binds before both size limits are reached together: 4096x2160 is 8847360 pixels and is
    // refused, 3840x2160 is 8294400 and just fits.
    cap.nMaxPixels = 3840 * 2160;
    // 3840x2160 at 30 frames uses up the whole 248832000, which still fits an int; at 60 frames
    // 4147200 pixels remain.
    cap.nMaxPixelRate = 3840 * 2160 * 30;
    return cap;
}

// The tests go from flags to size to timing. nMode 0 passes as soon as both flags are 0 or 1,
// whatever size it carries, and the timing fields count only with nAdvanced 1.
int CWallInputStore::CheckMode(const CImgInModeInfo& mode, const CChnInCapInfo& cap)
{
    if ((mode.nMode != 0 && mode.nMode != 1) || (mode.nAdvanced != 0 && mode.nAdvanced != 1))
        return SVC_ERR_INVALID_PARAM;
    if (mode.nMode == 0)
        return SVC_OK;
    const qint64 w = mode.nWidth, h = mode.nHeight, rate = mode.nFrameRate;
    if (w <= 0 || h <= 0 || w % 4 != 0 || h % 4 != 0 || w < cap.nMinWidth || w > cap.nMaxWidth
        || h < cap.nMinHeight || h > cap.nMaxHeight || w * h > cap.nMaxPixels || !isInputRate(mode.nFrameRate)
        || w * h * rate > cap.nMaxPixelRate)
        return SVC_ERR_INVALID_PARAM;
    if (mode.nAdvanced == 0)
        return SVC_OK;
    const qint64 ht = mode.nHTotal, vt = mode.nVTotal;
    // Totals of 800 and 525 at 60 frames make 25200000 and clear the clock bound; at 50 frames
    // they make 21000000 and are refused.
    if (!timingFits(w, ht, mode.nHFrontPorch, mode.nHSyncWidth)
        || !timingFits(h, vt, mode.nVFrontPorch, mode.nVSyncWidth) || ht * vt * rate <= kInputMinPixelClock)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

bool CWallInputStore::DefaultTiming(CImgInModeInfo& mode)
{
    // Tested before the casts to unsigned below, which would turn a negative size into a huge one.
    if (mode.nWidth <= 0 || mode.nHeight <= 0 || !isInputRate(mode.nFrameRate))
        return false;
    // The blanking the outputs use.
    tagVideoModeInfo vm;
    vm.nWidth = unsigned(mode.nWidth);
    vm.nHeight = unsigned(mode.nHeight);
    vm.nFrameRate = mode.nFrameRate;
    CVideoWallCustomOutputInfo timing;
    if (!CWallCfgStore::DefaultTiming(vm, timing))
        return false;
    // A small mode gets a longer line so that its pixel clock exceeds 25 MHz.
    qint64 hTotal = timing.nHTotal;
    const qint64 perLine = qint64(timing.nVTotal) * mode.nFrameRate;
    // perLine is what one more pixel per line adds to the clock. With 500 lines at 25 frames it is
    // 12500; 25000000 / 12500 = 2000 would only equal the bound, so the + 1 makes it 2001.
    if (hTotal * perLine <= kInputMinPixelClock)
        hTotal = kInputMinPixelClock / perLine + 1;
    // mode is written only from here on, after the last failure exit. Front porch and sync width
    // are taken over unchanged, so added pixels lengthen the back porch.
    mode.nHTotal = int(hTotal);
    mode.nHFrontPorch = timing.nHFrontPorch;
    mode.nHSyncWidth = timing.nHSyncWidth;
    mode.nVTotal = timing.nVTotal;
    mode.nVFrontPorch = timing.nVFrontPorch;
    mode.nVSyncWidth = timing.nVSyncWidth;
    return true;
}

int CWallInputStore::InputCaps(CStore& store, std::list<CChnInCapInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::list<CHN_ID> ids;
    if (!inputChannels(db, ids))
        return SVC_ERR_DB_OPERATE;
    for (CHN_ID id : ids)
        out.push_back(DefaultInputCap(id));
    return SVC_OK;
}

int CWallInputStore::InputModes(CStore& store, std::list<CImgInModeInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // The LEFT JOIN keeps inputs without a stored mode; their mode column is null and the record
    // keeps its initial values.
    if (!inputExec(db, q,
                   QStringLiteral("SELECT c.id, m.mode, m.width, m.height, m.frame_rate, m.advanced, m.h_total,"
                                  " m.h_front_porch, m.h_sync_width, m.v_total, m.v_front_porch, m.v_sync_width"
                                  " FROM channels c LEFT JOIN decoder_input_modes m ON m.chn_id = c.id"
                                  " WHERE c.chn_type IN (?, ?) ORDER BY c.device_id, c.sort_order, c.id"),
                   {int(CHANNEL_TYPE_LOCAL_INPUT), int(CHANNEL_TYPE_LOCAL_INPUT_2)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CImgInModeInfo> modes;
    while (q.next()) {
        CImgInModeInfo m;
        m.nChnId = q.value(0).toLongLong();
        if (!q.value(1).isNull()) {
            m.nMode = q.value(1).toInt();
            m.nWidth = q.value(2).toInt();
            m.nHeight = q.value(3).toInt();
            m.nFrameRate = q.value(4).toInt();
            m.nAdvanced = q.value(5).toInt();
            m.nHTotal = q.value(6).toInt();
            m.nHFrontPorch = q.value(7).toInt();
            m.nHSyncWidth = q.value(8).toInt();
            m.nVTotal = q.value(9).toInt();
            m.nVFrontPorch = q.value(10).toInt();
            m.nVSyncWidth = q.value(11).toInt();
        }
        modes.push_back(m);
    }
    out.swap(modes);
    return SVC_OK;
}

// The channel is looked up before the mode is judged, so an unknown channel gets its own code even
// when the mode is bad too.
int CWallInputStore::SetInputMode(CStore& store, const CImgInModeInfo& mode)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = inputExec(tx.Db(), q,
                               QStringLiteral("SELECT 1 FROM channels WHERE id = ? AND chn_type IN (?, ?)"),
                               {mode.nChnId, int(CHANNEL_TYPE_LOCAL_INPUT), int(CHANNEL_TYPE_LOCAL_INPUT_2)},
                               __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    if (const int rc = CheckMode(mode, DefaultInputCap(mode.nChnId)))
        return rc;
    // A replaced row is rewritten as a whole, so all columns are bound, including values CheckMode
    // passed over for nMode 0 or nAdvanced 0.
    if (!inputExec(tx.Db(), q,
                   QStringLiteral("INSERT OR REPLACE INTO decoder_input_modes (chn_id, mode, width, height, frame_rate,"
                                  " advanced, h_total, h_front_porch, h_sync_width, v_total, v_front_porch,"
                                  " v_sync_width) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {mode.nChnId, mode.nMode, mode.nWidth, mode.nHeight, mode.nFrameRate, mode.nAdvanced, mode.nHTotal,
                    mode.nHFrontPorch, mode.nHSyncWidth, mode.nVTotal, mode.nVFrontPorch, mode.nVSyncWidth},
                   __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
