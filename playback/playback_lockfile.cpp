#include "playback_lockfile.h"

#include "fileitemdelegate.h"
#include "playback_lockdetail.h"
#include "playback_rowpaint.h"

#include "framework/mymessagbox.h"
#include "playback_log.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent)
{
    resize(228, 378);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frameLockOperator"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFixedHeight(36);
    auto* pBar = new QHBoxLayout(m_pFrame);
    pBar->setSpacing(0);
    pBar->setContentsMargins(pBar->contentsMargins().left(), 0, 0, 0);
    m_pBtnUnlock = new QPushButton(m_pFrame);
    m_pBtnUnlock->setObjectName(QStringLiteral("btnUnlock"));
    m_pBtnUnlock->setToolTip(tr("Unlock"));
    pBar->addWidget(m_pBtnUnlock);
    m_pBtnDetail = new QPushButton(m_pFrame);
    m_pBtnDetail->setObjectName(QStringLiteral("btnDetail"));
    m_pBtnDetail->setToolTip(tr("Details"));
    pBar->addWidget(m_pBtnDetail);
    pBar->addStretch();
    pLayout->addWidget(m_pFrame);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oLockView"));
    pLayout->addWidget(m_pTree);

    connect(m_pBtnUnlock, &QPushButton::clicked, this, &PlaybackLockFile::on_btnUnlock_clicked);
    connect(m_pBtnDetail, &QPushButton::clicked, this, &PlaybackLockFile::on_btnDetail_clicked);
    m_pFrame->setObjectName(QStringLiteral("PanelBackgroud10"));
    m_pBtnDetail->setObjectName(QStringLiteral("btnLockDetail"));
    // The tree takes its style sheet names here.
    m_pModel = playback_rows::SetupListTree(m_pTree, new FileItemDelegate(m_pTree));
    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackLockFile::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackLockFile::OnTreeDoubleClicked);
    Refresh();
}

PlaybackLockFile::~PlaybackLockFile() = default;

void PlaybackLockFile::SetChannelLocks(CHN_ID lChnId, const RECORDLOCK_LIST& lstLocks)
{
    m_mapLocks.clear();
    m_mapLocks[lChnId] = lstLocks;
    Refresh();
}

void PlaybackLockFile::SetLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks)
{
    m_mapLocks = mapLocks;
    Refresh();
}

void PlaybackLockFile::GetLocks(std::map<CHN_ID, RECORDLOCK_LIST>* pOut) const
{
    if (pOut)
        *pOut = m_mapLocks;
}

void PlaybackLockFile::Clear()
{
    m_mapLocks.clear();
    Refresh();
}

void PlaybackLockFile::Refresh()
{
    m_pModel->BeginReload(true, true);
    for (auto& chn : m_mapLocks) {
        CChannelBean oChannel;
        if (CServiceManager::GetInstance()->GetChnInfo(chn.first, oChannel) != 0)
            continue;
        TreeItem* pParent = playback_rows::AppendChannelRow(m_pModel, oChannel, chn.first, TREE_NODE_CAMERA);
        for (CPlaybackLockInfo& oLock : chn.second) {
            TreeItem oRow;
            CTreeItemBean oBean;
            oBean.varId = qint64(reinterpret_cast<quintptr>(&oLock));
            oBean.strText = playback_rows::SpanText(oLock.nStartTime, oLock.nEndTime);
            oRow.SetBean(oBean);
            oRow.SetIcon(QStringLiteral(":/pic/button/center_lock.png"));
            playback_rows::SetPlayButton(&oRow);
            m_pModel->AppendItem(&oRow, pParent);
        }
    }
    m_pModel->EndReload(false, true);
    if (!m_strKeyword.isEmpty())
        m_pModel->FilterItems(m_strKeyword);
}

void PlaybackLockFile::SelectLock(CPlaybackLockInfo* pLock)
{
    if (pLock) {
        for (auto& chn : m_mapLocks) {
            for (CPlaybackLockInfo& oLock : chn.second) {
                if (oLock == *pLock) {
                    m_pModel->SetCurrentItem(qint64(reinterpret_cast<quintptr>(&oLock)), TREE_NODE_NONE);
                    return;
                }
            }
        }
    }
    m_pTree->clearSelection();
}

void PlaybackLockFile::RemoveLock(CPlaybackLockInfo* pLock)
{
    if (!pLock)
        return;
    auto it = m_mapLocks.find(pLock->lChnId);
    if (it == m_mapLocks.end()) {
        PlaybackLog("playback_lockfile", 3, __LINE__, QStringLiteral("Del chn [%1] lock rec [%2] not exist")
                             .arg(pLock->lChnId)
                             .arg(QString::fromStdString(pLock->strLockId)));
        return;
    }
    const std::string strLockId = pLock->strLockId;
    for (auto itLock = it->second.begin(); itLock != it->second.end(); ++itLock) {
        if (itLock->strLockId == strLockId) {
            it->second.erase(itLock);
            break;
        }
    }
    Refresh();
}

void PlaybackLockFile::OnFilter(QString strKeyword)
{
    m_strKeyword = strKeyword;
    m_pModel->FilterItems(strKeyword);
}

CPlaybackLockInfo* PlaybackLockFile::LockOf(const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem || pItem->Record().lNodeType == TREE_NODE_CAMERA || !pItem->HasId())
        return nullptr;
    return reinterpret_cast<CPlaybackLockInfo*>(static_cast<quintptr>(pItem->Record().varId.toLongLong()));
}

void PlaybackLockFile::PlayLock(CPlaybackLockInfo* pLock)
{
    CRecordBean oRecord;
    oRecord.lChnId = pLock->lChnId;
    oRecord.nRecordSrc = pLock->nRecordSrc;
    oRecord.nStartTime = pLock->nStartTime;
    oRecord.nEndTime = pLock->nEndTime;
    emit sigPlayRecordByTime(&oRecord);
}

void PlaybackLockFile::on_pushTreeItemButton(long nButton, QModelIndex& index)
{
    CPlaybackLockInfo* pLock = LockOf(index);
    if (!pLock)
        return;
    if (nButton == 0)
        PlayLock(pLock);
    emit show_lock(pLock);
}

void PlaybackLockFile::OnTreeDoubleClicked(QModelIndex& index)
{
    CPlaybackLockInfo* pLock = LockOf(index);
    if (!pLock)
        return;
    PlayLock(pLock);
    emit show_lock(pLock);
}

void PlaybackLockFile::on_btnUnlock_clicked()
{
    CPlaybackLockInfo* pLock = LockOf(m_pModel->IndexOf(m_pTree->GetCurrentItem()));
    if (!pLock)
        return;
    // Unlocked recordings may be overwritten: the operator confirms first.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("The recording will no longer be protected and may be overwritten. Unlock it?"))
        != 1)
        return;
    emit unlock_record(pLock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo* pLock = LockOf(m_pModel->IndexOf(m_pTree->GetCurrentItem()));
    if (!pLock)
        return;
    PlaybackLockDetail oDetail;
    oDetail.SetLockInfo(*pLock);
    oDetail.exec();
}
