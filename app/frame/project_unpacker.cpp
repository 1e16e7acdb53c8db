#include "project_unpacker.h"

#include "app/startup/decomprefile_thread.h"

ProjectUnpacker::ProjectUnpacker(std::function<bool()> fnWindowHidden, QObject* parent)
    : QObject(parent)
    , m_fnWindowHidden(std::move(fnWindowHidden))
    , m_pThread(new DecompreFileThread)
{
    connect(m_pThread, &TaskThread::sig_Ended, this, &ProjectUnpacker::OnEnded);
}

ProjectUnpacker::~ProjectUnpacker()
{
    m_pThread->disconnect(this);
    m_pThread->wait();
    delete m_pThread;
}

void ProjectUnpacker::Start(const QString& strArchive, const QString& strDir)
{
    m_strArchive = strArchive;
    m_strDir = strDir;
    // No wait on this thread: the run in progress reports when it ends.
    if (m_bRunning) {
        m_bQueued = true;
        return;
    }
    Run();
}

void ProjectUnpacker::StartThenShow(const QString& strArchive, const QString& strDir)
{
    m_bShowAfter = true;
    Start(strArchive, strDir);
}

void ProjectUnpacker::Run()
{
    m_bRunning = true;
    m_pThread->SetPaths(m_strArchive, m_strDir);
    m_pThread->start(QThread::InheritPriority);
}

void ProjectUnpacker::OnEnded()
{
    m_bRunning = false;
    if (m_pThread->Succeeded())
        emit sig_Unpacked(m_pThread->ArchiveTime());
    else
        emit sig_Failed(m_pThread->ErrorText(), m_pThread->OverLimit());
    if (m_bQueued) {
        // It rewrites the files: the project is shown once, after it.
        m_bQueued = false;
        emit sig_QueuedRunStarts();
        Run();
    } else if (!m_bRunning) { // not started again by a handler of the outcome
        emit sig_Settled();
        if (m_bShowAfter && (!m_fnWindowHidden || m_fnWindowHidden())) {
            m_bShowAfter = false;
            emit sig_ShowWindow();
        }
    }
    emit sig_RunEnded();
}
