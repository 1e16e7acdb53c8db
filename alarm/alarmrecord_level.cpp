/*
 * Keeps the "Select All" box and the five level boxes in step and turns their state into a level
 * string. A click on any of them ends in OnSelectLevel, which works out "Select All" from the five
 * boxes and emits sig_checkchange, so the listener needs just that one signal.
 */
#include "alarmrecord_level.h"

#include "alarm_levelcheck.h"

#include "widgets/buttons/customcheck.h"

#include <QHBoxLayout>

AlarmRecordLevel::AlarmRecordLevel(QWidget* parent) : QWidget(parent)
{
    resize(223, 82);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("horizontalLayout"));
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pLevelLayout = new QHBoxLayout;
    m_pLevelLayout->setObjectName(QStringLiteral("oAlarmLevelLayout"));
    pOuter->addLayout(m_pLevelLayout);
    m_pCheckAll = new CustomCheck(this);
    m_pCheckAll->setText(tr("Select All"));
    connect(m_pCheckAll, QOverload<>::of(&CustomCheck::clicked), this, &AlarmRecordLevel::OnSelectLevelAll);
    m_pLevelLayout->addWidget(m_pCheckAll);
    for (int nLevel = 0; nLevel < 5; ++nLevel) {
        auto* pCheck = new AlarmLevelCheck(nLevel, this);
        connect(pCheck, &AlarmLevelCheck::clicked, this, &AlarmRecordLevel::OnSelectLevel);
        m_pLevelLayout->addWidget(pCheck);
        m_lstLevelChecks << pCheck;
    }
    // Runs last because it walks m_lstLevelChecks, which must be filled by then.
    Reset();
}

bool AlarmRecordLevel::IsSelectAll() const
{
    return m_pCheckAll->isChecked();
}

void AlarmRecordLevel::GetSelectedLevels(QString& strOut) const
{
    if (IsSelectAll()) {
        strOut.clear();
        return;
    }
    for (AlarmLevelCheck* pCheck : m_lstLevelChecks) {
        if (pCheck->isChecked())
            strOut += QString::number(pCheck->GetLevel()) + QLatin1Char(',');
    }
    // Each level was added with a comma behind it: levels 0 and 2 give "0,2,", and dropping the
    // last character leaves "0,2".
    strOut.chop(1);
}

void AlarmRecordLevel::Reset()
{
    m_pCheckAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordLevel::OnSelectLevelAll()
{
    for (AlarmLevelCheck* pCheck : m_lstLevelChecks)
        pCheck->setChecked(m_pCheckAll->isChecked());
    // The five boxes are set first, so that the recomputation agrees with the click and one signal
    // covers the whole group.
    OnSelectLevel();
}

void AlarmRecordLevel::OnSelectLevel()
{
    bool bAll = true;
    for (AlarmLevelCheck* pCheck : m_lstLevelChecks)
        bAll = bAll && pCheck->isChecked();
    // Unchecking one level also unchecks "Select All", and checking the fifth one checks it again.
    m_pCheckAll->setChecked(bAll);
    emit sig_checkchange();
}
