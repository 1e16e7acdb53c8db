// The blacklist of identity documents in the store.

#include "accessstore.h"

#include "svc/core/idkey.h"
#include "svc/core/idnumber.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

// Reduces the outcome of RunStoreQuery to a yes or no, so callers here answer SVC_ERR_DB_OPERATE
// whatever the underlying code was. The query belongs to the caller, who reads rows, the new id or
// the affected count from it afterwards.
bool exec(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    return RunStoreQuery(store, q, sql, values) == SVC_OK;
}

// Whether an entry of the type other than exceptId holds the number: they
// compare by their keys, so that rows written before the rule still match.
int findListed(CStore& store, int idType, const QString& number, qint64 exceptId, bool& found)
{
    found = false;
    const QString key = IdKey::Key(number);
    // A number with an empty key matches nothing, not even another number with an empty key, and
    // needs no query.
    if (key.isEmpty())
        return SVC_OK;
    QSqlQuery q;
    // SQL narrows by type only. The key is computed in code, so each stored number of that type
    // has to be fetched and keyed here.
    if (!exec(store, q, QStringLiteral("SELECT id_no FROM acs_blacklist WHERE id_type = ? AND id <> ?"),
              {idType, exceptId}))
        return SVC_ERR_DB_OPERATE;
    // Testing found before q.next() ends the scan at the first match.
    while (!found && q.next())
        found = IdKey::Key(q.value(0).toString()) == key;
    return SVC_OK;
}

// 2089 when another entry holds the type and number, 0 when none does.
int checkUnique(CStore& store, const CAcsBlackListInfo& info)
{
    bool found = false;
    if (const int rc = findListed(store, info.nIdType, QString::fromStdString(info.strIdNo), info.uId, found))
        return rc;
    return found ? int(SVC_ERR_ALREADY_BLACKLISTED) : int(SVC_OK);
}

} // namespace

QString CAccessStore::NormalIdNo(const QString& idNo)
{
    return IdNumber::Normal(idNo);
}

std::string CAccessStore::NormalIdNo(const std::string& idNo)
{
    return NormalIdNo(QString::fromStdString(idNo)).toStdString();
}

int CAccessStore::CheckIdNo(const std::string& idNo)
{
    return IdNumber::Check(QString::fromStdString(idNo));
}

int CAccessStore::NormaliseIdNo(std::string& idNo)
{
    // On a failed check the caller's string stays as it was; it is rewritten only after passing.
    if (const int rc = CheckIdNo(idNo))
        return rc;
    idNo = NormalIdNo(idNo);
    return SVC_OK;
}

int CAccessStore::BlackList(CStore& store, std::list<CAcsBlackListInfo>& out)
{
    // Clearing first means a failed query leaves an empty list, not old entries.
    out.clear();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT id, id_type, id_no FROM acs_blacklist ORDER BY id"), {}))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CAcsBlackListInfo info;
        info.uId = q.value(0).toLongLong();
        info.nIdType = q.value(1).toInt();
        info.strIdNo = q.value(2).toString().toStdString();
        out.push_back(std::move(info));
    }
    return SVC_OK;
}

int CAccessStore::AddBlackList(CStore& store, CAcsBlackListInfo& info)
{
    if (const int rc = NormaliseIdNo(info.strIdNo))
        return rc;
    // Whatever id the caller sent is dropped. With 0, checkUnique excludes no entry, as ids of 0
    // or less count as no entry in ModifyBlackList too.
    info.uId = 0;
    if (const int rc = checkUnique(store, info))
        return rc;
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("INSERT INTO acs_blacklist (id_type, id_no) VALUES (?, ?)"),
              {info.nIdType, QString::fromStdString(info.strIdNo)}))
        return SVC_ERR_DB_OPERATE;
    info.uId = q.lastInsertId().toLongLong();
    return SVC_OK;
}

int CAccessStore::ModifyBlackList(CStore& store, CAcsBlackListInfo& info)
{
    if (info.uId <= 0)
        return SVC_ERR_NOT_FOUND;
    // The number is normalised before the comparison below, so kept means the stored text equals
    // the normal form. A row stored as "ab1" and sent back as "ab1" becomes "AB1", is not kept,
    // and goes through checkUnique, which leaves out the row itself.
    if (const int rc = NormaliseIdNo(info.strIdNo))
        return rc;
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT id_type, id_no FROM acs_blacklist WHERE id = ?"), {info.uId}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    // An entry that keeps its type and number is checked against no other:
    // entries that came to share a key when the key changed stay editable.
    const bool kept = q.value(0).toInt() == info.nIdType && q.value(1).toString() == QString::fromStdString(info.strIdNo);
    // Ends the SELECT before q is reused for the UPDATE; its values must be read before this.
    q.finish();
    if (const int rc = kept ? int(SVC_OK) : checkUnique(store, info))
        return rc;
    if (!exec(store, q, QStringLiteral("UPDATE acs_blacklist SET id_type = ?, id_no = ? WHERE id = ?"),
              {info.nIdType, QString::fromStdString(info.strIdNo), info.uId}))
        return SVC_ERR_DB_OPERATE;
    // An entry deleted since the SELECT leaves no row to update and answers not found.
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CAccessStore::CheckNotBlackListed(CStore& store, int idType, const std::string& idNo)
{
    const QString number = QString::fromStdString(idNo);
    bool found = false;
    // Excluding id 0 compares the number with the whole list for its type.
    if (const int rc = findListed(store, idType, number, 0, found))
        return rc;
    return found ? int(SVC_ERR_BLACKLISTED) : int(SVC_OK);
}

int CAccessStore::DeleteBlackList(CStore& store, qint64 id)
{
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("DELETE FROM acs_blacklist WHERE id = ?"), {id}))
        return SVC_ERR_DB_OPERATE;
    // Deleting the same id a second time affects no row and answers not found.
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}
