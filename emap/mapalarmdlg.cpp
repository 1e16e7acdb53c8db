/*
 * Polls the service for the alarms of one map element and shows them as plain text. SetPointId
 * chooses the element and starts the timer, whose ticks call setAlarmTxt to rebuild the whole
 * text. The show, hide and close events start and stop that same timer, so a hidden window asks
 * the service for nothing unless SetPointId is called on it.
 */
#include "mapalarmdlg.h"

#include "emap/map_hooks.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/servicemanager.h"

#include <QGridLayout>
#include <QTextEdit>
#include <QTimer>

MapAlarmDlg::MapAlarmDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MapAlarmDlg"));
    resize(315, 212);
    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(4, 4, 4, 4);
    alarmTxt = new QTextEdit(this);
    alarmTxt->setObjectName(QStringLiteral("alarmTxt"));
    gridLayout->addWidget(alarmTxt, 0, 0);
    alarmTxt->setReadOnly(true);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
    alarmTxt->document()->setMaximumBlockCount(kLines);
}

MapAlarmDlg::~MapAlarmDlg() = default;

void MapAlarmDlg::SetPointId(COMMON_ID lId)
{
    // The old element's lines go at once; the new ones come with the first tick, 500 ms later.
    // Starting a running timer begins its interval anew.
    alarmTxt->clear();
    m_lPointId = lId;
    m_pTimer->start(kRefreshMs);
}

void MapAlarmDlg::StartRefresh()
{
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshMs);
}

bool MapAlarmDlg::IsRefreshing() const
{
    return m_pTimer->isActive();
}

void MapAlarmDlg::setAlarmTxt()
{
    std::list<qint64> lstIds;
    CServiceManager::GetInstance()->EmapGetRelatedAlarm(m_lPointId, lstIds);
    QStringList lstLines;
    for (qint64 lAlarmId : lstIds) {
        // Counts the lines made, not the ids tried, so an alarm that can't be read takes no place
        // from a later one.
        if (lstLines.size() >= kLines)
            break;
        CAlarmBean oAlarm;
        if (CServiceManager::GetInstance()->AlarmGetElement(lAlarmId, oAlarm) != 0)
            continue;
        lstLines << QStringLiteral("%1  %2")
                        .arg(QString::fromStdString(oAlarm.strAlarmTime),
                             MapHooks::AlarmTypeTextOf(oAlarm.nAlarmType, oAlarm.nSubType));
    }
    while (lstLines.size() < kLines)
        lstLines << QString();
    // Exactly these ten lines, alarm lines first.
    alarmTxt->setPlainText(lstLines.join(QLatin1Char('\n')));
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    QDialog::closeEvent(event);
}

void MapAlarmDlg::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    QDialog::hideEvent(event);
}

void MapAlarmDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // -1 is the id before the first SetPointId; there is nothing to ask for yet.
    if (m_lPointId != -1)
        StartRefresh();
}
