#pragma once
// The CSV exports of the face record pages. FaceRecordExportThread pages
// through the whole result of the page's last search in blocks of 32 and
// writes one line per record and its pictures into "Image" beside the
// file (folder 0700, files 0600, names made unique). A failed count, file
// or block fails the export; the base commits the file only on success.

#include "framework/superexportthread.h"
#include "svc/beans.h"

#include <QSet>
#include <QStringList>

#include <list>

class FaceRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    explicit FaceRecordExportThread(tagFaceRecordType type);

    // A copy of the page's condition; GUI thread, before start().
    void SetCondition(const CAlarmQueryCond& cond);
    const CAlarmQueryCond& Condition() const { return m_cond; }
    tagFaceRecordType RecordType() const { return m_type; }

protected:
    void DoExport() override;

    // Stops a running export and waits for it (one block at most). Every
    // final class calls it from its destructor: the body calls its virtual
    // operations until it returns.
    void StopAndWait();

    // The service's search (worker thread); tests replace it.
    virtual int Fetch(const CAlarmQueryCond& cond, unsigned int& total, std::list<CFaceRecordLogInfo>& records);
    virtual QStringList Header() const = 0;
    // The line of a record; pictures are written through SavePicture.
    virtual QStringList Line(const CFaceRecordLogInfo& record) = 0;

    // Writes the picture into the folder under its unique name: its full
    // path, or empty for no name, no data or a file that cannot be written.
    QString SavePicture(const CPicFile& pic, qint64 lId);

private:
    bool WriteBlock(const std::list<CFaceRecordLogInfo>& records);

    tagFaceRecordType m_type;
    CAlarmQueryCond m_cond;
    QString m_strFolder;
    QSet<QString> m_setNames;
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
