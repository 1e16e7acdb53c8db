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

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <algorithm>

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
    // Folded, the view docks in the pages' area, off the status bar, whose
    // texts stay readable, and off the page's controls.
    m_pAlarmView->SetFoldDock([this](const QSize& sz) { return AlarmFoldPlace(sz); });
    m_pAlarmSound = new AlarmLinkSound(this);
}

void Frame::SetAlarmsActive(bool bActive)
{
    m_pAlarmView->SetActive(bActive);
    m_pAlarmSound->SetActive(bActive);
}

QRect Frame::AlarmViewArea() const
{
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rcAvail = pScreen->availableGeometry();
    if (!isVisible() || isMinimized())
        return rcAvail;
    QRect rc(mapToGlobal(QPoint(0, 0)), size());
    const QWidget* pTabs = GetTabWidget();
    if (pTabs && pTabs->isVisible())
        rc.setTop(pTabs->mapToGlobal(QPoint(0, pTabs->height())).y());
    if (m_pStatus->isVisible())
        rc.setBottom(m_pStatus->mapToGlobal(QPoint(0, 0)).y() - 1);
    rc = rc.intersected(rcAvail);
    return rc.isEmpty() ? rcAvail : rc;
}

QPoint Frame::AlarmFoldPlace(const QSize& sz) const
{
    const QRect rcArea = AlarmViewArea();
    QList<QRect> lstControls;
    for (const QWidget* w : findChildren<QWidget*>()) {
        const bool bControl = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
                              || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
                              || qobject_cast<const QTabBar*>(w) || qobject_cast<const QHeaderView*>(w);
        if (bControl && w->isVisible() && w->window() == this)
            lstControls << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    // Along the area's lower edge from the right, then along its upper edge.
    const QPoint ptCorner(rcArea.right() + 1 - sz.width(), rcArea.bottom() + 1 - sz.height());
    for (int y : {ptCorner.y(), rcArea.top()}) {
        for (int x = ptCorner.x(); x >= rcArea.left(); x -= 8) {
            const QRect rc(QPoint(x, y), sz);
            if (std::none_of(lstControls.begin(), lstControls.end(), [&rc](const QRect& r) { return r.intersects(rc); }))
                return rc.topLeft();
        }
    }
    return ptCorner;
}

QRect Frame::AlarmViewPlace() const
{
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize sz = m_pAlarmView->size();
    // The place of a view of size szView whole within rc, nearest pt.
    auto fnInside = [](const QRect& rc, const QSize& szView, const QPoint& pt) {
        return QPoint(qBound(rc.left(), pt.x(), qMax(rc.left(), rc.right() + 1 - szView.width())),
                      qBound(rc.top(), pt.y(), qMax(rc.top(), rc.bottom() + 1 - szView.height())));
    };
    QSettings settings(placesFile(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kAlarmViewPlaces));
    const QVariant vKept = settings.value(screenKey(pScreen));
    settings.endGroup();
    // Where the operator left it, kept whole on the screen (its size may
    // have changed).
    if (vKept.canConvert<QPoint>() && vKept.isValid())
        return QRect(fnInside(pScreen->availableGeometry(), sz, vKept.toPoint()), sz);
    // Within the pages' area, beside the field in use (or the pointer) in
    // the largest part the field leaves free, as large as that part allows:
    // the window never covers what the operator is working on.
    const QRect rcArea = AlarmViewArea();
    QRect rcWork(QCursor::pos() - QPoint(32, 32), QSize(64, 64));
    if (QWidget* pFocus = QApplication::focusWidget()) {
        if (pFocus->window() == this || pFocus->window()->parentWidget() == this)
            rcWork = QRect(pFocus->mapToGlobal(QPoint(0, 0)), pFocus->size());
    }
    const QRect lstParts[] = {
        rcArea,
        QRect(QPoint(rcArea.left(), rcWork.bottom() + 1), rcArea.bottomRight()),
        QRect(rcArea.topLeft(), QPoint(rcArea.right(), rcWork.top() - 1)),
        QRect(QPoint(rcWork.right() + 1, rcArea.top()), rcArea.bottomRight()),
        QRect(rcArea.topLeft(), QPoint(rcWork.left() - 1, rcArea.bottom())),
    };
    QRect rcBest;
    qint64 lBest = -1;
    for (const QRect& rcPart : lstParts) {
        const QRect rc = rcPart.intersected(rcArea);
        if (rc.isEmpty())
            continue;
        const QSize szFit = sz.boundedTo(rc.size());
        // The lower right corner of the part first, as the view folds there.
        QRect rcView(fnInside(rc, szFit, rc.bottomRight()), szFit);
        if (rcView.intersects(rcWork)) {
            for (const QPoint& pt : {rc.bottomLeft(), rc.topRight(), rc.topLeft()}) {
                rcView.moveTopLeft(fnInside(rc, szFit, pt));
                if (!rcView.intersects(rcWork))
                    break;
            }
        }
        if (rcView.intersects(rcWork))
            continue;
        const qint64 lSize = qint64(szFit.width()) * szFit.height();
        if (lSize > lBest) {
            lBest = lSize;
            rcBest = rcView;
        }
    }
    if (lBest < 0)
        rcBest = QRect(fnInside(rcArea, sz.boundedTo(rcArea.size()), rcArea.bottomRight()), sz.boundedTo(rcArea.size()));
    return rcBest;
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
    // Placed before it maps, so that it never shows where it does not stay;
    // no larger than the pages' area, so that it leaves the bars free.
    if (m_pAlarmView->isHidden()) {
        const QRect rcPlace = AlarmViewPlace();
        m_pAlarmView->setMinimumSize(m_pAlarmView->minimumSize().boundedTo(rcPlace.size()));
        m_pAlarmView->setGeometry(rcPlace);
    }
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
