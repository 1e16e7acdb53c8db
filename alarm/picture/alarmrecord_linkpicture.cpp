#include "alarmrecord_linkpicture.h"

#include "alarmrecord_linkpicturepanel.h"

#include "alarm/alarm_notice.h"

#include "framework/taskthread.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const char kNormalFrame[] = "#PictureFrame{border:1px solid #666666;}";
const char kSelectedFrame[] = "#PictureFrame{border:2px solid #FF9933;}";

// The snapshot search and the saving of each snapshot, off the GUI thread.
class PictureFetchTask : public TaskThread
{
public:
    PictureFetchTask(const QString& strFolder, qint64 lSourceId, N_TIME_T time, int type, int subType,
                     int nGeneration)
        : m_nGeneration(nGeneration), m_strFolder(strFolder), m_lSourceId(lSourceId), m_time(time), m_nType(type),
          m_nSubType(subType)
    {
    }
    QStringList m_lstFiles;
    const int m_nGeneration;

protected:
    int DoTask() override
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<CAlarmSnapshotPic> lstPic;
        const int rc = pSvc->AlarmFindAlarmSnapShotURL(m_lSourceId, m_time, m_nType, m_nSubType, lstPic);
        if (rc != 0)
            return rc;
        int n = 0;
        for (const CAlarmSnapshotPic& pic : lstPic) {
            const QString strPath = QDir(m_strFolder).filePath(
                QStringLiteral("%1_%2_%3_%4").arg(m_lSourceId).arg(m_time).arg(m_nType).arg(n++));
            if (pSvc->AlarmSaveSnapshotFile(pic.strUrl, strPath) == 0)
                m_lstFiles << strPath + QStringLiteral(".jpg");
        }
        return 0;
    }

private:
    const QString m_strFolder;
    const qint64 m_lSourceId;
    const N_TIME_T m_time;
    const int m_nType;
    const int m_nSubType;
};

} // namespace

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent) : QWidget(parent)
{
    resize(350, 540);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pToolbar = new QFrame(this);
    pToolbar->setObjectName(QStringLiteral("frmToolbar"));
    pToolbar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* pToolRow = new QHBoxLayout(pToolbar);
    pToolRow->setSpacing(5);
    pToolRow->setContentsMargins(0, 2, 0, 2);
    m_pLblPic = new QLabel(pToolbar);
    m_pLblPic->setObjectName(QStringLiteral("lblPic"));
    pToolRow->addWidget(m_pLblPic);
    pToolRow->addSpacerItem(new QSpacerItem(0, 32, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnPrev = new QPushButton(pToolbar);
    m_pBtnPrev->setFixedSize(14, 28);
    pToolRow->addWidget(m_pBtnPrev);
    m_pLblPage = new QLabel(pToolbar);
    m_pLblPage->setObjectName(QStringLiteral("lblPage"));
    pToolRow->addWidget(m_pLblPage);
    m_pBtnNext = new QPushButton(pToolbar);
    m_pBtnNext->setFixedSize(14, 28);
    pToolRow->addWidget(m_pBtnNext);
    pLayout->addWidget(pToolbar);
    pToolbar->setObjectName(QStringLiteral("PanelCtrl"));
    m_pBtnPrev->setObjectName(QStringLiteral("PrevPage"));
    m_pBtnNext->setObjectName(QStringLiteral("NextPage"));

    auto* pPicFrame = new QFrame(this);
    pPicFrame->setObjectName(QStringLiteral("frmPic"));
    pPicFrame->setFrameShape(QFrame::NoFrame);
    pPicFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pPicColumn = new QVBoxLayout(pPicFrame);
    pPicColumn->setSpacing(1);
    pPicColumn->setContentsMargins(0, 0, 0, 0);
    auto* pLine = new QFrame(pPicFrame);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Plain);
    pPicColumn->addWidget(pLine);
    auto* pViewers = new QVBoxLayout;
    pViewers->setObjectName(QStringLiteral("lytPic"));
    pViewers->setSpacing(1);
    pPicColumn->addLayout(pViewers, 1);
    pLayout->addWidget(pPicFrame, 1);
    for (int i = 0; i < kViewers; ++i) {
        m_pPanel[i] = new AlarmRecordLinkPicturePanel(nullptr);
        m_pPanel[i]->SetWinId(i);
        m_pPanel[i]->setStyleSheet(QString::fromLatin1(kNormalFrame));
        pViewers->addWidget(m_pPanel[i], 1);
        m_pPanel[i]->show();
        connect(m_pPanel[i], &AlarmRecordLinkPicturePanel::mousePressSignal, this, &AlarmRecordLinkPicture::SetSelWin);
    }
    connect(m_pBtnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(m_pBtnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);

    // A folder of this panel's own: other panels and other users of the
    // machine keep theirs.
    m_pTempDir.reset(new QTemporaryDir(QDir::temp().filePath(QStringLiteral("wallclient-alarmpic-XXXXXX"))));
    if (m_pTempDir->isValid())
        m_strTempPath = m_pTempDir->path();
    else
        CServiceManager::SysLog(QCoreApplication::applicationPid(), nullptr, 4, "alarmrecord_linkpicture",
                                __LINE__, QStringLiteral("Cannot create a picture folder: %1")
                                              .arg(m_pTempDir->errorString()));
    ResetCtrl();
}

AlarmRecordLinkPicture::~AlarmRecordLinkPicture()
{
    if (m_pTask) {
        // The files go with the folder; the task writes into it until it
        // ends, so it is waited for.
        m_pTask->disconnect(this);
        m_pTask->OnSetStop(true);
        m_pTask->wait();
        delete m_pTask;
        m_pTask = nullptr;
    }
    for (AlarmRecordLinkPicturePanel*& p : m_pPanel) {
        delete p;
        p = nullptr;
    }
}

void AlarmRecordLinkPicture::SetPageText()
{
    m_pLblPage->setText(tr("Page %1").arg(m_lstPicFile.isEmpty() ? 1 : m_iLastPic / 3 + 1));
}

void AlarmRecordLinkPicture::ResetCtrl()
{
    ++m_nGeneration;
    m_bPending = false;
    m_pLblPic->setText(tr("Total %1 image(s)").arg(0));
    m_pLblPage->setText(tr("Page %1").arg(1));
    m_lstPicFile.clear();
    m_iLastPic = 0;
    m_iSelWin = -1;
    for (AlarmRecordLinkPicturePanel* p : m_pPanel) {
        p->setStyleSheet(QString::fromLatin1(kNormalFrame));
        p->ClearPicture();
    }
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::SetSelWin(int iWinId)
{
    if (iWinId < 0 || iWinId >= kViewers) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), nullptr, 3, "alarmrecord_linkpicture", __LINE__,
                                QStringLiteral("Invalid win [%1]").arg(iWinId));
        return;
    }
    for (AlarmRecordLinkPicturePanel* p : m_pPanel)
        p->setStyleSheet(QString::fromLatin1(kNormalFrame));
    m_pPanel[iWinId]->setStyleSheet(QString::fromLatin1(kSelectedFrame));
    m_iSelWin = iWinId;
}

void AlarmRecordLinkPicture::OnOpenPicture(qint64 lSourceId, N_TIME_T time, int type, int subType)
{
    ResetCtrl();
    if (m_pTask) {
        // The earlier alarm's answer is dropped; this one follows it.
        m_bPending = true;
        m_pending = {lSourceId, time, type, subType};
        return;
    }
    StartFetch(lSourceId, time, type, subType);
}

void AlarmRecordLinkPicture::StartFetch(qint64 lSourceId, N_TIME_T time, int type, int subType)
{
    if (m_strTempPath.isEmpty()) {
        AlarmNotice::ShowError(SVC_ERR_IO);
        return;
    }
    auto* pTask = new PictureFetchTask(m_strTempPath, lSourceId, time, type, subType, m_nGeneration);
    m_pTask = pTask;
    connect(pTask, &TaskThread::sig_Ended, this, &AlarmRecordLinkPicture::OnTaskFinished);
    pTask->start();
}

void AlarmRecordLinkPicture::OnTaskFinished()
{
    auto* pTask = static_cast<PictureFetchTask*>(m_pTask);
    m_pTask = nullptr;
    if (!pTask)
        return;
    const int rc = pTask->GetResult();
    const QStringList lstFiles = pTask->m_lstFiles;
    const bool bCurrent = pTask->m_nGeneration == m_nGeneration;
    pTask->deleteLater();
    if (m_bPending) {
        m_bPending = false;
        StartFetch(m_pending.lSourceId, m_pending.time, m_pending.type, m_pending.subType);
        return;
    }
    if (!bCurrent)
        return;
    if (rc == SVC_ERR_NO_PICTURE || rc == SVC_ERR_NO_PICTURE_2) {
        emit open_link_picture();
        AlarmNotice::ShowInfo(tr("No image."));
    } else if (rc != 0) {
        AlarmNotice::ShowError(rc);
    } else {
        if (!lstFiles.isEmpty())
            ShowFiles(lstFiles);
        emit open_link_picture();
    }
    UpdatePageButtons();
    emit sigPicturesLoaded(rc);
}

void AlarmRecordLinkPicture::ShowFiles(const QStringList& lstFiles)
{
    m_lstPicFile = lstFiles;
    m_iLastPic = qMin(3, m_lstPicFile.size()) - 1;
    m_pLblPic->setText(tr("Total %1 image(s)").arg(m_lstPicFile.size()));
    m_pLblPage->setText(tr("Page %1").arg(1));
    for (int i = 0; i < kViewers; ++i) {
        if (i <= m_iLastPic)
            m_pPanel[i]->SetPicture(m_lstPicFile, i);
        else
            m_pPanel[i]->ClearPicture();
    }
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::UpdatePageButtons()
{
    const int count = m_lstPicFile.size();
    const bool bFirst = count == 0 || m_iLastPic < 3;
    const int last = count % 3 != 0 ? count - count % 3 : count - 3;
    const bool bLast = count == 0 || count <= 3 || m_iLastPic >= last;
    m_pBtnPrev->setEnabled(!bFirst);
    m_pBtnNext->setEnabled(!bLast);
}

void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    if (!m_pBtnNext->isEnabled())
        return;
    const int n = qMin(3, m_lstPicFile.size() - m_iLastPic - 1);
    for (int i = 0; i < kViewers; ++i) {
        if (i < n)
            m_pPanel[i]->SetPicture(m_lstPicFile, m_iLastPic + 1 + i);
        else
            m_pPanel[i]->ClearPicture();
    }
    m_iLastPic += n;
    SetPageText();
    UpdatePageButtons();
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (!m_pBtnPrev->isEnabled())
        return;
    const int r = (m_iLastPic + 1) % 3;
    m_iLastPic -= r != 0 ? r : 3;
    SetPageText();
    for (int i = 0; i < kViewers; ++i)
        m_pPanel[i]->SetPicture(m_lstPicFile, m_iLastPic - 2 + i);
    UpdatePageButtons();
}
