#include "playback_tagview.h"

#include "playback_rowpaint.h"
#include "recordtagdelegate.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "playback_log.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QThread>
#include <QVBoxLayout>

namespace {

bool TagSameTag(const CPlaybackTagInfo& a, const CPlaybackTagInfo& b)
{
    return a.lChnId == b.lChnId && a.strTagId == b.strTagId;
}

} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QWidget(parent)
{
    resize(262, 437);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PanelBackgroud3"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    auto* pInner = new QVBoxLayout(m_pFrame);
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(m_pFrame);
    pInner->addWidget(m_pTree);
    pOuter->addWidget(m_pFrame);

    m_pModel = playback_rows::SetupListTree(m_pTree, new RecordTagDelegate(m_pTree));
    connect(m_pTree, &TreeViewEx::click_left_button, this, &PlaybackTagView::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &PlaybackTagView::OnTreeDoubleClicked);
}

PlaybackTagView::~PlaybackTagView() = default;

QString PlaybackTagView::RowValue(const CPlaybackTagInfo& oTag)
{
    return QStringLiteral("%1$%2$%3")
        .arg(oTag.lChnId)
        .arg(QString::fromStdString(oTag.strTagId))
        .arg(QString::fromStdString(CCommonUtil::GetLocalTimeString(oTag.lTagTime)));
}

CPlaybackTagInfo PlaybackTagView::TagOf(const QString& strValue, const QString& strText)
{
    const QStringList lstParts = strValue.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    CPlaybackTagInfo oTag;
    oTag.lChnId = lstParts.value(0).toLongLong();
    oTag.strTagId = lstParts.value(1).toStdString();
    oTag.lTagTime = CCommonUtil::TimeStringToSecCount(lstParts.last().toUtf8().constData());
    oTag.strTagName = strText.toStdString();
    return oTag;
}

void PlaybackTagView::SetPlaybackType(int nType)
{
    m_nPlaybackType = nType;
}

void PlaybackTagView::SetDayTags(CHN_ID lChnId, QDate oDate, RECORDTAG_LIST& lstTags, int nSrc)
{
    N_TIME_T tBegin = 0;
    N_TIME_T tEnd = 0;
    CCommonUtil::GetDayBeginEndTime(oDate, tBegin, tEnd);
    RECORDTAG_LIST lstDay;
    for (const CPlaybackTagInfo& oTag : lstTags) {
        if (oTag.lTagTime >= tBegin && oTag.lTagTime <= tEnd)
            lstDay.push_back(oTag);
    }
    if (lstTags.empty())
        ResetCurrentTag();
    m_nSrc = nSrc;
    m_mapTags.clear();
    m_mapTags[lChnId] = lstDay;
    ReloadTree(true);
}

void PlaybackTagView::SetTagMap(std::map<CHN_ID, RECORDTAG_LIST>& mapTags)
{
    m_mapTags = mapTags;
    ReloadTree(true);
}

void PlaybackTagView::ClearTags()
{
    m_mapTags.clear();
    ReloadTree(true);
}

void PlaybackTagView::ResetCurrentTag()
{
    m_oCurTag = CPlaybackTagInfo();
}

void PlaybackTagView::SetPendingSelection(const CPlaybackTagInfo& oTag)
{
    m_strPendingValue = RowValue(oTag);
}

void PlaybackTagView::ReloadTree(bool bNewList)
{
    const QVariant varCurrent = m_pModel->GetCurrentId();
    m_pModel->BeginReload(!bNewList, true);
    for (const auto& chn : m_mapTags) {
        CChannelBean oChannel;
        if (CServiceManager::GetInstance()->GetChnInfo(chn.first, oChannel) != 0)
            continue;
        TreeItem* pParent = playback_rows::AppendChannelRow(m_pModel, oChannel, chn.first, TREE_NODE_DEVICE);
        for (const CPlaybackTagInfo& oTag : chn.second) {
            TreeItem oRow;
            CTreeItemBean oBean;
            oBean.varId = RowValue(oTag);
            oBean.strText = QString::fromStdString(oTag.strTagName);
            oBean.lNodeType = TREE_NODE_CAMERA;
            oBean.nState = TagSameTag(oTag, m_oCurTag) && !m_oCurTag.strTagId.empty() ? 1 : 0;
            oRow.SetBean(oBean);
            playback_rows::SetPlayButton(&oRow);
            m_pModel->AppendItem(&oRow, pParent);
        }
    }
    if (bNewList) {
        emit clear_search();
        m_strKeyword.clear();
    }
    m_pModel->EndReload(false, !bNewList);
    if (bNewList)
        m_pTree->expandAll();
    else if (!m_strKeyword.isEmpty())
        m_pModel->FilterItems(m_strKeyword);
    if (!m_strPendingValue.isEmpty()) {
        m_pModel->SetCurrentItem(m_strPendingValue, TREE_NODE_CAMERA);
        m_strPendingValue.clear();
    } else if (varCurrent.type() == QVariant::String) {
        m_pModel->SetCurrentItem(varCurrent, TREE_NODE_CAMERA);
    }
}

bool PlaybackTagView::GetSelectedTag(CPlaybackTagInfo& oTag) const
{
    const TreeItem* pItem = m_pModel->GetCurrentItem();
    if (!pItem || pItem->Record().lNodeType != TREE_NODE_CAMERA) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a tag."), QString(), -1, QString()));
        return false;
    }
    oTag = TagOf(pItem->Record().varId.toString(), pItem->GetText());
    return true;
}

void PlaybackTagView::ApplyTagChange(CPlaybackTagInfo& oTag, bool bDelete)
{
    auto it = m_mapTags.find(oTag.lChnId);
    if (it == m_mapTags.end()) {
        PlaybackLog("playback_tagview", 4, __LINE__, QStringLiteral(" modify or del tag not find %1~%2")
                             .arg(oTag.lChnId)
                             .arg(QString::fromStdString(oTag.strTagId)));
        return;
    }
    for (auto itTag = it->second.begin(); itTag != it->second.end(); ++itTag) {
        if (itTag->strTagId == oTag.strTagId) {
            if (bDelete)
                it->second.erase(itTag);
            else
                itTag->strTagName = oTag.strTagName;
            break;
        }
    }
    ReloadTree(false);
}

void PlaybackTagView::OnFilter(QString strKeyword)
{
    m_pModel->FilterItems(strKeyword);
    m_strKeyword = strKeyword;
}

bool PlaybackTagView::IsTagRow(const QModelIndex& index) const
{
    const TreeItem* pItem = playback_rows::NodeOf(index);
    return pItem && pItem->Record().lNodeType == TREE_NODE_CAMERA;
}

void PlaybackTagView::PlayRow(const QModelIndex& index)
{
    const TreeItem* pItem = playback_rows::NodeOf(index);
    CPlaybackTagInfo oTag = TagOf(pItem->Record().varId.toString(), pItem->GetText());
    if (m_nPlaybackType == 0) {
        emit playRecTag(oTag.lTagTime);
    } else if (m_nPlaybackType == 100) {
        emit play_RecTag(&oTag);
        m_oCurTag = oTag;
        ReloadTree(false);
    }
}

void PlaybackTagView::on_pushTreeItemButton(long nBtnId, QModelIndex& index)
{
    if (nBtnId == 0 && IsTagRow(index))
        PlayRow(index);
}

void PlaybackTagView::OnTreeDoubleClicked(QModelIndex& index)
{
    if (index.isValid() && IsTagRow(index))
        PlayRow(index);
}
