/*
 * Keeps the newest alarms in m_listAlarm and shows a copy, m_listShow, which the model and the
 * delegate read through pointers. The service calls the Update() overloads, which pass the news on
 * by queued signals, so the lists change only from the event loop. A new alarm reaches the table
 * through a delayed refresh, an acknowledged one leaves it at once if visible. In both cases the
 * alarm subject is told the newest alarm and the count.
 */
#include "alarmrecord_latest.h"

#include "alarm_delegate.h"
#include "alarm_levelcheck.h"
#include "alarm_notice.h"
#include "alarmrecord_confirmdlg.h"
#include "alarmrecord_model.h"
#include "alarmrecord_view.h"

#include "framework/user_rights.h"
#include "framework/csubject.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "widgets/buttons/customcheck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent) : QWidget(parent)
{
    // The queued alarm_report connection can only carry a CAlarmBean once Qt knows the type, so it
    // is registered before the connect.
    qRegisterMetaType<CAlarmBean>("CAlarmBean");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    auto* pTop = new QHBoxLayout;
    pTop->setContentsMargins(0, 3, 0, 3);
    m_pConfirmBtn = new QPushButton(tr("Acknowledge"), this);
    m_pConfirmBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pSoundBtn = new QPushButton(this);
    m_pSoundBtn->setObjectName(QStringLiteral("btnAlarmSound"));
    m_pSoundBtn->setFixedSize(24, 24);
    m_pSoundBtn->setToolTip(tr("Alarm Sound"));
    m_pCheckLinkView = new CustomCheck(this);
    m_pCheckLinkView->setObjectName(QStringLiteral("checkLinkView"));
    m_pCheckLinkView->setText(tr("Display Link Video"));
    pTop->addWidget(m_pConfirmBtn);
    pTop->addWidget(m_pSoundBtn);
    pTop->addWidget(m_pCheckLinkView);
    pTop->addStretch(1);
    pTop->addWidget(new QLabel(tr("Alarm Level Filter"), this));
    auto* pLevels = new QHBoxLayout;
    pLevels->setObjectName(QStringLiteral("oAlarmLevelLayout"));
    pLevels->setSpacing(10);
    pTop->addLayout(pLevels);
    pLayout->addLayout(pTop);

    m_pView = new AlarmRecordViewEx(this);
    m_pView->setObjectName(QStringLiteral("latestTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pView, 1);

    m_pModel = new ALarmRecordModelEx(m_pView, &m_listShow, this);
    m_pModel->sort(1, Qt::DescendingOrder);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmDelegate(m_pView, &m_listShow, this);
    m_pView->setItemDelegate(m_pDelegate);
    QHeaderView* pHeader = m_pView->horizontalHeader();
    // Only the widths of columns 0 (20) and 2 (200) last: 1, 3 and 4 are stretched below and 5 is
    // hidden. The header has sections to set up only because the model was set before.
    const int kWidths[] = {20, 150, 200, 200, 150, 150};
    for (int nCol = 0; nCol < 6; ++nCol)
        m_pView->setColumnWidth(nCol, kWidths[nCol]);
    m_pView->setColumnHidden(5, true);
    for (int nCol : {1, 3, 4, 6})
        pHeader->setSectionResizeMode(nCol, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(36);

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &AlarmRecordLatest::OnRefreshAllDelay);

    m_pCheckAll = new CustomCheck(this);
    m_pCheckAll->setText(tr("Select All"));
    connect(m_pCheckAll, QOverload<>::of(&CustomCheck::clicked), this, &AlarmRecordLatest::OnSelectLevelAll);
    pLevels->addWidget(m_pCheckAll);
    for (int nLevel = 0; nLevel < 5; ++nLevel) {
        auto* pCheck = new AlarmLevelCheck(nLevel, this);
        connect(pCheck, &AlarmLevelCheck::clicked, this, &AlarmRecordLatest::OnSelectLevel);
        pLevels->addWidget(pCheck);
        m_lstLevelChecks << pCheck;
    }
    // The filter is applied by hand, so the model has its levels before the first alarm can
    // arrive.
    m_pCheckAll->setChecked(true);
    OnSelectLevelAll();

    connect(m_pSoundBtn, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(this, &AlarmRecordLatest::alarmSound_changed, this, &AlarmRecordLatest::UpdateAlarmSound,
            Qt::QueuedConnection);
    UserRights::Guard(m_pConfirmBtn, "AlarmCheck");
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(pHeader, &QHeaderView::sectionPressed, this, &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(m_pView, &QAbstractItemView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(this, &AlarmRecordLatest::alarm_report, this, &AlarmRecordLatest::OnAlarmReport, Qt::QueuedConnection);
    connect(m_pCheckLinkView, &CustomCheck::toggled, this, &AlarmRecordLatest::slotShowLink);
    m_pCheckLinkView->setChecked(true);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Notices may come as soon as an observer is attached, so the table and the matching
    // connections are ready first. Each cast picks one of the three observer bases.
    pSvc->AlarmAttachEvent(static_cast<IObserver<CAlarmBean>*>(this));
    pSvc->AlarmSoundAttachEvent(static_cast<IObserver<int>*>(this));
    connect(this, &AlarmRecordLatest::alarm_checked, this, &AlarmRecordLatest::OnAlarmChecked, Qt::QueuedConnection);
    pSvc->AttachServiceEvent(static_cast<IObserver<CEventBean>*>(this), EVENT_GROUP_ALARM_POPUP);
    CAlarmParam oParam;
    pSvc->GetSysConfig(SYSCFG_ALARM, oParam);
    m_bSoundOn = oParam.bEnableSound != 0;
    UpdateAlarmSound();
}

AlarmRecordLatest::~AlarmRecordLatest()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The subscriptions end before anything is deleted, so that no notice meets a half destroyed
    // widget.
    pSvc->DetachServiceEvent(static_cast<IObserver<CEventBean>*>(this), EVENT_GROUP_ALARM_POPUP);
    pSvc->AlarmSoundDetachEvent(static_cast<IObserver<int>*>(this));
    pSvc->AlarmDetachEvent(static_cast<IObserver<CAlarmBean>*>(this));
    // The model and the delegate read m_listShow: the table goes before the
    // lists do (hiding it while the widget closes still asks for rows).
    delete m_pView;
    m_pView = nullptr;
    // The delegate and the model are children of this widget. Deleting them here also takes them
    // off its child list, so QObject does not delete them again.
    delete m_pDelegate;
    m_pDelegate = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
}

void AlarmRecordLatest::Update(CAlarmBean* pAlarm)
{
    // The queued connection copies the alarm, so the caller's object need not outlive this call.
    if (pAlarm)
        emit alarm_report(*pAlarm);
}

void AlarmRecordLatest::Update(int* pState)
{
    if (!pState)
        return;
    // The state is stored first and the slot reads it when it runs: after a quick on and off, both
    // queued calls paint "off".
    m_bSoundOn = *pState != 0;
    emit alarmSound_changed();
}

void AlarmRecordLatest::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_ALARM_CHECKED)
        emit alarm_checked(pEvent->lParam1);
}

void AlarmRecordLatest::OnAlarmChecked(qint64 lAlarmId)
{
    // An id that is not in the list, for instance one removeData_slot() took out already, changes
    // nothing and notifies nobody. While hidden, only m_listAlarm changes; showEvent() copies it
    // later.
    for (int i = 0; i < m_listAlarm.size(); ++i) {
        if (m_listAlarm.at(i).lAlarmId != lAlarmId)
            continue;
        m_listAlarm.removeAt(i);
        if (isVisible()) {
            m_listShow = m_listAlarm;
            m_pModel->Refresh();
        }
        NotifyNewest();
        return;
    }
}

void AlarmRecordLatest::OnAlarmReport(const CAlarmBean& oAlarm)
{
    m_listAlarm.prepend(oAlarm);
    while (m_listAlarm.size() > kMaxAlarms)
        m_listAlarm.removeLast();
    // The count goes into a copy, so the stored alarm keeps its own value.
    CAlarmBean oCopy(m_listAlarm.first());
    oCopy.nAlarmCount = m_listAlarm.size();
    GetAlarmSubject()->Notify(&oCopy);
    // Only the first alarm of a burst starts the timer and later ones do not restart it, so a
    // steady stream cannot put the refresh off. While hidden nothing is scheduled, as showEvent()
    // refreshes anyway.
    if (isVisible() && !m_bRefreshPending) {
        m_bRefreshPending = true;
        m_pRefreshTimer->start();
    }
}

void AlarmRecordLatest::OnRefreshAllDelay()
{
    // showEvent() calls this directly too, so a refresh still pending is cancelled instead of
    // running a second time.
    m_bRefreshPending = false;
    m_pRefreshTimer->stop();
    m_listShow = m_listAlarm;
    m_pModel->Refresh();
    ++m_nRefreshCount;
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void AlarmRecordLatest::slotShowLink(bool bShow)
{
    emit sigAlarmLive(bShow);
}

bool AlarmRecordLatest::Confirm(const std::list<qint64>& lstIds)
{
    AlarmRecordConfirmDlg oDlg;
    oDlg.SetAlarmIds(lstIds);
    // exec() runs its own event loop: queued alarms, acknowledgements and refreshes still change
    // the lists while the dialog is open.
    return oDlg.exec() == QDialog::Accepted;
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    if (m_pModel->CheckedCount() == 0) {
        AlarmNotice::ShowInfo(tr("Please select at least one record."));
        return;
    }
    if (Confirm(m_pModel->CheckedIds()))
        removeData_slot();
}

void AlarmRecordLatest::doubleClickedLatest_slot(const QModelIndex& index)
{
    // The guard on the button does not cover a double click, so the same right is asked for here.
    if (!index.isValid() || index.row() >= m_listShow.size() || !UserRights::MayCall("AlarmCheck"))
        return;
    const qint64 lId = m_listShow.at(index.row()).lAlarmId;
    if (!Confirm({lId}))
        return;
    // Only that alarm was acknowledged.
    m_pModel->ClearChecked();
    m_pModel->setData(m_pModel->index(index.row(), 0), Qt::Checked, Qt::CheckStateRole);
    removeData_slot();
}

void AlarmRecordLatest::removeData_slot()
{
    // Takes each ticked id out of the full list: with 9, 8, 7 listed and 7 and 9 ticked, 8 stays.
    // An id that is gone already is passed over. The ticks are cleared only afterwards, because
    // the ids come from them.
    for (qint64 lId : m_pModel->CheckedIds()) {
        for (int i = 0; i < m_listAlarm.size(); ++i) {
            if (m_listAlarm.at(i).lAlarmId == lId) {
                m_listAlarm.removeAt(i);
                break;
            }
        }
    }
    m_pModel->ClearChecked();
    m_listShow = m_listAlarm;
    m_pModel->Refresh();
    NotifyNewest();
}

void AlarmRecordLatest::NotifyNewest()
{
    // An emptied list is reported as a default alarm with count 0, so observers hear of that too.
    CAlarmBean oCopy = m_listAlarm.isEmpty() ? CAlarmBean() : m_listAlarm.first();
    oCopy.nAlarmCount = m_listAlarm.size();
    GetAlarmSubject()->Notify(&oCopy);
}

void AlarmRecordLatest::onLateViewHeaderClicked(int nColumn)
{
    m_nHeaderColumn = nColumn;
    if (nColumn == 0)
        m_pModel->ToggleCheckAll();
}

void AlarmRecordLatest::OnClickAlarmSound()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CAlarmParam oParam;
    // The settings are read first because they are written back as a whole. The picture is not
    // touched here: it follows the state reported to Update(int*), so a failed save leaves it as
    // it was.
    pSvc->GetSysConfig(SYSCFG_ALARM, oParam);
    oParam.bEnableSound = m_bSoundOn.load() ? 0 : 1;
    const int nRet = pSvc->SetSysConfig(SYSCFG_ALARM, oParam);
    if (nRet != 0)
        AlarmNotice::ShowError(nRet);
}

void AlarmRecordLatest::UpdateAlarmSound()
{
    // No padding: the application's button padding would leave the picture
    // no room in the 24-pixel button, a blank square.
    if (m_bSoundOn.load())
        m_pSoundBtn->setStyleSheet(
            QStringLiteral("QPushButton{image: url(:/picwhite/video/sound_on_normal.png);border:0px;padding:0px;"
                           "background:transparent;}"
                           "QPushButton:hover{image: url(:/pic/video/sound_on_active.png);}"));
    else
        m_pSoundBtn->setStyleSheet(
            QStringLiteral("QPushButton{image: url(:/picwhite/video/sound_off_normal.png);border:0px;padding:0px;"
                           "background:transparent;}"
                           "QPushButton:hover{image: url(:/picwhite/video/sound_off_active.png);}"));
}

void AlarmRecordLatest::mouseEnterLatestTableView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void AlarmRecordLatest::OnSelectLevelAll()
{
    for (AlarmLevelCheck* pCheck : m_lstLevelChecks)
        pCheck->setChecked(m_pCheckAll->isChecked());
    OnSelectLevel();
}

void AlarmRecordLatest::OnSelectLevel()
{
    QList<int> lstLevel;
    for (AlarmLevelCheck* pCheck : m_lstLevelChecks) {
        if (pCheck->isChecked())
            lstLevel << pCheck->GetLevel();
    }
    m_pModel->SetLevels(lstLevel);
    // "Select All" follows the level boxes: 4 of 5 ticked clears it, 5 of 5 sets it.
    m_pCheckAll->setChecked(lstLevel.size() == m_lstLevelChecks.size());
    m_pModel->Refresh();
}

void AlarmRecordLatest::ResetList()
{
    m_listAlarm.clear();
    m_listShow.clear();
    m_bRefreshPending = false;
    m_pRefreshTimer->stop();
    m_pModel->ClearChecked();
    m_pCheckAll->setChecked(true);
    // This ticks all levels again and ends in the model's Refresh(), which also makes the table
    // show the emptied list.
    OnSelectLevelAll();
}

void AlarmRecordLatest::ScrollToTop()
{
    m_pView->scrollToTop();
}
