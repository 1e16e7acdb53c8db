#ifndef ALARMHOST_BATCH_H
#define ALARMHOST_BATCH_H

#include "framework/batchofids.h"
#include "svc/core/beans_core.h"

#include <QList>

#include <list>

// The outcome of a batch command: its error when the call failed, else the
// per-item results.
void ShowBatchOutcome(int nRet, std::list<CBatchTaskResult>& lstResults, bool bShowSuccess);

#endif // ALARMHOST_BATCH_H
