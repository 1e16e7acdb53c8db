#pragma once
// Operation log notices and records.

#include <string>

// Group 27: old operation log records were removed (retention limit);
// lParam1 the number removed.
enum {
    EVENT_OPERATION_LOG_PURGED = 31
};

// One operation log record.
struct CLogBean
{
    int nLogType = 0;       // 0 login/logout, 1 configuration, 2 operation
    int nLogModule = 0;     // 0..10
    int nResult = 0;
    std::string strLogTime; // service time text "yyyy-MM-dd hh:mm:ss" (UTC)
    std::string strUserName;
    int nLogCode = 0;       // 0..121
    std::string strParam1;
    std::string strParam2;
};
