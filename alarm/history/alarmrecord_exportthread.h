#pragma once
// Exports every alarm that matches a search to CSV, 200 records a request,
// on its own thread. Fields are quoted where needed (RFC 4180) and a field
// that a spreadsheet would run as a formula (leading "=", "+", "-" or "@")
// is written with a leading apostrophe. A page the service refuses fails
// the export: no file is left.

#include "framework/superexportthread.h"
#include "svc/alarm/beans_alarm.h"

#include <QStringList>

class AlarmRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    enum
    {
        kPageSize = 200
    };

    AlarmRecordExportThread();
    // Before start(): the condition of the search (its window is ignored).
    void SetCondition(const CAlarmQueryCond& cond) { m_cond = cond; }

    static QStringList HeaderFields();
    static QStringList RecordFields(const CAlarmBean& alarm);

protected:
    void DoExport() override;

private:
    CAlarmQueryCond m_cond;
};
