/*
 * Marks the channel in two-way audio in the tree and turns double clicks into play_audio. A state
 * enters through Update, crosses to the panel's own thread as a queued signal, and reaches
 * OnVoiceStatus, which stores the channel id and refreshes the tree; FilterChannel then compares
 * channels with that id.
 */
#include "intercom_panel.h"

#include "voice_calls.h"

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

IntercomPanel::IntercomPanel(QWidget* parent)
    : AudioChannelPanel(parent)
{
    // A queued connection stores copies of its arguments, so the type is registered before the
    // first voice_status can be emitted.
    qRegisterMetaType<CVoiceStateInfo>("CVoiceStateInfo");
    m_lIntercomChnId = -1;
    // The kinds first, so that the tree is built once.
    m_setChnType = {CHANNEL_TYPE_AUDIO};
    m_ulAbility = 0;
    InitTree(false, true, false, false);
    connect(this, &IntercomPanel::voice_status, this, &IntercomPanel::OnVoiceStatus, Qt::QueuedConnection);
    // Attached last, when the id and the queued connection are ready for a notice.
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

IntercomPanel::~IntercomPanel()
{
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
}

void IntercomPanel::Update(CVoiceStateInfo* pInfo)
{
    if (pInfo)
        emit voice_status(*pInfo);
}

void IntercomPanel::OnVoiceStatus(CVoiceStateInfo oInfo)
{
    // No two-way audio counts as channel -1, so its end is a change too: going from 12 to -1
    // refreshes once, and a second -1 does nothing.
    const qint64 lChnId = oInfo.oIntercom.IsIntercom() ? qint64(oInfo.oIntercom.lChnId) : -1;
    // Only a change of the channel changes the marks.
    if (lChnId == m_lIntercomChnId)
        return;
    // Stored before the refresh, because FilterChannel compares against it.
    m_lIntercomChnId = lChnId;
    RefreshTree();
}

bool IntercomPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    lstStatusIcon.clear();
    // The sign goes in before the base class call, so the base receives the list with it; the
    // base's answer is returned unchanged.
    if (qint64(oChn.lChnId) == m_lIntercomChnId)
        lstStatusIcon.append(QStringLiteral(":/pic/status/intercom_sign.png"));
    return AudioChannelPanel::FilterChannel(oChn, lstStatusIcon);
}

void IntercomPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        AudioUi::Log("intercom_panel", __LINE__, 3, QStringLiteral("Invalid index"));
        return;
    }
    // ItemOf is asked only when the index belongs to a TreeModel; an index of another model ends
    // as a null item and is logged.
    const TreeItem* pItem = qobject_cast<const TreeModel*>(index.model()) ? TreeModel::ItemOf(index) : nullptr;
    if (!pItem) {
        AudioUi::Log("intercom_panel", __LINE__, 4, QStringLiteral("pItem is null"));
        return;
    }
    const CTreeItemBean& oBean = pItem->Record();
    if (oBean.nState != 1) {
        AudioUi::Log("intercom_panel", __LINE__, 2, QStringLiteral("Node [%1] status is offline ").arg(oBean.strText));
        return;
    }
    if (oBean.lNodeType == TREE_NODE_AUDIO)
        emit play_audio(AudioUi::IdOf(oBean.varId));
}
