#pragma once
// The record search of the face record pages: a condition turned into bound
// SQL over the record table, its total and one page of records.

#include "svc/recognition/beans_recognition.h"
#include "svc/session/rightcheck.h"

#include <QString>
#include <QVariantList>

class CStore;

namespace FaceRecordSearch {

struct Filter
{
    QString strWhere;           // " WHERE ..." or empty
    QVariantList lstValues;     // bound in order
};

// 1 for a key or operator the face searches do not send, 2 for a bad value.
int Parse(const CAlarmQueryCond& cond, tagFaceRecordType type, Filter& filter);
// Parse, then the total of every match and the page of cond, newest first.
// Only the records of the channels scope sees count.
int Run(CStore& store, const CAlarmQueryCond& cond, tagFaceRecordType type, const SvcRights::Scope& scope,
        unsigned int& total, std::list<CFaceRecordLogInfo>& records);

} // namespace FaceRecordSearch
