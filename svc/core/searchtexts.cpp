/*
 * Refuses a search holding a NUL in any text before changing anything, then cuts overlong texts in
 * place.
 */
#include "searchtexts.h"

#include "svc/resultcode.h"

#include <QString>

int CheckSearchNul(const CAlarmQueryCond& cond)
{
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        if (item.strValue.find('\0') != std::string::npos)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

int CheckSearchTexts(CAlarmQueryCond& cond, int cap)
{
    if (const int rc = CheckSearchNul(cond))
        return rc;
    for (CAlarmQueryCondItem& item : cond.lstItem) {
        // Characters, not bytes: a cut never splits one.
        if (item.strValue.size() > size_t(cap)) {
            const QString text = QString::fromStdString(item.strValue);
            // With cap 128, 100 two-byte letters exceed it in bytes (200) but not here, so they
            // stay whole.
            if (text.size() > cap)
                item.strValue = text.left(cap).toStdString();
        }
    }
    return SVC_OK;
}
