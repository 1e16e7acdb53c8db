#pragma once
// The behaviour export: "Behavior Records.csv" (UTF-8, quoted fields) and
// one JPEG per record in "Image" beside it. With the device online the
// records come page by page from the still open service search; offline
// only the records on display are written, and a notice says so.

#include "behavior_common.h"
#include "framework/superexportthread.h"

#include <QList>
#include <QString>

class BehaviorExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    BehaviorExportThread();
    ~BehaviorExportThread() override;

    void SetSearchInfo(unsigned ulHandle, int nAlarmType, int nDevState, const QString& strDevName,
                       const QList<CBehaviorBean>& lstRecords);
    // Records written by the last run.
    quint32 Written() const { return m_ulWritten; }

    // Whether the record has a name and a whole picture (a JPEG within the
    // largest side) to write.
    static bool Exportable(const CBehaviorBean& record);
    // Writes the record's picture into strFolder: true with strPath the
    // file; false (strPath empty, nothing written) for a record that is not
    // exportable, or a file that cannot be written.
    static bool SavePicture(const CBehaviorBean& record, const QString& strFolder, QString& strPath);

protected:
    void DoExport() override;

private:
    int GetPageData(quint32 ulStart, quint32 ulCount, QList<CBehaviorBean>& lst, int& nTotal);
    bool WriteRecords(const QList<CBehaviorBean>& lst, const QString& strFolder);

    unsigned m_ulHandle = Behavior::kNoHandle;
    int m_nAlarmType = Behavior::kCrossLine;
    int m_nDevState = 0;
    QString m_strDevName;
    QList<CBehaviorBean> m_lstRecords;
    quint32 m_ulWritten = 0;
};
