#pragma once

#include "svc/core/beans_core.h"

#include <QList>

#include <list>

// One result slot per id, in the order given, for a batch operation of the
// service (each slot's lId set, its result still to come).
std::list<CBatchTaskResult> BatchOfIds(const QList<qint64>& lstIds);
