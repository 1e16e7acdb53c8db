/*
 * Writes the records of a search to a CSV file and their pictures to a folder beside it, in a
 * worker thread. SetSearchInfo must be called before the run, as DoExport reads those members
 * without a lock. DoExport then takes the records page by page, from the service or from the
 * copied list, and hands each page to WriteRecords, which saves a record's picture first because
 * the CSV line holds its path. Once the file is open, a failure ends the run with a message
 * through sig_ShowErrMsg.
 */
#include "behaviorexportthread.h"

#include "framework/csv_writer.h"
#include "svc/core/picturegate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

BehaviorExportThread::BehaviorExportThread() = default;

BehaviorExportThread::~BehaviorExportThread()
{
    // A QThread must not be destroyed while it runs. DoExport looks at the stop flag once a page,
    // so this wait can last as long as it takes to write the page in hand.
    if (isRunning()) {
        OnSetExportStop(true);
        wait();
    }
}

// Copies everything, so the page may go on to other records while the export runs. The list copy
// is cheap, since QList shares its data until one side changes it.
void BehaviorExportThread::SetSearchInfo(unsigned ulHandle, int nAlarmType, int nDevState, const QString& strDevName,
                                         const QList<CBehaviorBean>& lstRecords)
{
    m_ulHandle = ulHandle;
    m_nAlarmType = nAlarmType;
    m_nDevState = nDevState;
    m_strDevName = strDevName;
    m_lstRecords = lstRecords;
}

int BehaviorExportThread::GetPageData(quint32 ulStart, quint32 ulCount, QList<CBehaviorBean>& lst, int& nTotal)
{
    CBehaviorSearchResult result;
    // The count goes before the start here, the reverse of this method's own parameters. The
    // result is parsed even when rc reports an error, so callers must check rc before they use lst
    // or nTotal.
    const int rc = BehaviorSearchApi::Current()->Data(m_nAlarmType, CBehaviorSearchInfo(m_ulHandle, ulCount, ulStart),
                                                      result);
    Behavior::ParseSearchResult(result, m_strDevName.toStdString(), m_nAlarmType, lst);
    nTotal = result.nTotal;
    return rc;
}

bool BehaviorExportThread::Exportable(const CBehaviorBean& record)
{
    return !record.strPicName.isEmpty() && CPictureGate::Check(record.baPicData, CPictureGate::Snapshot()) == 0;
}

bool BehaviorExportThread::SavePicture(const CBehaviorBean& record, const QString& strFolder, QString& strPath)
{
    // Cleared first, so each return of false leaves the path empty.
    strPath.clear();
    const QString file = Behavior::PictureFile(strFolder, record.strPicName);
    if (record.baPicData.isEmpty() || file.isEmpty()) {
        Behavior::Log(4, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(record.strPicName));
        return false;
    }
    if (!Exportable(record)) {
        Behavior::Log(4, __LINE__, QStringLiteral("Picture [%1] refused").arg(record.strPicName));
        return false;
    }
    QFile out(file);
    // A short write counts as a failure too: write returns the bytes taken, or -1. The error text
    // is read before close, which can reset it, and the file is closed before the removal because
    // Windows does not delete an open file.
    if (!out.open(QIODevice::WriteOnly) || out.write(record.baPicData) != record.baPicData.size()) {
        Behavior::Log(4, __LINE__, QStringLiteral("Write picture [%1] failed: %2").arg(file, out.errorString()));
        out.close();
        QFile::remove(file);
        return false;
    }
    out.close();
    strPath = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return true;
}

// SavePicture returns false both for a record that has no usable picture and for a file that could
// not be written. Asking Exportable again separates the two: the first goes on with an empty path,
// the second ends the export.
bool BehaviorExportThread::WriteRecords(const QList<CBehaviorBean>& lst, const QString& strFolder)
{
    for (const CBehaviorBean& rec : lst) {
        QString path;
        // A record without a whole picture keeps its line, without a path.
        if (!SavePicture(rec, strFolder, path) && Exportable(rec)) {
            emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to save picture %1.").arg(rec.strPicName));
            return false;
        }
        // The order of the fields must match the heading line written in DoExport.
        if (!WriteCsvLine({QString::fromStdString(rec.strDevName), QString::fromStdString(rec.strChnName),
                           QString::fromStdString(rec.strAlarmTime), Behavior::GetAlarmTypeText(rec.nAlarmType),
                           path})) {
            emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
            return false;
        }
        // Counts lines written, so a record without a picture counts as well.
        ++m_ulWritten;
    }
    return true;
}

void BehaviorExportThread::DoExport()
{
    m_ulWritten = 0;
    QIODevice* pFile = OpenExportFile();
    if (!pFile)
        return;
    const QString strFolder = QFileInfo(m_strFile).absolutePath() + QStringLiteral("/Image");
    if (!QDir().mkpath(strFolder)) {
        Behavior::Log(4, __LINE__, QStringLiteral("Create folder [%1] failed").arg(strFolder));
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to create folder %1.").arg(QDir::toNativeSeparators(strFolder)));
        return;
    }
    if (!WriteCsvLine({tr("Device"), tr("Channel"), tr("Alarm Time"), tr("Alarm Type"), tr("Image Path")})) {
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
        return;
    }
    const bool bOnline = m_nDevState == 1;
    QList<CBehaviorBean> lstPage;
    if (bOnline) {
        // The first page gives the search's total.
        int nTotal = 0;
        // This page is kept and written in the first pass of the loop below, so it is not fetched
        // twice.
        if (const int rc = GetPageData(0, Behavior::kPageSize, lstPage, nTotal)) {
            emit sig_ShowErrMsg(rc);
            return;
        }
        // Without qMax a total of -1 would become 4294967295 in the cast and the loop would ask
        // for page after page.
        m_ulTotal = static_cast<quint32>(qMax(0, nTotal));
    } else {
        emit sig_ShowErrMsg(PopMsg::Kind::Info, tr("The device is offline: only the records on display are exported."));
        lstPage = m_lstRecords;
        m_ulTotal = static_cast<quint32>(lstPage.size());
    }
    ReportProgress(0);
    for (quint32 i = 0; i < m_ulTotal; i += Behavior::kPageSize) {
        if (IsExportStop())
            return;
        if (i > 0) {
            // Offline, the first pass has already written the whole copied list, whatever its
            // length.
            if (!bOnline)
                break;
            int nTotal = 0;
            if (const int rc = GetPageData(i, Behavior::kPageSize, lstPage, nTotal)) {
                emit sig_ShowErrMsg(rc);
                return;
            }
        }
        // A page short of records would leave the export incomplete.
        const quint32 ulExpected = qMin<quint32>(Behavior::kPageSize, m_ulTotal - i);
        // With twelve to a page and 30 records, i takes the values 0, 12 and 24, and the last page
        // must hold min(12, 6) = 6. Offline, the total is the list's own size, so there is nothing
        // to compare.
        if (bOnline && static_cast<quint32>(lstPage.size()) < ulExpected) {
            emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Not all records could be read."));
            return;
        }
        if (!WriteRecords(lstPage, strFolder))
            return;
        // Memory stays at one page of pictures.
        lstPage.clear();
        ReportProgress(i + Behavior::kPageSize);
    }
}
