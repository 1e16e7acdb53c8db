#pragma once
// Exports every record of the operation log's last query to a CSV file
// (RFC 4180, UTF-8, formula characters neutralised), fetched page by page
// on the worker thread.

#include "framework/superexportthread.h"

class LogExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr unsigned kPageSize = 1000;

    // The number of records the last query found.
    void SetTotal(quint32 ulTotal) { m_ulTotal = ulTotal; }
    // Records written by the last run.
    quint32 Written() const { return m_ulWritten; }

protected:
    void DoExport() override;

private:
    std::atomic<quint32> m_ulWritten{0};
};
