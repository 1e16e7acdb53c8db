#pragma once
// The entries and exits of the person whose name holds the text, as the
// service answers them (its result code, or -1 when it failed).

#include "svc/access/beans_access.h"
#include "svc/servicemanager.h"

#include <list>
#include <string>

inline int PassagesOf(const std::string& name, std::list<CAcsPersonInoutRrecord>& out, unsigned& total)
{
    CAlarmQueryCond cond;
    cond.nCount = 50;
    CAlarmQueryCondItem item;
    item.nKey = ACS_KEY_NAME;
    item.nOperator = ACS_OP_CONTAINS;
    item.strValue = name;
    cond.lstItem.push_back(item);
    return CServiceManager::GetInstance()->AcsFindInoutRecord(cond, out, total);
}
