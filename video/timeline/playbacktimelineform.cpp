/*
 * Holds the state the timeline draws and shares it by address with the model and the view, so that
 * new data is assigned and then refreshed. User actions arrive as signals of the view and the
 * buttons and leave as the form's own signals. A one-second timer drives the play marker: outside
 * synchronised playback it asks for the position, within it the position comes from m_oSyncClock.
 * The zoom buttons and the wheel go through the slider, and the shown day is kept only as the date
 * button's text.
 */
#include "playbacktimelineform.h"
#include "ui_playbacktimelineform.h"

#include "recordresultmodel.h"
#include "timelineview.h"
#include "timelineviewheader.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "widgets/time/custom_calendar.h"

#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {

const char* const kDateFormat = "yyyy/MM/dd";

N_TIME_T NoonOf(const QDate& oDate)
{
    // Local noon: on a day without a clock change, a 24-hour window centred here runs from
    // midnight to midnight.
    return QDateTime(oDate, QTime(12, 0)).toSecsSinceEpoch();
}

} // namespace

CustomCalendar* PlayBackTimelineForm::GetCalendar() const
{
    // The date button's pop-up, built when first asked for.
    if (!m_pCalendar)
    {
        auto* pSelf = const_cast<PlayBackTimelineForm*>(this);
        m_pCalendar = new CustomCalendar(pSelf);
        m_pCalendar->hide();
        m_pCalendar->setFixedSize(285, 240);
        m_pCalendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The window flags make the calendar a top-level window, so it is sent WindowDeactivate
        // when another window becomes active; eventFilter closes it then.
        m_pCalendar->installEventFilter(pSelf);
        connect(m_pCalendar, &CustomCalendar::calendar_clicked, pSelf, &PlayBackTimelineForm::OnEditDateChanged);
        connect(m_pCalendar, &CustomCalendar::currentpage_changed, pSelf,
                &PlayBackTimelineForm::OnCalendarPageChanged);
    }
    return m_pCalendar;
}

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlayBackTimelineForm)
{
    ui->setupUi(this);

    // Runs before the model exists, so ResetData must not touch m_pModel; of the widgets it uses
    // only the view, its header and the date button.
    ResetData();
    m_syncTimer.setInterval(1000);

    // The model is given pointers to these members, so they must outlive it; the destructor
    // deletes it while they still exist.
    m_pModel = new RecordResultModel(ui->tableView, &m_mapRecord, &m_lChnId, &m_nPlayPos, &m_nDownloadBegin);
    ui->tableView->setModel(m_pModel);
    ui->tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tableView->SetLockRange(&m_nLockBegin, &m_nLockEnd);

    // The slider runs against the level, which is 11 minus its value: 1 is level 10 (24 hours), 11
    // is level 0 (5 minutes).
    ui->verticalSlider->setMaximum(11);
    ui->verticalSlider->setValue(1);

    // setupUi has already connected the on_ slots by object name, so names may change only from
    // here on; renamed earlier, the zoom buttons and the slider would lose their slots.
    ui->frame_pane->setObjectName(QStringLiteral("FramePlaybackTimeLine"));
    ui->label_pbtime_top->setObjectName(QStringLiteral("LabelPlayBacktimeTop"));
    ui->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    ui->pushButton_zoomin->setObjectName(QStringLiteral("TimelineZoomin"));
    ui->pushButton_zoomout->setObjectName(QStringLiteral("TimelineZoomout"));
    ui->btnSearch->setObjectName(QStringLiteral("WallCalendar"));
    ui->btn_Timeline_Left->setObjectName(QStringLiteral("TimelineLeft"));
    ui->btn_Timeline_Right->setObjectName(QStringLiteral("TimelineRight"));
    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud3"));
    ui->frame_btnleft->setObjectName(QStringLiteral("FramePlaybacktimeBtnLeft"));
    ui->frame_left_in->setObjectName(QStringLiteral("FramePlaybacktimeLeftin"));
    ui->btndateEdit->setObjectName(QStringLiteral("btndateEdit"));
    ui->frame_btnright->setObjectName(QStringLiteral("FramePlaybacktimeBtnRight"));
    ui->frame_right_in->setObjectName(QStringLiteral("FramePlaybacktimeRighttin"));
    ui->btnNormal->setObjectName(QStringLiteral("PlaybacktimeNormal"));
    ui->label_Normal->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
    ui->btnEvent->setObjectName(QStringLiteral("PlaybacktimeEvent"));
    ui->label_Event->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
    ui->btnSmart->setObjectName(QStringLiteral("PlaybacktimeSmart"));
    ui->label_Smart->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));

    ui->label_Normal->setText(tr("Normal"));
    ui->label_Event->setText(tr("Event"));
    ui->label_Smart->setText(tr("Smart"));
    ui->btnVCA->hide();
    ui->label_VCA->hide();

    ui->btndateEdit->setIcon(QIcon(QStringLiteral(":/pic/button/calendar.png")));
    ui->btnSearch->hide();
    UpdateRowLabels(m_enPlaySrc);

    TimelineView* pView = ui->tableView;
    TimeLineViewHeader* pHeader = pView->GetHeader();
    connect(pView, &TimelineView::play_record_view_change, this, &PlayBackTimelineForm::OnPlayRecordViewChange);
    connect(pView, &TimelineView::play_record_view_hide, this, &PlayBackTimelineForm::OnPlayRecordViewHide);
    connect(pView, &TimelineView::play_record_view_zoom, this, &PlayBackTimelineForm::OnPlayRecordViewZoom);
    connect(pView, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(pView, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel,
            Qt::UniqueConnection);
    connect(pView, &TimelineView::time_change, this, &PlayBackTimelineForm::time_changeslider);
    connect(pView, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    // A scroll into the next or previous day updates the date button and asks for that day.
    connect(pView, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    // dateChanged takes the same path as a day picked in the calendar; date_changed, sent at the
    // end of that path, is the one that asks for the day's data.
    connect(this, &PlayBackTimelineForm::dateChanged, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(ui->btn_Timeline_Left, &QPushButton::clicked, pHeader, &TimeLineViewHeader::onClickLeft);
    connect(ui->btn_Timeline_Right, &QPushButton::clicked, pHeader, &TimeLineViewHeader::onClickRight);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(ui->btnSearch, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(&m_syncTimer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);

    m_syncTimer.start();
    pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->verticalSlider->hide();
    SetRecordType(0);
    // Handed over once: SetTagList and SetLockList later replace the contents of these lists, not
    // their addresses.
    pView->SetTagList(&m_lstTags);
    pView->SetLockList(&m_lstLocks);
    SetRowsVisible(false, true, false);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    delete m_pCalendar;
    // The view lets go of the model before it is deleted. Deleting ui frees only the struct of
    // pointers; the widgets are children of the form and go with it.
    ui->tableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TimelineView* PlayBackTimelineForm::GetTimelineView() const
{
    return ui->tableView;
}

QDate PlayBackTimelineForm::GetDate() const
{
    // The button's text is the only record of the shown day, so it has to stay in kDateFormat;
    // other text would give an invalid date here.
    return QDate::fromString(ui->btndateEdit->text(), QLatin1String(kDateFormat));
}

int PlayBackTimelineForm::GetShowLevel() const
{
    return ui->tableView->GetHeader()->GetShowLevel();
}

void PlayBackTimelineForm::ResetData()
{
    m_bSync = false;
    m_oSyncClock = SyncClock();
    m_lChnId = -1;
    m_nDownloadBegin = -1;
    m_nLockBegin = -1;
    m_nLockEnd = -1;
    ShowPlayPos(-1);
    const QDate oToday = QDate::currentDate();
    ui->btndateEdit->setText(oToday.toString(QLatin1String(kDateFormat)));
    ui->tableView->GetHeader()->SetCenterTime(NoonOf(oToday));
    m_mapRecord.clear();
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::ClearData()
{
    m_mapRecord.clear();
    m_lstTags.clear();
    m_lstLocks.clear();
    SetPlaySrc(RECORD_SRC_NONE);
    m_pModel->Refresh();
    ui->tableView->GetHeader()->viewport()->update();
}

void PlayBackTimelineForm::SetRecordResult(CHN_ID lChnId, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pMap,
                                           int nRecType, N_TIME_T nDownloadBegin)
{
    m_lChnId = lChnId;
    m_nDownloadBegin = nDownloadBegin;
    // In synchronised playback the marker belongs to the sync clock, so new records must not
    // remove it.
    if (!m_bSync)
        ShowPlayPos(-1);
    if (pMap)
        m_mapRecord = *pMap;
    else
        m_mapRecord.clear();
    m_pModel->Refresh();
    ui->tableView->SetRecordType(nRecType);
    UpdateChannelName();
    // dateChanged leads through OnEditDateChanged to SetDate, which writes the new day on the
    // button before date_changed goes out. A listener that answers with another result for that
    // day then finds equal text here, and the exchange ends instead of looping.
    if (oDate.toString(QLatin1String(kDateFormat)) != ui->btndateEdit->text())
        emit dateChanged(oDate);
}

void PlayBackTimelineForm::SetTagList(CHN_ID lChnId, QDate, RECORDTAG_LIST& lstTags)
{
    m_lChnId = lChnId;
    if (!m_bSync)
        ShowPlayPos(-1);
    m_lstTags = lstTags;
    m_pModel->Refresh();
}

void PlayBackTimelineForm::SetLockList(CHN_ID lChnId, QDate, RECORDLOCK_LIST& lstLocks)
{
    m_lChnId = lChnId;
    m_lstLocks = lstLocks;
    m_pModel->Refresh();
    ui->tableView->GetHeader()->viewport()->update();
}

void PlayBackTimelineForm::SetPlaySrc(RECORD_SRC_E enSrc)
{
    // While m_bSync is set the argument is ignored, so m_enSyncSrc has to be written first, as
    // OnPlayRecord does.
    m_enPlaySrc = m_bSync ? m_enSyncSrc : enSrc;
    ui->tableView->SetPlaySrc(&m_enPlaySrc);
    UpdateRowLabels(m_enPlaySrc);
}

void PlayBackTimelineForm::SetPlayPos(N_TIME_T lTime)
{
    if (!m_bSync)
        ShowPlayPos(lTime);
}

void PlayBackTimelineForm::ShowPlayPos(N_TIME_T nPos)
{
    // Every tick repaints: the page writes the download start and the lock
    // range directly, and the tick shows them.
    m_nPlayPos = nPos;
    ui->tableView->GetHeader()->SetPlayTime(nPos);
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::GetPlayTime(N_TIME_T& lTime)
{
    ui->tableView->GetHeader()->GetPlayTime(lTime);
}

// A slider that already stands at 1 emits no valueChanged, so the level is then set directly; 10
// is what the slider's slot would get from 11 - 1.
void PlayBackTimelineForm::SetDate(QDate oDate)
{
    // Level 24 h first, so that a zoom about the pointer cannot move the new centre.
    if (ui->verticalSlider->value() != 1)
        ui->verticalSlider->setValue(1);
    else
        ui->tableView->GetHeader()->SetShowLevel(10);
    ui->tableView->GetHeader()->SetCenterTime(NoonOf(oDate));
    ui->btndateEdit->setText(oDate.toString(QLatin1String(kDateFormat)));
}

void PlayBackTimelineForm::SetRecordType(int nType)
{
    const bool bSmart = nType == 300;
    ui->frame_btnleft->setVisible(!bSmart);
    ui->btndateEdit->setVisible(!bSmart);
    ui->btnSmart->setVisible(bSmart);
    ui->label_Smart->setVisible(bSmart);
    SetFreeScroll(!bSmart);
    if (bSmart)
        ui->label_backup->hide();
}

void PlayBackTimelineForm::SetFreeScroll(bool bFree)
{
    ui->tableView->GetHeader()->SetFreeScroll(bFree);
}

void PlayBackTimelineForm::SetRowsVisible(bool bCenter, bool bDevice, bool bBackup)
{
    const bool arrVisible[3] = {bCenter, bDevice, bBackup};
    QLabel* const arrLabel[3] = {ui->label_center, ui->label_device, ui->label_backup};
    int nShown = 0;
    for (int i = 0; i < 3; ++i)
    {
        arrLabel[i]->setVisible(arrVisible[i]);
        ui->tableView->setRowHidden(i, !arrVisible[i]);
        nShown += arrVisible[i] ? 1 : 0;
    }
    // Indexed by the number of shown rows; each adds 26, the delegate's kRowHeight, to a fixed 22,
    // so two rows give 22 + 52 = 74. The table has to change with kRowHeight. With no row shown
    // the height stays as it was.
    static const int s_arrHeight[4] = {0, 48, 74, 100};
    if (nShown > 0)
        ui->tableView->setFixedHeight(s_arrHeight[nShown]);
}

void PlayBackTimelineForm::SetPanelVisible(bool bVisible)
{
    ui->oPanel->setVisible(bVisible);
}

void PlayBackTimelineForm::SetTitleVisible(bool bVisible)
{
    ui->oTitle->setVisible(bVisible);
}

void PlayBackTimelineForm::SetSearchVisible(bool bVisible)
{
    ui->btnSearch->setVisible(bVisible);
}

void PlayBackTimelineForm::SetSync(bool bSync)
{
    m_bSync = bSync;
}

void PlayBackTimelineForm::SetSyncPaused(bool bPaused)
{
    // A time of 0 or less means not set. The visible start, turned from seconds into milliseconds,
    // is filled in before the clock runs, so playback does not begin at 1970; a clock that has a
    // time goes on from where it stopped.
    if (!bPaused && m_oSyncClock.TimeMs() <= 0)
        m_oSyncClock.SetTimeMs(GetVisibleStart() * 1000);
    m_oSyncClock.SetRunning(!bPaused);
}

void PlayBackTimelineForm::SetSyncTime(N_TIME_T lTime)
{
    m_oSyncClock.SetTimeMs(lTime * 1000);
}

void PlayBackTimelineForm::SetPlaySpeed(int nSpeed)
{
    m_oSyncClock.SetSpeed(nSpeed);
}

N_TIME_T PlayBackTimelineForm::GetVisibleStart()
{
    return ui->tableView->GetHeader()->GetVisibleStart();
}

void PlayBackTimelineForm::UpdateChannelName()
{
    QString strName;
    CChannelBean oChn;
    // With no channel, or when the lookup fails, the empty name is still emitted and clears the
    // title.
    if (m_lChnId > 0 && CServiceManager::GetInstance()->GetChnInfo(m_lChnId, oChn) == 0)
        strName = QString::fromStdString(oChn.strName);
    emit sig_strChnName(strName);
}

void PlayBackTimelineForm::UpdateRowLabels(RECORD_SRC_E enSrc)
{
    const QString strOn = QStringLiteral("QLabel{color:#FFFFFF;}");
    const QString strOff = QStringLiteral("QLabel{color:#999999;}");
    ui->label_center->setStyleSheet(enSrc == RECORD_SRC_CENTER ? strOn : strOff);
    ui->label_device->setStyleSheet(enSrc == RECORD_SRC_DEVICE ? strOn : strOff);
    ui->label_backup->setStyleSheet(enSrc == RECORD_SRC_BACKUP ? strOn : strOff);
}

void PlayBackTimelineForm::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    if (!m_bSync)
    {
        emit playRecord(lTime, enSrc);
        return;
    }
    // The order matters: SetPlaySrc reads m_enSyncSrc rather than its argument, and the clock has
    // to stand at the clicked time and run before playSyncRecord, so that a listener calling
    // GetSyncPoint starts from that time.
    m_enPlaySrc = enSrc;
    m_enSyncSrc = enSrc;
    m_oSyncClock.SetTimeMs(lTime * 1000);
    m_oSyncClock.SetRunning(true);
    SetPlaySrc(enSrc);
    emit playSyncRecord(lTime, enSrc);
}

void PlayBackTimelineForm::OnSyncTimeOut()
{
    if (!m_bSync)
    {
        emit get_play_time();
        return;
    }
    // The time comes from the clock, not from counting ticks: a late or
    // extra tick moves nothing, and every tick keeps the panes in step.
    const N_TIME_T lTime = m_oSyncClock.TimeMs() / 1000;
    if (m_oSyncClock.IsRunning())
        emit sync_play_time(m_enSyncSrc, lTime, N_TIME_T(SyncClock::kFrameIntervalMs));
    // Also reached while the clock is stopped, when the marker stays on the same second.
    // Milliseconds are cut off: 5999 gives 5.
    ShowPlayPos(lTime);
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() - 1);
}

void PlayBackTimelineForm::OnTimelineWheel(bool bUp)
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() + (bUp ? 1 : -1));
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int nValue)
{
    ui->tableView->GetHeader()->SetShowLevel(11 - nValue);
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    // Tests the pointer directly, since GetCalendar would build the calendar just to find it
    // hidden.
    if (m_pCalendar && m_pCalendar->isVisible())
    {
        m_pCalendar->hide();
        return;
    }
    const QDate oDate = QDate::fromString(ui->btndateEdit->text(), QLatin1String(kDateFormat));
    GetCalendar()->SetDateTime(QDateTime(oDate, QTime(0, 0)));
    const QPoint oPos = ui->btndateEdit->mapToGlobal(QPoint(0, 0));
    // Placed above the button: with the button at y = 600 and a calendar height of 240, the top is
    // at 360.
    m_pCalendar->move(oPos.x() - 20, oPos.y() - m_pCalendar->height());
    m_pCalendar->show();
    m_pCalendar->raise();
    emit pop_calendar_daliyrec(oDate);
}

bool PlayBackTimelineForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pCalendar && pEvent->type() == QEvent::WindowDeactivate)
    {
        m_pCalendar->hide();
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void PlayBackTimelineForm::OnEditDateChanged(QDate oDate)
{
    SetDate(oDate);
    if (m_pCalendar)
        m_pCalendar->hide();
    emit date_changed(oDate);
}

void PlayBackTimelineForm::OnCalendarPageChanged(int nYear, int nMonth)
{
    // Only the year and month come from the calendar page; the day is fixed at 1 to make a valid
    // date.
    emit pop_calendar_daliyrec(QDate(nYear, nMonth, 1));
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate oDate)
{
    // The scroll has already moved the window, so SetDate is not called; it would jump to noon at
    // the 24-hour level.
    ui->btndateEdit->setText(oDate.toString(QLatin1String(kDateFormat)));
    emit date_changed(oDate);
}

void PlayBackTimelineForm::OnSetChnName(QString strName)
{
    ui->label_pbtime_top->setText(strName);
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* pInfo)
{
    // A begin without an end is a range still being chosen; a lock to show, or null to clear, must
    // not overwrite it.
    if (m_nLockBegin > 0 && m_nLockEnd <= 0)
        return;
    m_nLockBegin = pInfo ? pInfo->nStartTime : -1;
    m_nLockEnd = pInfo ? pInfo->nEndTime : -1;
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& oInfo)
{
    for (auto it = m_lstLocks.begin(); it != m_lstLocks.end(); ++it)
    {
        if (it->strLockId == oInfo.strLockId)
        {
            // erase invalidates the iterator, so the loop must end here. oInfo is not read after
            // this point and may therefore be an element of the list itself.
            m_lstLocks.erase(it);
            break;
        }
    }
    ui->tableView->GetHeader()->viewport()->update();
    OnShowLock(nullptr);
}

void PlayBackTimelineForm::OnPlayRecordViewChange(QPoint oPos)
{
    emit sig_bar_zoom_preview(oPos);
}

void PlayBackTimelineForm::OnPlayRecordViewHide()
{
    emit sig_bar_zoom_preview_hide();
}

void PlayBackTimelineForm::OnPlayRecordViewZoom(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    // Only a preview: unlike OnPlayRecord it touches neither the sync clock nor the play source,
    // in either mode.
    emit play_record_zoom_preview(lTime, enSrc);
}
