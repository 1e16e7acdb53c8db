#pragma once
// For tests: the operation log's lines as the session's user reads them,
// oldest first, each as "code user result".

#include "svc/servicemanager.h"
#include "svc/oplog/beans_oplog.h"

#include <QString>
#include <QStringList>

#include <list>

inline QStringList OpLogLines()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    unsigned nCount = 0;
    if (pSvc->LogQueryElement("", &nCount) != 0)
        return {QStringLiteral("log query refused")};
    std::list<CLogBean> lst;
    pSvc->LogGetElement(0, 0, lst);
    QStringList lstLines;
    for (const CLogBean& b : lst)
        lstLines.prepend(
            QStringLiteral("%1 %2 %3").arg(b.nLogCode).arg(QString::fromStdString(b.strUserName)).arg(b.nResult));
    return lstLines;
}
