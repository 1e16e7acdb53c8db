#include "broadcast_form.h"

#include "broadcast_panel.h"
#include "intercom_playctrl.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int kMaxChannels = 128;
const int kEventDelayMs = 500;
const int kMicVolDelayMs = 200;

QFrame* plainFrame(QWidget* parent, const char* pszName, QFrame::Shadow eShadow)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QLatin1String(pszName));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(eShadow);
    return pFrame;
}

} // namespace

BroadcastForm::BroadcastForm(QWidget* parent)
    : QWidget(parent)
    , m_oCalls(VoiceCalls::Service())
{
    qRegisterMetaType<CEventBean>("CEventBean");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BroadcastForm"));
    resize(661, 419);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pLayout->addWidget(pSplitter);

    // Left: the tree and "Add".
    m_pGroup = new BroadcastPanel;
    m_pGroup->setObjectName(QStringLiteral("oGroup"));
    QVBoxLayout* pLeftLayout = m_pGroup->PlaceInColumn(pSplitter, tr("Audio Channel"), 0);
    QWidget* pLeft = pLeftLayout->parentWidget();
    QFrame* pAddFrame = plainFrame(pLeft, "frame", QFrame::Raised);
    auto* pAddLayout = new QVBoxLayout(pAddFrame);
    pAddLayout->setSpacing(0);
    pAddLayout->setContentsMargins(10, 10, 10, 10);
    m_pBtnAdd = new QPushButton(tr("Add"), pAddFrame);
    m_pBtnAdd->setObjectName(QStringLiteral("btnPublic"));
    pAddLayout->addWidget(m_pBtnAdd);
    pLeftLayout->addWidget(pAddFrame);

    // Right: the list with its tools and the bar.
    auto* pRight = new QWidget(pSplitter);
    pRight->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setObjectName(QStringLiteral("oRightPanel"));
    pRightLayout->setSpacing(0);
    pRightLayout->setContentsMargins(1, 1, 1, 1);
    auto* pBtnList = new QPushButton(tr("Broadcast List"), pRight);
    pBtnList->setObjectName(QStringLiteral("PanelCtrl"));
    pRightLayout->addWidget(pBtnList);
    auto* pTools = new QHBoxLayout;
    pTools->setObjectName(QStringLiteral("horizontalLayout_2"));
    pTools->setContentsMargins(10, 10, 10, 10);
    m_pBtnDel = new CustomIconBtn(pRight);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setIconSize(QSize(24, 24));
    m_pBtnDel->setText(tr("Delete"));
    m_pBtnDel->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                            QString());
    pTools->addWidget(m_pBtnDel);
    pTools->addStretch(1);
    m_pSearchEdit = new SearchEdit(pRight);
    m_pSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearchEdit->setMinimumWidth(180);
    pTools->addWidget(m_pSearchEdit);
    pRightLayout->addLayout(pTools);
    m_pTable = new QTableWidget(pRight);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pRightLayout->addWidget(m_pTable);
    m_pPlayCtrl = new IntercomPlayCtrl(pRight);
    m_pPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    pRightLayout->addWidget(m_pPlayCtrl);

    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    m_pPlayCtrl->SetIntercomMode(false);

    // The list.
    m_pTable->setColumnCount(ColCount);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("\u221A"), tr("No."), tr("Name"), tr("Type"), tr("Status"),
                                         tr("Audio"), tr("Delete")});
    m_pTable->horizontalHeader()->setMinimumSectionSize(25);
    m_pTable->horizontalHeader()->setDefaultSectionSize(40);
    const int arrWidth[] = {25, 50, 220, 95, 200, 150};
    for (int nCol = 0; nCol < 6; ++nCol)
        m_pTable->setColumnWidth(nCol, arrWidth[nCol]);
    // The last (delete) column takes what is left.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTable->verticalHeader()->setDefaultSectionSize(36);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(m_pSearchEdit, &SearchEdit::input_changed, this, &BroadcastForm::onFilter);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &BroadcastForm::checkAll);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &BroadcastForm::on_btnAdd_clicked);
    connect(m_pBtnDel, &QPushButton::clicked, this, &BroadcastForm::on_btnDel_clicked);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::ctrl_broadcast, this, &BroadcastForm::OnCtrlBroadcast);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(m_pPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &BroadcastForm::OnSetSpeakerVol);
    connect(this, &BroadcastForm::report_event, this, &BroadcastForm::OnReportEvent, Qt::QueuedConnection);

    m_lstGroup = {EVENT_GROUP_BROADCAST, EVENT_GROUP_DEVICE};
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstGroup);
    m_bMicVolReady = true;
}

BroadcastForm::~BroadcastForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstGroup);
}

void BroadcastForm::InitPage()
{
    OnCtrlBroadcast(false);
    m_pGroup->ResetTree();
    m_lstChn.clear();
}

void BroadcastForm::OnPageClose()
{
    OnCtrlBroadcast(false);
}

std::list<qint64> BroadcastForm::ToStd(const QList<qint64>& lst)
{
    return std::list<qint64>(lst.begin(), lst.end());
}

// ---- the list -----------------------------------------------------------------------------

void BroadcastForm::RefreshList(const std::list<CBatchTaskResult>& lstItem)
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_lstChn.clear();
    for (const CBatchTaskResult& oItem : lstItem) {
        if (InsertRow(oItem))
            m_lstChn.append(oItem.lId);
    }
}

void BroadcastForm::RebuildFromIds(const QList<qint64>& lstId)
{
    std::list<CBatchTaskResult> lstItem;
    for (qint64 lId : lstId) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstItem.push_back(oItem);
    }
    RefreshList(lstItem);
}

bool BroadcastForm::InsertRow(const CBatchTaskResult& oItem)
{
    int nRow = -1;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        QTableWidgetItem* pNo = m_pTable->item(i, ColNo);
        if (pNo && AudioUi::IdOf(pNo->data(Qt::UserRole)) == oItem.lId) {
            nRow = i;
            break;
        }
    }
    CChannelBean oChn;
    if (m_oCalls.getChnInfo(oItem.lId, oChn) != 0) {
        if (nRow >= 0)
            m_pTable->removeRow(nRow);
        return false;
    }
    if (nRow < 0) {
        nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        m_pTable->setRowHidden(nRow, true);
        auto* pCheckCell = new QWidget;
        auto* pCheckLayout = new QHBoxLayout(pCheckCell);
        pCheckLayout->setContentsMargins(0, 0, 0, 0);
        pCheckLayout->setAlignment(Qt::AlignCenter);
        pCheckLayout->addWidget(new QCheckBox(pCheckCell));
        m_pTable->setCellWidget(nRow, ColCheck, pCheckCell);
        auto* pNo = new QTableWidgetItem(QString::number(nRow + 1));
        pNo->setData(Qt::UserRole, QVariant(oItem.lId));
        pNo->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(nRow, ColNo, pNo);
        const QString strName = QString::fromStdString(oChn.strName);
        auto* pName = new QTableWidgetItem(strName);
        pName->setData(Qt::UserRole, QVariant(oItem.lId));
        m_pTable->setItem(nRow, ColName, pName);
        if (strName.contains(m_strFilter, Qt::CaseInsensitive))
            m_pTable->setRowHidden(nRow, false);
        auto* pType = new QTableWidgetItem(oChn.bIpc ? QStringLiteral("IPC") : QStringLiteral("NVR"));
        pType->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(nRow, ColType, pType);
        auto* pCombo = new QComboBox;
        pCombo->setEditable(false);
        pCombo->setView(new QListView(this));
        pCombo->addItem(tr("On"), 1);
        pCombo->addItem(tr("Off"), 0);
        pCombo->setCurrentIndex(-1);
        connect(pCombo, QOverload<int>::of(&QComboBox::activated), this, &BroadcastForm::OnComboxSelChanged);
        m_pTable->setCellWidget(nRow, ColAudio, pCombo);
        m_pTable->setItem(nRow, ColStatus, new QTableWidgetItem);
        auto* pDelCell = new QWidget;
        auto* pDelLayout = new QHBoxLayout(pDelCell);
        pDelLayout->setContentsMargins(0, 0, 0, 0);
        pDelLayout->setAlignment(Qt::AlignCenter);
        auto* pDel = new QPushButton(pDelCell);
        pDel->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        pDel->setToolTip(tr("Delete"));
        pDelLayout->addWidget(pDel);
        connect(pDel, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
        m_pTable->setCellWidget(nRow, ColDelete, pDelCell);
    }
    // The Audio choice: only for a channel that takes part and plays back.
    auto* pCombo = qobject_cast<QComboBox*>(m_pTable->cellWidget(nRow, ColAudio));
    if (pCombo) {
        const bool bEnable = Broadcasting() && oItem.nResult == 0 && (oChn.ulAbility & 0x200);
        pCombo->setEnabled(bEnable);
        if (bEnable)
            pCombo->setCurrentIndex(pCombo->findData(m_oVoiceState.oBroadcast.nVoiceChnId == oItem.lId ? 1 : 0));
        else
            pCombo->setCurrentIndex(-1);
    }
    QString strStatus;
    if (Broadcasting())
        strStatus = oItem.nResult == 0 ? tr("Broadcast in use")
                                       : TxtErrCode::GetInstance()->GetErrTextInSentence(oItem.nResult);
    if (QTableWidgetItem* pStatus = m_pTable->item(nRow, ColStatus))
        pStatus->setText(strStatus);
    return true;
}

int BroadcastForm::RowOfCellWidget(QWidget* pWidget, int nCol) const
{
    for (QWidget* p = pWidget; p; p = p->parentWidget()) {
        for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
            if (m_pTable->cellWidget(nRow, nCol) == p)
                return nRow;
        }
        if (p == m_pTable)
            break;
    }
    return -1;
}

QCheckBox* BroadcastForm::RowCheck(int nRow) const
{
    QWidget* pCell = m_pTable->cellWidget(nRow, ColCheck);
    return pCell ? pCell->findChild<QCheckBox*>() : nullptr;
}

void BroadcastForm::on_btnAdd_clicked()
{
    QList<qint64> lstChecked;
    if (!m_pGroup->GetCheckedChnIds(lstChecked, true, true))
        return;
    AddChannels(lstChecked);
    m_pGroup->UncheckAll();
}

void BroadcastForm::AddChannels(const QList<qint64>& lstChecked)
{
    QList<qint64> lstNew = m_lstChn;
    for (qint64 lId : lstChecked) {
        if (lstNew.contains(lId))
            continue;
        if (lstNew.size() >= kMaxChannels) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Up to %1 channels are allowed.").arg(kMaxChannels)));
            break;
        }
        lstNew.append(lId);
    }
    if (Broadcasting()) {
        // The table follows the service's next notice.
        if (const int nRet = m_oCalls.modifyBroadcast(ToStd(lstNew)))
            AudioUi::ShowError(nRet);
    } else {
        RebuildFromIds(lstNew);
    }
}

void BroadcastForm::OnDelChn()
{
    const int nRow = RowOfCellWidget(qobject_cast<QWidget*>(sender()), ColDelete);
    if (nRow < 0) {
        AudioUi::Log("broadcast_form", __LINE__, 4, QStringLiteral("Invalid row [%1]").arg(nRow));
        return;
    }
    QTableWidgetItem* pItem = m_pTable->item(nRow, ColNo);
    if (!pItem) {
        AudioUi::Log("broadcast_form", __LINE__, 4, QStringLiteral("pItem is null"));
        return;
    }
    QList<qint64> lstNew = m_lstChn;
    lstNew.removeAll(AudioUi::IdOf(pItem->data(Qt::UserRole)));
    if (Broadcasting()) {
        if (const int nRet = m_oCalls.modifyBroadcast(ToStd(lstNew))) {
            AudioUi::ShowError(nRet);
            return;
        }
    }
    RebuildFromIds(lstNew);
}

void BroadcastForm::on_btnDel_clicked()
{
    if (m_pTable->rowCount() == 0)
        return;
    QList<qint64> lstNew = m_lstChn;
    bool bAny = false;
    // Rows the filter hides are not acted on.
    for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow) {
        QCheckBox* pCheck = RowCheck(nRow);
        QTableWidgetItem* pItem = m_pTable->item(nRow, ColNo);
        if (m_pTable->isRowHidden(nRow) || !pCheck || !pCheck->isChecked() || !pItem)
            continue;
        bAny = true;
        lstNew.removeAll(AudioUi::IdOf(pItem->data(Qt::UserRole)));
    }
    if (!bAny) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one record.")));
        return;
    }
    if (Broadcasting()) {
        if (const int nRet = m_oCalls.modifyBroadcast(ToStd(lstNew))) {
            AudioUi::ShowError(nRet);
            return;
        }
    }
    RebuildFromIds(lstNew);
}

void BroadcastForm::onFilter(QString str)
{
    m_strFilter = str;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        QTableWidgetItem* pName = m_pTable->item(nRow, ColName);
        if (!pName)
            continue;
        m_pTable->setRowHidden(nRow, !pName->text().contains(str, Qt::CaseInsensitive));
    }
}

void BroadcastForm::checkAll(int col)
{
    if (col != ColCheck)
        return;
    // The rows the filter shows only.
    QList<QCheckBox*> lstCheck;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        if (QCheckBox* pCheck = RowCheck(nRow)) {
            if (!m_pTable->isRowHidden(nRow))
                lstCheck.append(pCheck);
        }
    }
    const bool bAllChecked = std::all_of(lstCheck.begin(), lstCheck.end(), [](QCheckBox* p) { return p->isChecked(); });
    for (QCheckBox* pCheck : lstCheck)
        pCheck->setChecked(!bAllChecked);
}

// ---- start, stop, microphone and speaker -----------------------------------------------------

void BroadcastForm::OnCtrlBroadcast(bool bStart)
{
    if (!bStart) {
        if (const int nRet = m_oCalls.stopBroadcast())
            AudioUi::ShowError(nRet);
        return;
    }
    if (m_oVoiceState.oIntercom.IsIntercom()) {
        CChannelBean oChn;
        if (m_oCalls.getChnInfo(m_oVoiceState.oIntercom.lChnId, oChn) == 0) {
            const QString strText =
                tr("Two-way audio is in use with channel %1. Stop now?").arg(QString::fromStdString(oChn.strName));
            if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText) != 1) {
                RefreshStatus();
                return;
            }
        }
    }
    if (m_lstChn.isEmpty()) {
        RefreshStatus();
        return;
    }
    if (const int nRet = m_oCalls.startBroadcast(ToStd(m_lstChn))) {
        AudioUi::ShowError(nRet);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetMute(bool bMute)
{
    if (const int nRet = bMute ? m_oCalls.micClose() : m_oCalls.micOpen()) {
        AudioUi::ShowError(nRet);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetSilent(bool bSilent)
{
    if (const int nRet = bSilent ? m_oCalls.speakerClose() : m_oCalls.speakerOpen()) {
        AudioUi::ShowError(nRet);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetMicVolTimer(int nValue)
{
    m_nPendingMicVol = nValue;
    if (m_bMicVolReady) {
        m_bMicVolReady = false;
        QTimer::singleShot(kMicVolDelayMs, this, &BroadcastForm::OnSetMicVol);
    }
}

void BroadcastForm::OnSetMicVol()
{
    const int nRet = m_oCalls.setMicVolume(m_nPendingMicVol);
    m_bMicVolReady = true;
    if (nRet)
        AudioUi::ShowError(nRet);
}

void BroadcastForm::OnSetSpeakerVol(int nValue)
{
    if (const int nRet = m_oCalls.setSpeakerVolume(nValue))
        AudioUi::ShowError(nRet);
}

void BroadcastForm::OnComboxSelChanged(int /*nIndex*/)
{
    auto* pCombo = qobject_cast<QComboBox*>(sender());
    const int nRow = pCombo ? RowOfCellWidget(pCombo, ColAudio) : -1;
    if (nRow < 0) {
        AudioUi::Log("broadcast_form", __LINE__, 4, QStringLiteral("Invalid row [%1]").arg(nRow));
        return;
    }
    QTableWidgetItem* pItem = m_pTable->item(nRow, ColNo);
    if (!pItem) {
        AudioUi::Log("broadcast_form", __LINE__, 4, QStringLiteral("pItem is null"));
        return;
    }
    const int nRet = m_oCalls.ctrlBroadcastVoice(AudioUi::IdOf(pItem->data(Qt::UserRole)), pCombo->currentData().toInt());
    if (nRet)
        AudioUi::ShowError(nRet);
}

// ---- notices ------------------------------------------------------------------------------

void BroadcastForm::SetVoiceStatus(const CVoiceStateInfo* pInfo)
{
    if (!pInfo)
        return;
    m_oVoiceState = *pInfo;
    // While idle the list is the operator's own: a notice about something
    // else (two-way audio, a volume) keeps it, dropping only gone channels.
    if (Broadcasting())
        RefreshList(m_oVoiceState.oBroadcast.lstChn);
    else
        RebuildFromIds(m_lstChn);
    RefreshStatus();
}

void BroadcastForm::RefreshStatus()
{
    m_pPlayCtrl->SetVoiceState(&m_oVoiceState);
}

void BroadcastForm::Update(CEventBean* pData)
{
    if (!pData || (pData->nType != EVENT_BROADCAST_CHANGED && pData->nType != EVENT_CHANNELS_CHANGED))
        return;
    emit report_event(*pData);
}

void BroadcastForm::OnReportEvent(CEventBean oEvent)
{
    if (oEvent.nType == EVENT_CHANNELS_CHANGED) {
        if (!m_bChnRefreshPending) {
            m_bChnRefreshPending = true;
            QTimer::singleShot(kEventDelayMs, this, &BroadcastForm::OnRefreshChnList);
        }
    } else if (!m_bBroadcastRefreshPending) {
        m_bBroadcastRefreshPending = true;
        QTimer::singleShot(kEventDelayMs, this, &BroadcastForm::OnRefreshBroadcast);
    }
}

void BroadcastForm::OnRefreshBroadcast()
{
    m_bBroadcastRefreshPending = false;
    m_oCalls.refreshBroadcastStatus();
}

void BroadcastForm::OnRefreshChnList()
{
    m_bChnRefreshPending = false;
    for (qint64 lId : qAsConst(m_lstChn)) {
        CChannelBean oChn;
        if (m_oCalls.getChnInfo(lId, oChn) != 0) {
            RebuildFromIds(m_lstChn);
            return;
        }
    }
}
