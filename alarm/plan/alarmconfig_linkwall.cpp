/*
 * Edits the video wall action: a task tree on the left and one play time on the right that holds
 * for every selected task. SetLinkActions passes the task ids to the panel, and GetLinkActions
 * pairs each selected id with the time in the box.
 */
#include "alarmconfig_linkwall.h"

#include "alarmtask_panel.h"

#include "widgets/inputs/customedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkWall"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    auto* pLeft = new QWidget(this);
    pLeft->setObjectName(QStringLiteral("verticalWidget"));
    pLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QLabel(tr("Alarm to Video Wall Task"), pLeft);
    pTitle->setObjectName(QStringLiteral("label_2"));
    pLeftLayout->addWidget(pTitle);
    m_pTaskPanel = new AlarmTaskPanel(pLeft);
    m_pTaskPanel->setObjectName(QStringLiteral("oTaskPanel"));
    m_pTaskPanel->setMinimumWidth(230);
    pLeftLayout->addWidget(m_pTaskPanel, 1);
    pLayout->addWidget(pLeft);
    auto* pRight = new QVBoxLayout;
    auto* pTimeRow = new QHBoxLayout;
    auto* pLabel = new QLabel(tr("Play Time(s)"), this);
    pLabel->setObjectName(QStringLiteral("label"));
    pTimeRow->addWidget(pLabel);
    m_pTime = new CustomEdit(this);
    m_pTime->setObjectName(QStringLiteral("oTime"));
    m_pTime->setFixedWidth(120);
    m_pTime->SetNumRange(3600, 5, nullptr);
    m_pTime->setText(QStringLiteral("60"));
    pTimeRow->addWidget(m_pTime);
    pTimeRow->addStretch(1);
    pRight->addLayout(pTimeRow);
    pRight->addStretch(1);
    pLayout->addLayout(pRight, 1);
    // Signal to signal, with the count passed by reference, so what a directly connected listener
    // writes gets back to the panel's own variable.
    connect(m_pTaskPanel, &AlarmTaskPanel::link_wall_changed, this, &AlarmConfigLinkWall::link_wall_changed);
}

void AlarmConfigLinkWall::SetLinkActions(const std::list<CLinkWallBean>& lstAction)
{
    QList<qint64> lstId;
    // The beans share one time box, so the last one decides: times of 30 and then 60 show 60. An
    // empty list leaves the box as it was.
    for (const CLinkWallBean& a : lstAction) {
        lstId << a.m_nTaskId;
        m_pTime->setText(QString::number(a.m_nPlayTime));
    }
    // The selection is handed over before the tree is refreshed, and an empty list is passed on
    // too, replacing the former one.
    m_pTaskPanel->SetSelTasks(lstId);
    m_pTaskPanel->RefreshTree();
}

void AlarmConfigLinkWall::GetLinkActions(std::list<CLinkWallBean>& lstAction)
{
    lstAction.clear();
    for (qint64 lId : m_pTaskPanel->GetSelTasks()) {
        CLinkWallBean a;
        a.m_nTaskId = lId;
        a.m_nPlayTime = m_pTime->text().toInt();
        lstAction.push_back(a);
    }
}
