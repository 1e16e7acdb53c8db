#include "superexportthread.h"

#include "csv_writer.h"

#include "popinfo.h"
#include "popmsg.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QReadLocker>
#include <QStringList>
#include <QWriteLocker>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "superexportthread", nLine, strText);
}

} // namespace

SuperExportThread::SuperExportThread()
{
    // The notice kind crosses to the GUI thread in queued connections.
    qRegisterMetaType<PopMsg::Kind>("PopMsg::Kind");
    // Whatever emits an error while a run is in progress makes it fail.
    connect(
        this, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
        [this](int lCode) {
            if (lCode != 0)
                m_bFailed = true;
        },
        Qt::DirectConnection);
    connect(
        this, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
        [this](PopMsg::Kind eKind, const QString&) {
            if (eKind == PopMsg::Kind::Failure)
                m_bFailed = true;
        },
        Qt::DirectConnection);
}

SuperExportThread::~SuperExportThread()
{
    StopAndWait();
}

void SuperExportThread::StopAndWait()
{
    if (isRunning()) {
        OnSetExportStop(true);
        wait();
    }
}

bool SuperExportThread::SetExportFile(const QString& strFile)
{
    if (IsExporting()) {
        Log(3, __LINE__, QStringLiteral("Export to [%1] refused: an export is running").arg(strFile));
        return false;
    }
    wait(); // the last run has reported; let it return
    m_bFinished = false;
    // The name the file gets: with its extension, as the notices show it.
    m_strFile = CsvWriter::FileName(strFile);
    OnSetExportStop(false);
    return true;
}

bool SuperExportThread::IsExporting() const
{
    return isRunning() && !m_bFinished;
}

QString SuperExportThread::GetExportFile() const
{
    return m_strFile;
}

bool SuperExportThread::IsExportStop() const
{
    bool bStop = false;
    {
        QReadLocker locker(&m_oLock);
        bStop = m_bStop;
    }
    // The body returns when it sees the request: the run was stopped.
    if (bStop && QThread::currentThread() == this)
        m_bStopSeen = true;
    return bStop;
}

void SuperExportThread::OnSetExportStop(bool bStop)
{
    QWriteLocker locker(&m_oLock);
    m_bStop = bStop;
}

void SuperExportThread::run()
{
    m_bFinished = false;
    m_bFailed = false;
    m_bStopSeen = false;
    m_pFile.reset();
    if (m_strFile.isEmpty())
        return;

    DoExport();

    int lResult = EXPORT_SUCCEEDED;
    if (m_bFailed)
        lResult = EXPORT_FAILED;
    else if (m_bStopSeen)
        lResult = EXPORT_STOPPED;

    if (m_pFile) {
        if (lResult == EXPORT_SUCCEEDED) {
            if (!m_pFile->Commit()) {
                Log(4, __LINE__,
                    QStringLiteral("Write file [%1] failed: %2").arg(m_strFile, m_pFile->ErrorString()));
                emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
                lResult = EXPORT_FAILED;
            }
        } else {
            m_pFile->Cancel();
        }
        m_pFile.reset(); // an uncommitted temporary file is removed here
    }

    // The request has been answered; a new one belongs to the next export.
    OnSetExportStop(false);
    Finish(lResult);
}

void SuperExportThread::ReportProgress(double dDone)
{
    if (dDone >= static_cast<double>(m_ulTotal))
        return;
    int lPercent = 100;
    if (m_ulTotal != 0)
        lPercent = qBound(0, static_cast<int>(dDone / m_ulTotal * 100), 99);
    emit sig_progress(lPercent);
}

void SuperExportThread::Finish(int lResult)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (lResult == EXPORT_SUCCEEDED)
        emit sig_progress(100);
    const QString strPath = QFileInfo(m_strFile).path();
    QString strConvertPath;
    CCommonUtil::ConvertFolderPath(m_strFile, strConvertPath);
    emit sig_exprotfinished(m_strFile, strPath, strConvertPath, lResult);
}

QIODevice* SuperExportThread::OpenExportFile()
{
    if (m_pFile)
        return m_pFile->Device();
    auto pFile = std::make_unique<CsvWriter::File>(m_strFile);
    if (!pFile->Open()) {
        Log(4, __LINE__, QStringLiteral("Open file [%1] failed: %2").arg(m_strFile, pFile->ErrorString()));
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to open file."));
        return nullptr;
    }
    m_pFile = std::move(pFile);
    return m_pFile->Device();
}

bool SuperExportThread::WriteCsvLine(const QStringList& lstField)
{
    return m_pFile && m_pFile->WriteLine(lstField);
}

bool SuperExportThread::WriteCsvBlock(const QByteArray& baLines)
{
    return m_pFile && m_pFile->Write(baLines);
}

QByteArray SuperExportThread::CsvLine(const QStringList& lstField)
{
    return CsvWriter::Line(lstField);
}

bool SuperExportThread::ShowFinishedNotice(const QString& strFile, const QString& strPath,
                                           const QString& strConvertPath, int lResult)
{
    if (lResult != EXPORT_SUCCEEDED)
        return false;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::File, tr("Export finished.") + QLatin1Char('\n') + strFile, strPath, -1, strConvertPath));
    return true;
}
