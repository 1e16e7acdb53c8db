/*
 * Turns ids into result slots one for one; repeated ids keep separate slots.
 */
#include "batchofids.h"

std::list<CBatchTaskResult> BatchOfIds(const QList<qint64>& lstIds)
{
    std::list<CBatchTaskResult> lstResults;
    for (qint64 lId : lstIds) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstResults.push_back(oItem);
    }
    return lstResults;
}
