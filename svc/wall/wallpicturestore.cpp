/*
 * Checks pictures sent for the walls and keeps them as rows of wall_pictures, answering with
 * result codes. A new picture passes the wall, name, area, image and count checks in that order
 * before one INSERT writes it; later updates touch the name, the area or the enabled flag, so the
 * image bytes stay as they were added. Statements that address one picture match both wall_id and
 * id, which makes a picture of another wall count as not found. Listing leaves the image bytes
 * out, and Image fetches them one picture at a time.
 */
#include "wallpicturestore.h"

#include "svc/core/nametext.h"
#include "svc/core/picturegate.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "wallstore.h"

#include <QBuffer>
#include <QImageReader>
#include <QSqlQuery>
#include <QVariant>

namespace {

const int kMaxPictureNameLength = 64;

int checkPictureName(const QString& name)
{
    if (const int rc = SvcNames::Check(name, "strName"))
        return rc;
    // The size is counted in UTF-16 units, so a character outside the basic plane takes two of the
    // 64.
    return !name.isEmpty() && name.size() <= kMaxPictureNameLength ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
}

// 0 when the wall exists.
int checkPictureWall(CStore& store, WALL_ID wallId)
{
    CVideoWallInfo wall;
    return CWallStore::Wall(store, wallId, wall);
}

// The indexes follow the column order of the SELECT in Pictures; a column put in between there
// shifts the ones after it here. oImageData stays unset.
CVideoWallBaseMapStatus readPictureRow(QSqlQuery& q)
{
    CVideoWallBaseMapStatus rec;
    rec.lId = q.value(0).toLongLong();
    rec.strName = q.value(1).toString();
    rec.strPath = q.value(2).toString();
    rec.nEnable = q.value(3).toInt();
    rec.rcArea = QRectF(q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble());
    rec.oThumbData = q.value(8).toByteArray();
    return rec;
}

} // namespace

int CWallPictureStore::Pictures(CStore& store, WALL_ID wallId, QList<CVideoWallBaseMapStatus>& out)
{
    out.clear();
    if (int rc = checkPictureWall(store, wallId))
        return rc;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT id, name, path, enabled, area_x, area_y, area_w, area_h, thumb"
                                              " FROM wall_pictures WHERE wall_id = ? ORDER BY id"),
                               {wallId}))
        return rc;
    QList<CVideoWallBaseMapStatus> found;
    while (q.next())
        found.append(readPictureRow(q));
    out.swap(found);
    return SVC_OK;
}

int CWallPictureStore::Count(CStore& store, int& count)
{
    count = 0;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("SELECT COUNT(*) FROM wall_pictures"), {}))
        return rc;
    // COUNT(*) gives one row even for an empty table, so a missing row is a store failure and not
    // a count of 0.
    if (!q.next())
        return SVC_ERR_DB_OPERATE;
    count = q.value(0).toInt();
    return SVC_OK;
}

int CWallPictureStore::Image(CStore& store, WALL_ID wallId, qint64 picId, QByteArray& out)
{
    out.clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("SELECT image FROM wall_pictures WHERE wall_id = ? AND id = ?"),
                               {wallId, picId}))
        return rc;
    // The wall is not looked up on its own: an unknown wall and an unknown picture both end here.
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out = q.value(0).toByteArray();
    return SVC_OK;
}

int CWallPictureStore::CheckImage(const QByteArray& data, const CRXCCapability& cap)
{
    if (data.isEmpty())
        return SVC_ERR_NO_IMAGE;
    if (data.size() > kMaxBytes)
        return SVC_ERR_PICTURE_SIZE;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // The format is found from the bytes themselves, since there is no file name to go by. Bytes
    // that no reader knows give an empty format and are refused below.
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "bmp")
        return SVC_ERR_PICTURE_LOAD;
    const QSize size = reader.size();
    if (!size.isValid())
        return SVC_ERR_PICTURE_LOAD;
    // Both bounds are inclusive: with a maximum width of 1920, 1920 passes and 1921 does not. A
    // picture too wide but also too low is reported as too large, because this test comes first.
    if (size.width() > cap.nBaseMapMaxWidth || size.height() > cap.nBaseMapMaxHeight)
        return SVC_ERR_PICTURE_TOO_LARGE;
    if (size.width() < cap.nBaseMapMinWidth || size.height() < cap.nBaseMapMinHeight)
        return SVC_ERR_PICTURE_TOO_SMALL;
    // Decoded whole once (reduced): a damaged picture is refused.
    const CPictureGate::Kind kind{{"jpeg", "bmp"}, size, SVC_ERR_PICTURE_LOAD, SVC_ERR_PICTURE_TOO_LARGE,
                                  SVC_ERR_PICTURE_LOAD};
    return CPictureGate::Check(data, kind);
}

int CWallPictureStore::Add(CStore& store, WALL_ID wallId, const CRXCCapability& cap, CVideoWallBaseMapStatus& rec)
{
    if (int rc = checkPictureWall(store, wallId))
        return rc;
    if (const int rc = checkPictureName(rec.strName))
        return rc;
    if (rec.rcArea.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    if (int rc = CheckImage(rec.oImageData, cap))
        return rc;
    int count = 0;
    if (int rc = Count(store, count))
        return rc;
    // The count covers all walls and is held against both limits, so the smaller one decides: with
    // kMaxPictures 8 and a capability of 4, the fifth picture is refused.
    if (count >= kMaxPictures || count >= cap.nBaseMapMaxNum)
        return SVC_ERR_PICTURE_COUNT;
    QSqlQuery q;
    const QRectF& a = rec.rcArea;
    // A null path or thumbnail would be bound as SQL NULL, so a non-null value is stored in its
    // place. The enabled flag is brought to 0 or 1.
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("INSERT INTO wall_pictures (wall_id, name, path, enabled, area_x, area_y,"
                                              " area_w, area_h, image, thumb) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               {wallId, rec.strName, rec.strPath.isNull() ? QStringLiteral("") : rec.strPath,
                                rec.nEnable ? 1 : 0, a.x(), a.y(), a.width(), a.height(), rec.oImageData,
                                rec.oThumbData.isNull() ? QByteArray("") : rec.oThumbData}))
        return rc;
    rec.lId = q.lastInsertId().toLongLong();
    return SVC_OK;
}

int CWallPictureStore::Edit(CStore& store, WALL_ID wallId, const CVideoWallBaseMapStatus& rec)
{
    if (const int rc = checkPictureName(rec.strName))
        return rc;
    QSqlQuery q;
    int rc = SVC_OK;
    // QRectF counts as empty when its width or height is 0 or less; such a record renames the
    // picture and leaves the stored area alone.
    if (rec.rcArea.isEmpty()) {
        rc = RunStoreQuery(store, q, QStringLiteral("UPDATE wall_pictures SET name = ? WHERE wall_id = ? AND id = ?"),
                           {rec.strName, wallId, rec.lId});
    } else {
        const QRectF& a = rec.rcArea;
        rc = RunStoreQuery(store, q,
                           QStringLiteral("UPDATE wall_pictures SET name = ?, area_x = ?, area_y = ?, area_w = ?,"
                                          " area_h = ? WHERE wall_id = ? AND id = ?"),
                           {rec.strName, a.x(), a.y(), a.width(), a.height(), wallId, rec.lId});
    }
    if (rc != SVC_OK)
        return rc;
    // The affected row count tells a missing picture from a changed one without a SELECT
    // beforehand.
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CWallPictureStore::Delete(CStore& store, WALL_ID wallId, qint64 picId)
{
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM wall_pictures WHERE wall_id = ? AND id = ?"),
                               {wallId, picId}))
        return rc;
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CWallPictureStore::SetEnabled(CStore& store, WALL_ID wallId, qint64 picId, int enable)
{
    if (enable != 0 && enable != 1)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("UPDATE wall_pictures SET enabled = ? WHERE wall_id = ? AND id = ?"),
                               {enable, wallId, picId}))
        return rc;
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}
