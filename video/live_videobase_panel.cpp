#include "live_videobase_panel.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "video/playing_channels.h"
#include "video/screen_ids.h"
#include "widgets/panels/groupinfo.h"
#include "widgets/inputs/stream_names.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QThread>

namespace {

void LivePanelLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "live_form", nLine,
                            strText);
}

LiveVideoBasePanel::Registry& registry()
{
    static LiveVideoBasePanel::Registry s_registry;
    return s_registry;
}

QList<QPointer<QWidget>>& panels()
{
    static QList<QPointer<QWidget>> s_panels;
    return s_panels;
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

LiveVideoBasePanel::LiveVideoBasePanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_pActMain = new QAction(StreamNames::Name(VIDEO_STREAM_MAIN), this);
    m_pActSub = new QAction(StreamNames::Name(VIDEO_STREAM_SUB), this);
    m_pActThird = new QAction(StreamNames::Name(VIDEO_STREAM_THIRD), this);
    m_pActRenameCamera = new QAction(tr("Rename"), this);
    m_pActRenameGroup = new QAction(tr("Rename"), this);
    connect(m_pActMain, &QAction::triggered, this, &LiveVideoBasePanel::OnMain);
    connect(m_pActSub, &QAction::triggered, this, &LiveVideoBasePanel::OnSub);
    connect(m_pActThird, &QAction::triggered, this, &LiveVideoBasePanel::OnThird);
    connect(m_pActRenameCamera, &QAction::triggered, this, &LiveVideoBasePanel::OnModifyCamera);
    connect(m_pActRenameGroup, &QAction::triggered, this, &LiveVideoBasePanel::OnModifyGroup);
    // Camera channels with the live ability; the derived panel's InitTree
    // builds the tree once (SetChnType would build it here already).
    m_setChnType = QSet<tagChannelType>{CHANNEL_TYPE_VIDEO};
    m_ulAbility = 1;
}

LiveVideoBasePanel::~LiveVideoBasePanel()
{
    UnregisterPanel(this);
}

// ---- registry ----------------------------------------------------------------------

void LiveVideoBasePanel::AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd)
{
    if (!onGuiThread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [lChnId, hWnd] { AddPlayingWnd(lChnId, hWnd); },
                                  Qt::QueuedConnection);
        return;
    }
    Registry& reg = registry();
    auto it = reg.find(lChnId);
    if (it == reg.end()) {
        reg.insert(lChnId, QSet<N_HWND>{hWnd});
        RepaintPanels();
        return;
    }
    it.value().insert(hWnd);
}

void LiveVideoBasePanel::RemovePlayingWnd(N_HWND hWnd)
{
    if (!onGuiThread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [hWnd] { RemovePlayingWnd(hWnd); },
                                  Qt::QueuedConnection);
        return;
    }
    // Every entry: a window left in another entry would keep a stale mark.
    bool bEmptied = false;
    Registry& reg = registry();
    for (auto it = reg.begin(); it != reg.end();) {
        if (it.value().remove(hWnd) && it.value().isEmpty()) {
            it = reg.erase(it);
            bEmptied = true;
        } else {
            ++it;
        }
    }
    if (bEmptied)
        RepaintPanels();
}

const LiveVideoBasePanel::Registry& LiveVideoBasePanel::PlayingRegistry()
{
    return registry();
}

void LiveVideoBasePanel::RegisterPanel(QWidget* pPanel)
{
    if (pPanel)
        panels().append(pPanel);
}

void LiveVideoBasePanel::UnregisterPanel(QWidget* pPanel)
{
    QList<QPointer<QWidget>>& lst = panels();
    for (int i = lst.size() - 1; i >= 0; --i) {
        if (lst.at(i).isNull() || lst.at(i).data() == pPanel)
            lst.removeAt(i);
    }
}

void LiveVideoBasePanel::RepaintPanels()
{
    for (const QPointer<QWidget>& pPanel : qAsConst(panels())) {
        if (!pPanel)
            continue;
        pPanel->update();
        // The tree view paints the marks.
        for (QAbstractItemView* pChild : pPanel->findChildren<QAbstractItemView*>())
            pChild->viewport()->update();
    }
}

void LiveVideoBasePanel::FollowLivePanes()
{
    static bool s_bFollowing = false;
    if (s_bFollowing)
        return;
    s_bFollowing = true;
    PlayingChannels* pMarks = PlayingChannels::Instance();
    QObject::connect(pMarks, &PlayingChannels::window_changed, pMarks,
                     [](int nScreen, N_HWND hWnd, CHN_ID lChnId) {
                         if (nScreen != ScreenId::kLive1 && (nScreen < ScreenId::kLive2 || nScreen > ScreenId::kLive4))
                             return;
                         RemovePlayingWnd(hWnd);
                         if (lChnId > 0)
                             AddPlayingWnd(lChnId, hWnd);
                     });
}

// ---- clicks ------------------------------------------------------------------------

void LiveVideoBasePanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        LivePanelLog(3, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        LivePanelLog(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    const CTreeItemBean& oBean = pItem->GetBean();
    // Organisations and folders carry no online state of their own.
    const bool bStateless = oBean.lNodeType == TREE_NODE_ORG || oBean.lNodeType == TREE_NODE_FOLDER
                            || oBean.lNodeType == TREE_NODE_CHN_CONTAINER;
    if (!bStateless && oBean.nState != 1) {
        LivePanelLog(2, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(oBean.strText));
        return;
    }
    switch (oBean.lNodeType) {
    case TREE_NODE_CAMERA:
        emit play_stream(oBean.varId.toLongLong(), VIDEO_STREAM_ADAPT);
        break;
    case TREE_NODE_ORG:
    case TREE_NODE_FOLDER:
    case TREE_NODE_DEVICE:
    case TREE_NODE_CHN_CONTAINER: {
        QList<qint64> lstShown;
        if (m_pModel)
            m_pModel->GetShownIds(index, TREE_NODE_CAMERA, lstShown);
        std::list<CHN_ID> lstChn(lstShown.begin(), lstShown.end());
        emit play_group(lstChn);
        break;
    }
    default:
        break;
    }
}

QMenu* LiveVideoBasePanel::BuildStreamMenu(CHN_ID lChnId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    if (pSvc->GetChnInfo(lChnId, oChn) != 0 || oChn.nStatus != 1)
        return nullptr;
    pSvc->ReserveSupportStream(oChn);
    auto* pMenu = new QMenu;
    for (const auto& oStream : oChn.lstStream) {
        switch (oStream.nStreamType) {
        case 0:
            pMenu->addAction(m_pActMain);
            break;
        case 1:
            pMenu->addAction(m_pActSub);
            break;
        case 2:
            pMenu->addAction(m_pActThird);
            break;
        default:
            break;
        }
    }
    m_lSelChnId = oChn.lChnId;
    return pMenu;
}

void LiveVideoBasePanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos)
{
    if (eType != TREE_NODE_CAMERA)
        return;
    QMenu* pMenu = BuildStreamMenu(id.toLongLong());
    if (!pMenu)
        return;
    m_pLastMenu = pMenu;
    pMenu->exec(pos);
    m_pLastMenu = nullptr;
    delete pMenu;
}

void LiveVideoBasePanel::OnMain()
{
    emit play_stream(m_lSelChnId, VIDEO_STREAM_MAIN);
}

void LiveVideoBasePanel::OnSub()
{
    emit play_stream(m_lSelChnId, VIDEO_STREAM_SUB);
}

void LiveVideoBasePanel::OnThird()
{
    emit play_stream(m_lSelChnId, VIDEO_STREAM_THIRD);
}

// ---- renaming ----------------------------------------------------------------------

void LiveVideoBasePanel::OnModifyCamera()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The selected id is a camera channel: its device record, and the
    // camera's own name to edit.
    CChannelBean oChn;
    if (pSvc->GetChnInfo(m_lSelChnId, oChn) != 0)
        return;
    CDeviceBean oDev;
    if (pSvc->DevGetElement(oChn.nDevId, oDev) != 0)
        return;
    GroupInfo oDlg(this);
    oDlg.SetTitle(tr("Camera Info"));
    oDlg.SetName(QString::fromStdString(oChn.strName));
    if (oDlg.exec() != QDialog::Accepted)
        return;
    oDev.strName = oDlg.GetName().toUtf8().toStdString();
    pSvc->GroupSetCamera(m_lSelChnId, oDev);
}

void LiveVideoBasePanel::OnModifyGroup()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CGroupBean oGroup;
    if (pSvc->GroupGetElement(m_lSelChnId, oGroup) != 0)
        return;
    GroupInfo oDlg(this);
    oDlg.SetName(QString::fromStdString(oGroup.strName));
    if (oDlg.exec() != QDialog::Accepted)
        return;
    const QString strName = oDlg.GetName();
    if (strName.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        const QString strExists = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_EXISTS);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strExists));
        return;
    }
    oGroup.strName = strName.toUtf8().toStdString();
    const int nRet = pSvc->GroupModifyElement(oGroup);
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}
