/*
 * Keeps the LEDs of a wall as rows of wall_leds: id, enabled flag and type have columns of their
 * own, the rest of the record is one JSON text. Add, Edit and Delete load the wall's LEDs inside
 * their write transaction, check the request against that list, write and commit. Add and Edit
 * first apply the change to the loaded list and measure the result against the wall's capability.
 * SetEnable touches only the flag column and leaves the JSON alone.
 */
#include "wallledstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <set>

namespace {

// The line comes from the caller's __LINE__, so that it names the query and not this wrapper.
bool ledExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallledstore", line, "wall LED query");
}

// The keys are the stored format and must match ledFontFromJson. A key renamed on one side makes
// existing records fall back to the initial values on reading.
QJsonObject ledFontToJson(const CVideoWallFontInfo& f)
{
    return QJsonObject{{"font", f.nFont},       {"size", f.nSize},         {"autoSize", f.nAutoSize},
                       {"color", f.nColor},     {"spacing", f.nSpacing},   {"autoSpacing", f.nAutoSpacing},
                       {"hAlign", f.nHAlign},   {"vAlign", f.nVAlign},     {"scrollMode", f.nScrollMode},
                       {"scrollSpeed", f.nScrollSpeed}};
}

// A key that is missing or holds no integer leaves the field at the value the new record started
// with, so older or partial JSON still loads.
CVideoWallFontInfo ledFontFromJson(const QJsonObject& o)
{
    CVideoWallFontInfo f;
    f.nFont = o.value("font").toInt(f.nFont);
    f.nSize = o.value("size").toInt(f.nSize);
    f.nAutoSize = o.value("autoSize").toInt(f.nAutoSize);
    f.nColor = o.value("color").toInt(f.nColor);
    f.nSpacing = o.value("spacing").toInt(f.nSpacing);
    f.nAutoSpacing = o.value("autoSpacing").toInt(f.nAutoSpacing);
    f.nHAlign = o.value("hAlign").toInt(f.nHAlign);
    f.nVAlign = o.value("vAlign").toInt(f.nVAlign);
    f.nScrollMode = o.value("scrollMode").toInt(f.nScrollMode);
    f.nScrollSpeed = o.value("scrollSpeed").toInt(f.nScrollSpeed);
    return f;
}

// Everything of the record but id, enabled flag and type (own columns).
QString ledRecordToJson(const CVideoWallLEDBean& led)
{
    const CWallDigitalClockStyle& c = led.oClockStyle;
    // The clock style goes into an object of its own, because its font uses the same keys as the
    // text font.
    const QJsonObject clock{{"flags", QString::fromStdString(c.strShowFlags)},
                            {"dateFormat", c.nDateFormat},
                            {"hour24", c.n24Hour},
                            {"amPm", c.nAmPm},
                            {"singleRow", c.bSingleRow},
                            {"font", ledFontToJson(c.oFont)}};
    const QJsonObject o{{"x", led.rcArea.x()},
                        {"y", led.rcArea.y()},
                        {"w", led.rcArea.width()},
                        {"h", led.rcArea.height()},
                        {"bg", led.nBgColor},
                        {"transparent", led.nTransparent},
                        {"font", ledFontToJson(led.oFont)},
                        {"text", QString::fromStdString(led.strText)},
                        {"r1", led.nReserved1},
                        {"rText", QString::fromStdString(led.strReserved)},
                        {"r2", led.nReserved2},
                        {"r3", led.nReserved3},
                        {"clock", clock},
                        {"clockBg", led.nClockBgColor},
                        {"clockTransparent", led.nClockTransparent}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Text that is no JSON object reads as an empty object: the area becomes 0 x 0, the strings empty,
// and the colours and styles keep what led held before. Id, enabled flag and type are left to the
// caller, which takes them from their columns.
void ledRecordFromJson(const QString& json, CVideoWallLEDBean& led)
{
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    led.rcArea = QRectF(o.value("x").toDouble(), o.value("y").toDouble(), o.value("w").toDouble(),
                        o.value("h").toDouble());
    led.nBgColor = o.value("bg").toInt(led.nBgColor);
    led.nTransparent = o.value("transparent").toInt(led.nTransparent);
    led.oFont = ledFontFromJson(o.value("font").toObject());
    led.strText = o.value("text").toString().toStdString();
    // The reserved numbers fall back to 0, not to the value already in led.
    led.nReserved1 = o.value("r1").toInt();
    led.strReserved = o.value("rText").toString().toStdString();
    led.nReserved2 = o.value("r2").toInt();
    led.nReserved3 = o.value("r3").toInt();
    const QJsonObject c = o.value("clock").toObject();
    led.oClockStyle.strShowFlags = c.value("flags").toString().toStdString();
    led.oClockStyle.nDateFormat = c.value("dateFormat").toInt(led.oClockStyle.nDateFormat);
    led.oClockStyle.n24Hour = c.value("hour24").toInt(led.oClockStyle.n24Hour);
    led.oClockStyle.nAmPm = c.value("amPm").toInt(led.oClockStyle.nAmPm);
    led.oClockStyle.bSingleRow = c.value("singleRow").toBool(led.oClockStyle.bSingleRow);
    led.oClockStyle.oFont = ledFontFromJson(c.value("font").toObject());
    led.nClockBgColor = o.value("clockBg").toInt(led.nClockBgColor);
    led.nClockTransparent = o.value("clockTransparent").toInt(led.nClockTransparent);
}

// Returns 0 when the wall exists. Ids of 0 or less are answered without a query.
int ledWallExists(QSqlDatabase& db, WALL_ID wallId)
{
    if (wallId <= 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    return FirstRow(ledExec(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__), q);
}

// The wall is looked up first, so that an empty list with SVC_OK means a wall without LEDs and an
// unknown wall gives an error. Disabled LEDs are listed too.
int readWallLeds(QSqlDatabase& db, WALL_ID wallId, std::list<CVideoWallLEDBean>& out)
{
    out.clear();
    if (const int rc = ledWallExists(db, wallId))
        return rc;
    QSqlQuery q;
    if (!ledExec(db, q,
              QStringLiteral("SELECT id, enabled, led_type, record FROM wall_leds WHERE wall_id = ? ORDER BY id"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Columns are read by position, so their order in the SELECT above must stay in step.
    ReadRows(q, out, [](QSqlQuery& row) {
        CVideoWallLEDBean led;
        led.lId = row.value(0).toLongLong();
        led.nEnable = row.value(1).toInt();
        led.nLedType = row.value(2).toInt();
        ledRecordFromJson(row.value(3).toString(), led);
        return led;
    });
    return SVC_OK;
}

// The wall's LEDs read inside an open write transaction.
int readLedsInTx(CWriteTx& tx, WALL_ID wallId, std::list<CVideoWallLEDBean>& leds)
{
    // Reading through the transaction's own connection puts the list that the checks rely on and
    // the write that follows in one transaction.
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    return readWallLeds(tx.Db(), wallId, leds);
}

// The checks of a record a change stores.
int checkLedRecord(const CVideoWallLEDBean& led)
{
    if (led.nLedType != 0 && led.nLedType != 1)
        return SVC_ERR_INVALID_PARAM;
    // Written as a negated > so that a NaN size is refused too; <= 0 would let it through. The
    // position is not restricted.
    if (!(led.rcArea.width() > 0) || !(led.rcArea.height() > 0))
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

} // namespace

// Type 1 counts as a clock and the rest as text; a scrolling text counts in both text and
// scrolling. Three texts, one of them scrolling, and a clock give text 3, scrolling 1, clock 1. A
// clock's scroll mode is ignored, and disabled LEDs count like enabled ones.
bool CWallLedStore::WithinLimits(const std::list<CVideoWallLEDBean>& leds, const CRXCCapability& cap)
{
    int text = 0, scrolling = 0, clock = 0;
    for (const CVideoWallLEDBean& led : leds) {
        if (led.nLedType == 1) {
            ++clock;
        } else {
            ++text;
            if (led.oFont.nScrollMode != 0)
                ++scrolling;
        }
    }
    // A negative limit is taken as 0; compared directly it would refuse even a wall with no
    // scrolling text.
    const int maxScrolling = qMax(0, cap.nMaxScrollLed);
    return text <= cap.nMaxLed && scrolling <= maxScrolling && clock <= cap.nMaxTimeLed;
}

int CWallLedStore::List(CStore& store, WALL_ID wallId, std::list<CVideoWallLEDBean>& out)
{
    QSqlDatabase db = store.Connection();
    if (!db.isValid())
        return SVC_ERR_DB_CONNECT;
    return readWallLeds(db, wallId, out);
}

// An lId of -1 marks a record not stored yet; other ids are refused before the store is touched.
int CWallLedStore::Add(CStore& store, WALL_ID wallId, const CRXCCapability& cap, CVideoWallLEDBean& led)
{
    if (led.lId != -1)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = checkLedRecord(led))
        return rc;
    CWriteTx tx(store.Connection());
    std::list<CVideoWallLEDBean> leds;
    if (const int rc = readLedsInTx(tx, wallId, leds))
        return rc;
    // The new LED joins the list before the count, so the limits apply to the result: with nMaxLed
    // 4 and four texts stored, a fifth gives SVC_ERR_RANGE.
    leds.push_back(led);
    if (!WithinLimits(leds, cap))
        return SVC_ERR_RANGE;
    QSqlQuery q;
    if (!ledExec(tx.Db(), q,
              QStringLiteral("INSERT INTO wall_leds (wall_id, enabled, led_type, record) VALUES (?, ?, ?, ?)"),
              {wallId, led.nEnable != 0 ? 1 : 0, led.nLedType, ledRecordToJson(led)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const qint64 id = q.lastInsertId().toLongLong();
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Set only after the commit, so a failed call leaves lId at -1.
    led.lId = id;
    return SVC_OK;
}

// The enabled flag in led is ignored: the stored one stays, and only SetEnable changes it for an
// existing LED.
int CWallLedStore::Edit(CStore& store, WALL_ID wallId, const CRXCCapability& cap, const CVideoWallLEDBean& led)
{
    if (const int rc = checkLedRecord(led))
        return rc;
    CWriteTx tx(store.Connection());
    std::list<CVideoWallLEDBean> leds;
    if (const int rc = readLedsInTx(tx, wallId, leds))
        return rc;
    bool found = false;
    for (CVideoWallLEDBean& stored : leds) {
        if (stored.lId == led.lId) {
            const int enable = stored.nEnable;
            // Replacing the entry in place keeps the total, so a wall at its limit can still be
            // edited. A change of type does count: with nMaxTimeLed 1 and one clock stored,
            // turning a text into a clock makes two and is refused.
            stored = led;
            stored.nEnable = enable;
            found = true;
        }
    }
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (!WithinLimits(leds, cap))
        return SVC_ERR_RANGE;
    QSqlQuery q;
    if (!ledExec(tx.Db(), q, QStringLiteral("UPDATE wall_leds SET led_type = ?, record = ? WHERE id = ? AND wall_id = ?"),
              {led.nLedType, ledRecordToJson(led), led.lId, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

// All or nothing: one id that is not on this wall fails the call before a row is deleted. The
// items' results are written only on success.
int CWallLedStore::Delete(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items, std::list<qint64>& deleted)
{
    deleted.clear();
    if (items.empty())
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    std::list<CVideoWallLEDBean> leds;
    if (const int rc = readLedsInTx(tx, wallId, leds))
        return rc;
    std::set<qint64> own;
    for (const CVideoWallLEDBean& led : leds)
        own.insert(led.lId);
    // The set drops repeated ids and sorts them: items 7, 3, 7 delete two rows and report 3, 7,
    // while all three items get SVC_OK.
    std::set<qint64> ids;
    for (const CBatchTaskResult& item : items) {
        if (!own.count(item.lId))
            return SVC_ERR_NOT_FOUND;
        ids.insert(item.lId);
    }
    for (qint64 id : ids) {
        QSqlQuery q;
        if (!ledExec(tx.Db(), q, QStringLiteral("DELETE FROM wall_leds WHERE id = ? AND wall_id = ?"), {id, wallId},
                  __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Results and the deleted list wait for the commit, so that they do not report rows that are
    // still there.
    for (CBatchTaskResult& item : items)
        item.nResult = SVC_OK;
    deleted.assign(ids.begin(), ids.end());
    return SVC_OK;
}

// No limit check is needed, because WithinLimits already counts disabled LEDs. Any value other
// than 0 is stored as 1.
int CWallLedStore::SetEnable(CStore& store, WALL_ID wallId, qint64 ledId, int enable)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    if (const int rc = ledWallExists(tx.Db(), wallId))
        return rc;
    QSqlQuery q;
    if (!ledExec(tx.Db(), q, QStringLiteral("UPDATE wall_leds SET enabled = ? WHERE id = ? AND wall_id = ?"),
              {enable != 0 ? 1 : 0, ledId, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // No matched row means the LED is not on this wall. SQLite also counts a row whose value stays
    // the same, so setting the current state again succeeds.
    if (q.numRowsAffected() < 1)
        return SVC_ERR_NOT_FOUND;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
