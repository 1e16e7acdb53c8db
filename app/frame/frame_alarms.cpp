// The main window's alarm side: the alarm pop-up view, the alarm sound and
// the status bar's alarm buttons.

#include "frame.h"

#include "framestatue.h"
#include "app/login/login_dlg.h"

#include "alarm/alarm_linksound.h"
#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_form.h"
#include "emap/mapform.h"
#include "svc/commonutil.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace {

const char kAlarmViewPlaces[] = "AlarmViewPlaces";

QString placesFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// One key per screen: its name and its place among the screens.
QString screenKey(const QScreen* pScreen)
{
    const QRect rc = pScreen->geometry();
    return QStringLiteral("%1_%2_%3_%4x%5")
        .arg(pScreen->name())
        .arg(rc.x())
        .arg(rc.y())
        .arg(rc.width())
        .arg(rc.height())
        .replace(QLatin1Char('/'), QLatin1Char('_'));
}

} // namespace

void Frame::InitAlarmParts()
{
    FrameStatue::SetTypeTextReader(
        [](int nType, qint64 lSubType) { return AlarmRecordForm::GetAlarmTypeText(false, nType, lSubType); });
    m_pAlarmView = new AlarmViewWidget(5, this);
    m_pAlarmView->hide();
    m_bAlarmViewFirstShow = true;
    connect(m_pStatus->AlarmPageButton(), &QPushButton::clicked, this, &Frame::OnShowAlarmPage);
    connect(m_pStatus->AlarmButton(), &QPushButton::clicked, this, &Frame::slotResetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot, Qt::QueuedConnection);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::slotResetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    connect(m_pAlarmView, &AlarmViewWidget::sigHidden, this, &Frame::KeepAlarmViewPlace);
    // Folded, the view docks at the right end of the status bar, over the
    // session's labels, where no page control lies.
    m_pAlarmView->SetFoldDock([this](const QSize& sz) {
        QWidget* pBar = m_pStatus->isVisible() ? static_cast<QWidget*>(m_pStatus) : this;
        const QRect rc(pBar->mapToGlobal(QPoint(0, 0)), pBar->size());
        return QPoint(rc.right() + 1 - sz.width(), rc.bottom() + 1 - sz.height());
    });
    m_pAlarmSound = new AlarmLinkSound(this);
}

void Frame::SetAlarmsActive(bool bActive)
{
    m_pAlarmView->SetActive(bActive);
    m_pAlarmSound->SetActive(bActive);
}

QPoint Frame::AlarmViewPlace() const
{
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rcAvail = pScreen->availableGeometry();
    const QSize sz = m_pAlarmView->size();
    // The places that keep the view whole on the screen.
    const int nLeft = rcAvail.left(), nRight = qMax(nLeft, rcAvail.right() + 1 - sz.width());
    const int nTop = rcAvail.top(), nBottom = qMax(nTop, rcAvail.bottom() + 1 - sz.height());
    QSettings settings(placesFile(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kAlarmViewPlaces));
    const QVariant vKept = settings.value(screenKey(pScreen));
    settings.endGroup();
    if (vKept.canConvert<QPoint>() && vKept.isValid()) {
        // Kept whole on the screen (its size may have changed).
        const QPoint pt = vKept.toPoint();
        return QPoint(qBound(nLeft, pt.x(), nRight), qBound(nTop, pt.y(), nBottom));
    }
    // The corner of the screen farthest from the field in use (or the
    // pointer): the window never covers what the operator is working on.
    QRect rcWork(QCursor::pos() - QPoint(32, 32), QSize(64, 64));
    if (QWidget* pFocus = QApplication::focusWidget()) {
        if (pFocus->window() == this || pFocus->window()->parentWidget() == this)
            rcWork = QRect(pFocus->mapToGlobal(QPoint(0, 0)), pFocus->size());
    }
    const QPoint lstCorners[] = {{nRight, nBottom}, {nLeft, nBottom}, {nRight, nTop}, {nLeft, nTop}};
    QPoint ptBest = lstCorners[0];
    qint64 lBest = -1;
    for (const QPoint& pt : lstCorners) {
        const QRect rcCover = QRect(pt, sz).intersected(rcWork);
        const qint64 lCover = rcCover.isEmpty() ? 0 : qint64(rcCover.width()) * rcCover.height();
        if (lBest < 0 || lCover < lBest) {
            lBest = lCover;
            ptBest = pt;
        }
    }
    return ptBest;
}

void Frame::KeepAlarmViewPlace()
{
    if (m_bAlarmViewFirstShow)
        return;
    const QRect rc = m_pAlarmView->WholeGeometry();
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!rc.isValid() || !pScreen->geometry().intersects(rc))
        return;
    QSettings settings(placesFile(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kAlarmViewPlaces));
    settings.setValue(screenKey(pScreen), rc.topLeft());
    settings.endGroup();
}

void Frame::ShowAlarmView()
{
    // Placed before it maps, so that it never shows where it does not stay.
    if (m_pAlarmView->isHidden())
        m_pAlarmView->move(AlarmViewPlace());
    m_bAlarmViewFirstShow = false;
    m_pAlarmView->show();
}

void Frame::showAlarmViewSlot()
{
    if (!m_bAlarmPopup || !isVisible() || (m_pLoginDlg && m_pLoginDlg->isVisible()))
        return;
    // An open view shows new alarms in place.
    if (m_pAlarmView->isVisible())
        return;
    // A modal dialog opened meanwhile stays in front: the view waits for it.
    if (QApplication::activeModalWidget()) {
        m_pAlarmView->RequestPopUp();
        return;
    }
    // Shown over the pages, never activated: the focus stays where the
    // operator works.
    if (!m_pAlarmView->m_bFullScreen && (m_pAlarmView->windowState() & Qt::WindowMinimized))
        m_pAlarmView->setWindowState(m_pAlarmView->windowState() & ~Qt::WindowMinimized);
    ShowAlarmView();
    m_pAlarmView->raise();
}

void Frame::OnShowAlarmPage()
{
    if (m_pAlarmView->isHidden())
        ShowAlarmView();
    else
        m_pAlarmView->hide();
}

void Frame::slotShowView(bool bEnable)
{
    m_bAlarmPopup = bEnable;
    m_pAlarmView->m_bShowView = bEnable;
    m_pAlarmView->hide();
}

void Frame::OnLocateChnOnMap(qint64 lChnId)
{
    auto* pMap = qobject_cast<MapForm*>(GetPage(TAB_PAGE_EMAP));
    if (pMap && pMap->LocateChannel(lChnId)) {
        GotoPage(TAB_PAGE_EMAP);
        // The map comes forward: the view folds to its title bar, its video
        // playing on.
        m_pAlarmView->Fold();
    }
}
