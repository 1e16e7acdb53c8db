/*
 * Answers what a decoder device can do: which split layouts it offers and which on-screen display
 * it supports. Both queries go through one lookup that joins the device with its optional
 * capability record and rejects devices of another class. The callers then read the columns of
 * that row by position, so the order of the SELECT list and their indexes must change together.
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

// ---- decoders ----------------------------------------------------------------------

namespace {

// A decoder's row: 0 and q on it, 8 when devId is no decoder.
int decoderRow(QSqlDatabase& db, DEV_ID devId, QSqlQuery& q)
{
    // The left join keeps a decoder that has no capability record: its c columns are then null,
    // while a missing device gives no row and so 8.
    const int rc = firstRow(db, q,
                            QStringLiteral("SELECT d.dev_class, c.device_id, c.wall_layouts, c.osd_support, c.osd_kinds,"
                                           " c.wnd_code FROM devices d LEFT JOIN decoder_caps c ON c.device_id = d.id"
                                           " WHERE d.id = ?"),
                            {devId}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return rc;
    return q.value(0).toInt() == DEVICE_TYPE_DECODER ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

} // namespace

int CWallStore::DecoderLayouts(QSqlDatabase& db, DEV_ID devId, std::list<tagVideoLayout>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = decoderRow(db, devId, q);
    if (rc != SVC_OK)
        return rc;
    // Null covers both a decoder without a record and a record without a layout list.
    if (q.value(2).isNull()) {
        out = WallLayoutItems();
        return SVC_OK;
    }
    for (int layout : ParseList(q.value(2).toString()))
        out.push_back(static_cast<tagVideoLayout>(layout));
    return SVC_OK;
}

int CWallStore::OsdCapability(CStore& store, qint64 id, tagOsdCapabilities& out)
{
    out = tagOsdCapabilities();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (id <= 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    // A nonzero channel number marks a channel id, which must exist itself; its device alone would
    // not prove that.
    if (ChnNoOfChn(id) != 0) {
        const int rc = firstRow(db, q, QStringLiteral("SELECT 1 FROM channels WHERE id = ?"), {id}, __LINE__,
                                SVC_ERR_NOT_FOUND);
        if (rc != SVC_OK)
            return rc;
    }
    const int rc = decoderRow(db, DevIdOfChn(id), q);
    if (rc != SVC_OK)
        return rc;
    tagOsdCapabilities cap;
    // The joined device_id is null only without a record; cap then stays empty and the result is
    // still 0.
    if (!q.value(1).isNull()) {
        cap.nOsdSupport = q.value(3).toInt();
        cap.nWndCode = q.value(5).toInt();
        for (int kind : ParseList(q.value(4).toString())) {
            // Kinds beyond MAX_KINDS are dropped, keeping the write inside the fixed array.
            if (cap.nOsdKindCount < unsigned(tagOsdCapabilities::MAX_KINDS))
                cap.arrOsdKind[cap.nOsdKindCount++] = kind;
        }
    }
    out = cap;
    return SVC_OK;
}
