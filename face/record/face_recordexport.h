#pragma once
// The CSV exports of the face record pages. FaceRecordExportThread counts
// the page's last search, then pages through its whole result in blocks of
// 32 (see RecordExportRunner). Each final class calls StopAndWait() from
// its destructor.

#include "recognition/lib/record_export.h"
#include "svc/recognition/beans_recognition.h"

#include <QStringList>

#include <list>

class FaceRecordExportThread : public RecordExportRunner<CFaceRecordLogInfo>
{
    Q_OBJECT
public:
    explicit FaceRecordExportThread(tagFaceRecordType type);

    // A copy of the page's condition; GUI thread, before start().
    void SetCondition(const CAlarmQueryCond& cond);
    const CAlarmQueryCond& Condition() const { return m_cond; }
    tagFaceRecordType RecordType() const { return m_type; }

protected:
    // The service's search (worker thread); tests replace it.
    virtual int Fetch(const CAlarmQueryCond& cond, unsigned int& total, std::list<CFaceRecordLogInfo>& records);

    // Writes the picture into the folder under its unique name: its full
    // path, or empty for no name, no data or a file that cannot be written.
    QString SavePicture(const CPicFile& pic, qint64 lId);

    Texts ExportTexts() const override;
    int Count(unsigned int& total, std::list<CFaceRecordLogInfo>& records, bool& bFirstBlock) override;
    int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<CFaceRecordLogInfo>& records) override
    {
        return Fetch(cond, total, records);
    }
    CAlarmQueryCond BlockCondition() const override { return m_cond; }

private:
    tagFaceRecordType m_type;
    CAlarmQueryCond m_cond;
};

// "Alarm Records": the alarm records with their face and library pictures.
class ExportBRecordThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportBRecordThread() : FaceRecordExportThread(FACE_RECORD_ALARM) {}
    ~ExportBRecordThread() override { StopAndWait(); }

protected:
    QStringList Header() const override;
    QStringList Line(const CFaceRecordLogInfo& record) override;
};

// "Pass-Thru Records": time, source and face picture.
class ExportRecordPassingThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportRecordPassingThread() : FaceRecordExportThread(FACE_RECORD_PASS) {}
    ~ExportRecordPassingThread() override { StopAndWait(); }

protected:
    QStringList Header() const override;
    QStringList Line(const CFaceRecordLogInfo& record) override;
};
