#ifndef ALARMHOST_BATCH_H
#define ALARMHOST_BATCH_H

#include "svc/beans.h"

#include <QList>

#include <list>

// One result slot per id, for a batch command of the alarm control panel.
std::list<CBatchTaskResult> BatchOfIds(const QList<qint64>& lstIds);

// The outcome of a batch command: its error when the call failed, else the
// per-item results.
void ShowBatchOutcome(int nRet, std::list<CBatchTaskResult>& lstResults, bool bShowSuccess);

#endif // ALARMHOST_BATCH_H
