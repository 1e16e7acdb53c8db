#include "playback_fileview.h"

#include "fileitemdelegate.h"
#include "playback_rowpaint.h"

#include "svc/commonutil.h"
#include "playback_log.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QThread>
#include <QVBoxLayout>

namespace {

QString FileSourceIcon(RECORD_SRC_E enSrc)
{
    switch (enSrc) {
    case RECORD_SRC_CENTER:
        return QStringLiteral(":/pic/button/center_record.png");
    case RECORD_SRC_DEVICE:
    case RECORD_SRC_LOCAL:
        return QStringLiteral(":/pic/button/device_record.png");
    case RECORD_SRC_BACKUP:
        return QStringLiteral(":/pic/button/backup_record.png");
    default:
        return QString();
    }
}

} // namespace

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QWidget(parent)
{
    resize(270, 447);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(this);
    pLayout->addWidget(m_pTree);
    m_pModel = playback_rows::SetupListTree(m_pTree, new FileItemDelegate(m_pTree));
    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackFileView::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackFileView::OnTreeDoubleClicked);
    Refresh();
}

PlaybackFileView::~PlaybackFileView() = default;

QMap<RECORD_SRC_E, RECORD_LIST> PlaybackFileView::ClipToDay(QDate oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapIn)
{
    N_TIME_T tBegin = 0;
    N_TIME_T tEnd = 0;
    CCommonUtil::GetDayBeginEndTime(oDate, tBegin, tEnd);
    QMap<RECORD_SRC_E, RECORD_LIST> mapOut;
    for (auto it = mapIn.cbegin(); it != mapIn.cend(); ++it) {
        RECORD_LIST lstDay;
        for (const CRecordBean& oRec : it.value()) {
            if (oRec.nEndTime <= tBegin || oRec.nStartTime >= tEnd)
                continue;
            CRecordBean oCut = oRec;
            if (oCut.nStartTime < tBegin)
                oCut.nStartTime = tBegin;
            if (oCut.nEndTime > tEnd)
                oCut.nEndTime = tEnd;
            lstDay.push_back(oCut);
        }
        mapOut.insert(it.key(), lstDay);
    }
    return mapOut;
}

void PlaybackFileView::SetDayRecords(CHN_ID lChnId, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords)
{
    m_tPlayTime = -1;
    m_tMarkStart = m_tMarkEnd = -1;
    m_mapRecords.clear();
    std::map<RECORD_SRC_E, RECORD_LIST>& mapChn = m_mapRecords[lChnId];
    if (pRecords) {
        const QMap<RECORD_SRC_E, RECORD_LIST> mapDay = ClipToDay(oDate, *pRecords);
        for (auto it = mapDay.cbegin(); it != mapDay.cend(); ++it)
            mapChn[it.key()] = it.value();
    }
    Refresh();
}

void PlaybackFileView::SetRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords)
{
    m_oFilePlayed = CRecordBean();
    m_oFilePlayed.lChnId = -1;
    m_tPlayTime = -1;
    m_tMarkStart = m_tMarkEnd = -1;
    m_mapRecords.clear();
    for (auto itChn = mapRecords.cbegin(); itChn != mapRecords.cend(); ++itChn) {
        std::map<RECORD_SRC_E, RECORD_LIST>& mapChn = m_mapRecords[itChn.key()];
        for (auto itSrc = itChn.value().cbegin(); itSrc != itChn.value().cend(); ++itSrc)
            mapChn[itSrc.key()] = itSrc.value();
    }
    Refresh();
}

void PlaybackFileView::GetRecords(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pOut) const
{
    if (!pOut)
        return;
    pOut->clear();
    for (const auto& chn : m_mapRecords) {
        QMap<RECORD_SRC_E, RECORD_LIST>& mapChn = (*pOut)[chn.first];
        for (const auto& src : chn.second)
            mapChn.insert(src.first, src.second);
    }
}

void PlaybackFileView::Clear()
{
    m_mapRecords.clear();
    m_nPlaySrc = RECORD_SRC_NONE;
    Refresh();
}

void PlaybackFileView::SetPlaySrc(int nSrc)
{
    m_nPlaySrc = nSrc;
    Refresh();
}

void PlaybackFileView::SetPlayTime(N_TIME_T tPlayTime)
{
    m_tPlayTime = tPlayTime;
    if (m_tMarkStart != -1 && m_tMarkStart <= tPlayTime && tPlayTime <= m_tMarkEnd)
        return;
    Refresh();
}

void PlaybackFileView::Refresh()
{
    m_pModel->BeginReload(true, true);
    for (auto& chn : m_mapRecords) {
        if (chn.first < 0)
            continue;
        CChannelBean oChannel;
        if (CServiceManager::GetInstance()->GetChnInfo(chn.first, oChannel) != 0) {
            PlaybackLog("playback_fileview", 4, __LINE__, QStringLiteral("Fail to Get (chn: %1) channel bean").arg(chn.first));
            continue;
        }
        TreeItem* pParent = playback_rows::AppendChannelRow(m_pModel, oChannel, chn.first, TREE_NODE_CAMERA);
        for (auto& src : chn.second) {
            for (CRecordBean& oRec : src.second) {
                bool bPlaying = false;
                if (m_tPlayTime > 0) {
                    if (oRec.IsInRange(m_tPlayTime) && int(src.first) == m_nPlaySrc) {
                        bPlaying = true;
                        m_tMarkStart = oRec.nStartTime;
                        m_tMarkEnd = oRec.nEndTime;
                    }
                } else {
                    bPlaying = oRec == m_oFilePlayed;
                }
                TreeItem oRow;
                CTreeItemBean oBean;
                oBean.varId = qint64(reinterpret_cast<quintptr>(&oRec));
                oBean.strText = playback_rows::SpanText(oRec.nStartTime, oRec.nEndTime);
                oRow.SetBean(oBean);
                oRow.SetIcon(FileSourceIcon(src.first));
                playback_rows::SetPlayButton(&oRow);
                if (bPlaying)
                    oRow.SetOverlayIcons({QStringLiteral(":/pic/status/playback_playing_sign.png")});
                m_pModel->AppendItem(&oRow, pParent);
            }
        }
    }
    m_pModel->EndReload(false, true);
}

CRecordBean* PlaybackFileView::RecordOf(const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem || pItem->Record().lNodeType == TREE_NODE_CAMERA || !pItem->HasId())
        return nullptr;
    return reinterpret_cast<CRecordBean*>(static_cast<quintptr>(pItem->Record().varId.toLongLong()));
}

void PlaybackFileView::PlayFile(CRecordBean* pRecord)
{
    m_oFilePlayed = *pRecord;
    Refresh();
    emit sigPlayRecordByFile(pRecord);
}

void PlaybackFileView::on_pushTreeItemButton(long nButton, QModelIndex& index)
{
    if (nButton != 0)
        return;
    if (CRecordBean* pRecord = RecordOf(index))
        PlayFile(pRecord);
}

void PlaybackFileView::OnTreeDoubleClicked(QModelIndex& index)
{
    if (CRecordBean* pRecord = RecordOf(index))
        PlayFile(pRecord);
}
