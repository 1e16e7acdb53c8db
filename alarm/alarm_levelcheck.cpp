/*
 * Joins a check box and a small colour square into one widget for a level, with text and colour
 * taken from AlarmRecordForm; the checked state lives in the box alone, and its click is passed on
 * as this widget's signal.
 */
#include "alarm_levelcheck.h"

#include "alarmrecord_form.h"

#include "widgets/buttons/customcheck.h"

#include <QFrame>
#include <QHBoxLayout>

AlarmLevelCheck::AlarmLevelCheck(int nLevel, QWidget* parent) : QWidget(parent), m_nLevel(nLevel)
{
    resize(85, 22);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(3);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCheck = new CustomCheck(this);
    m_pCheck->setObjectName(QStringLiteral("oCheck"));
    m_pCheck->setText(AlarmRecordForm::GetAlarmLevelText(nLevel));
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    const QColor c = AlarmRecordForm::GetAlarmLevelColor(nLevel);
    // Minimum and maximum are both 12 pixels, so the layout cannot stretch the square.
    m_pFrame->setStyleSheet(QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                                           "background-color: rgb(%1,%2,%3);border-radius:2px;}")
                                .arg(c.red())
                                .arg(c.green())
                                .arg(c.blue()));
    pLayout->addWidget(m_pCheck);
    pLayout->addWidget(m_pFrame);
    // Signal to signal: the receiver asks isChecked for the new state.
    connect(m_pCheck, QOverload<>::of(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
}

void AlarmLevelCheck::setChecked(bool bChecked)
{
    m_pCheck->setChecked(bChecked);
}

bool AlarmLevelCheck::isChecked() const
{
    return m_pCheck->isChecked();
}
