// The main window's alarm side: the alarm pop-up view, the alarm sound and
// the status bar's alarm buttons.

#include "frame.h"

#include "framestatue.h"
#include "login_dlg.h"

#include "alarm/alarm_linksound.h"
#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_form.h"
#include "emap/mapform.h"

#include <QPushButton>

// Has to run before the other methods here, which use m_pAlarmView without a null check, and after
// m_pStatus exists.
void Frame::InitAlarmParts()
{
    FrameStatue::SetTypeTextReader(
        [](int nType, qint64 lSubType) { return AlarmRecordForm::GetAlarmTypeText(false, nType, lSubType); });
    m_pAlarmView = new AlarmViewWidget(5, this);
    m_pAlarmView->hide();
    m_bAlarmViewFirstShow = true;
    connect(m_pStatus->AlarmPageButton(), &QPushButton::clicked, this, &Frame::OnShowAlarmPage);
    connect(m_pStatus->AlarmButton(), &QPushButton::clicked, this, &Frame::slotResetAlarmRecordTab);
    // Queued, so the slot runs from the event loop after the emitting code has returned, and its
    // conditions are judged at that later moment.
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot, Qt::QueuedConnection);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::slotResetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    m_pAlarmSound = new AlarmLinkSound(this);
}

void Frame::ShowAlarmView()
{
    m_pAlarmView->show();
    // Centred over the frame on the first showing only; later the view keeps the place it was
    // moved to. A frame at x 100, 1600 wide, puts a view 600 wide at 100 + 500 = 600.
    if (m_bAlarmViewFirstShow) {
        m_bAlarmViewFirstShow = false;
        m_pAlarmView->move(pos().x() + (width() - m_pAlarmView->width()) / 2,
                           pos().y() + (height() - m_pAlarmView->height()) / 2);
    }
}

void Frame::showAlarmViewSlot()
{
    // A request that meets one of these conditions is dropped, not kept for later.
    if (!m_bAlarmPopup || !isVisible() || (m_pLoginDlg && m_pLoginDlg->isVisible()))
        return;
    // Shown over the pages, restored when minimised, never activated: the
    // focus stays where the operator works.
    if (!m_pAlarmView->m_bFullScreen && (m_pAlarmView->windowState() & Qt::WindowMinimized))
        m_pAlarmView->setWindowState(m_pAlarmView->windowState() & ~Qt::WindowMinimized);
    ShowAlarmView();
    m_pAlarmView->raise();
}

void Frame::OnShowAlarmPage()
{
    // Works even while pop-ups are switched off. A minimised view does not count as hidden, so the
    // click hides it.
    if (m_pAlarmView->isHidden())
        ShowAlarmView();
    else
        m_pAlarmView->hide();
}

void Frame::slotShowView(bool bEnable)
{
    m_bAlarmPopup = bEnable;
    m_pAlarmView->m_bShowView = bEnable;
    // Hidden on enabling too; the next alarm or a click on the status button brings it back.
    m_pAlarmView->hide();
}

void Frame::OnLocateChnOnMap(qint64 lChnId)
{
    auto* pMap = qobject_cast<MapForm*>(GetPage(TAB_PAGE_EMAP));
    // The page changes only when the map has found the channel; otherwise the operator stays on
    // the current page.
    if (pMap && pMap->LocateChannel(lChnId))
        GotoPage(TAB_PAGE_EMAP);
}
