#pragma once
// The upper time bound of a record search, fixed once a search has found its
// records: later pages and the export read what that search found, not the
// records that arrived after it.

#include "svc/core/beans_core.h"

#include <QString>

#include <string>

namespace QueryTimeBound {

// cond with its end time (the time key, CondOp::kTo) no later than newest; an end
// bound is added before the closing item when cond has none.
inline void CloseAt(CAlarmQueryCond& cond, N_TIME_T newest)
{
    const std::string value = std::to_string(newest);
    auto closing = cond.lstItem.end();
    for (auto it = cond.lstItem.begin(); it != cond.lstItem.end(); ++it) {
        if (it->nKey != kRecordTimeKey)
            continue;
        if (it->nOperator == CondOp::kTo) {
            bool ok = false;
            const qint64 end = QString::fromStdString(it->strValue).toLongLong(&ok);
            if (!ok || end > newest)
                it->strValue = value;
            return;
        }
        if (it->nOperator == CondOp::kClosing)
            closing = it;
    }
    CAlarmQueryCondItem item;
    item.nKey = kRecordTimeKey;
    item.nOperator = CondOp::kTo;
    item.strValue = value;
    cond.lstItem.insert(closing, item);
}

} // namespace QueryTimeBound
