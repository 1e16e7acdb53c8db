#pragma once
// The CSV export of a record search: the search's total, then its records in
// blocks, one line each, their pictures in an "Image" folder beside the file
// (folder 0700, files 0600, names made unique, each picture written whole).
// A failed or short block or a failed line fails the export, and a failed
// or stopped export takes its pictures back; the base commits the file only
// on success. Each kind gives the search, its header and lines and texts.

#include "framework/superexportthread.h"
#include "svc/core/beans_core.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <list>

// The pictures of one export run.
class ExportPictures
{
public:
    // The file name a picture gets in the folder: the last path component
    // (either separator); empty for "", "." and ".."; a name already used
    // gets "_<id>" (then "_<id>_2"...) before its extension. Adds it to used.
    static QString UniqueName(const QString& strFileName, qint64 lId, QSet<QString>& used);

    // A new run into strFolder: nothing written yet.
    void Begin(const QString& strFolder);
    const QString& Folder() const { return m_strFolder; }
    // The bytes under their unique name: the picture's path, or empty for
    // no name, no data or a file that cannot be written.
    QString Save(const QByteArray& baData, const QString& strFileName, qint64 lId, const char* pszLogModule);
    // Removes what this run wrote.
    void Drop();

private:
    QString m_strFolder;
    QSet<QString> m_setNames;
    QStringList m_lstWritten;
};

class RecordExportBase : public SuperExportThread
{
protected:
    struct Texts
    {
        QString strFolderFailed;    // %1: the folder
        QString strWriteFailed;
        QString strShortRead;
    };
    explicit RecordExportBase(const char* pszLogModule) : m_pszLogModule(pszLogModule) {}

    virtual Texts ExportTexts() const = 0;
    virtual QStringList Header() const = 0;

    // Opens the file, makes the picture folder and writes the header; false
    // after the error notice.
    bool StartFiles();
    QString SavePicture(const QByteArray& baData, const QString& strFileName, qint64 lId);
    void FailWrite() { emit sig_ShowErrMsg(PopMsg::Kind::Failure, ExportTexts().strWriteFailed); }
    void FailShortRead() { emit sig_ShowErrMsg(PopMsg::Kind::Failure, ExportTexts().strShortRead); }

    ExportPictures m_oPictures;
    const char* m_pszLogModule;
};

template <class Record>
class RecordExportRunner : public RecordExportBase
{
protected:
    RecordExportRunner(const char* pszLogModule, quint32 nBlock)
        : RecordExportBase(pszLogModule), m_nBlock(nBlock)
    {
    }

    // The search's total; with bFirstBlock set, records is the first block
    // (from 0) and is not fetched again.
    virtual int Count(unsigned int& total, std::list<Record>& records, bool& bFirstBlock) = 0;
    // The block of cond (nStart, nCount set).
    virtual int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<Record>& records) = 0;
    // The line of a record; pictures go through SavePicture.
    virtual QStringList Line(const Record& record) = 0;
    // The condition the blocks page through.
    virtual CAlarmQueryCond BlockCondition() const = 0;

    void DoExport() override
    {
        unsigned int total = 0;
        std::list<Record> first;
        bool bHaveFirst = false;
        if (const int rc = Count(total, first, bHaveFirst)) {
            emit sig_ShowErrMsg(rc);
            return;
        }
        m_ulTotal = total;
        if (!StartFiles())
            return;
        ReportProgress(0);
        bool bDone = false;
        struct Cleanup
        {
            ExportPictures& pictures;
            const bool& bDone;
            ~Cleanup()
            {
                if (!bDone)
                    pictures.Drop();
            }
        } cleanup{m_oPictures, bDone};
        CAlarmQueryCond cond = BlockCondition();
        for (quint32 start = 0; start < m_ulTotal; start += m_nBlock) {
            if (IsExportStop())
                return;
            std::list<Record> block;
            if (start == 0 && bHaveFirst) {
                block.swap(first);
            } else {
                cond.nStart = start;
                cond.nCount = m_nBlock;
                unsigned int blockTotal = 0;
                if (const int rc = FetchBlock(cond, blockTotal, block)) {
                    emit sig_ShowErrMsg(rc);
                    return;
                }
            }
            const quint32 expected = qMin<quint32>(m_nBlock, m_ulTotal - start);
            if (quint32(block.size()) < expected) {
                FailShortRead();
                return;
            }
            for (const Record& record : block) {
                if (!WriteCsvLine(Line(record))) {
                    FailWrite();
                    return;
                }
            }
            ReportProgress(double(start) + expected);
        }
        bDone = !IsExportStop();
    }

private:
    const quint32 m_nBlock;
};
