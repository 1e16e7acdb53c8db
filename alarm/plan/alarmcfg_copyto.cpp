/*
 * Asks which alarm sources and which of four kinds of content a copy should cover. The dialog only
 * collects the choice and copies nothing itself. OK is accepted once at least one source and one
 * content are checked; the caller can then read the choice through the getters, which query the
 * widgets directly, so the dialog must still exist at that time.
 */
#include "alarmcfg_copyto.h"

#include "alarmconfig_srclist.h"
#include "plan_notice.h"

#include "widgets/buttons/customcheck.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AlarmCfgCopyTo::AlarmCfgCopyTo(const QList<CAlarmSrcBean>& lstSrc, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmCfgCopyTo"));
    resize(751, 578);
    setWindowTitle(tr("Copy To"));
    SetTitle(tr("Copy To"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 41, 11, 11);
    auto* pBody = new QHBoxLayout;
    pBody->setSpacing(6);
    auto* pLeft = new QVBoxLayout;
    pLeft->setSpacing(10);
    pLeft->setContentsMargins(0, 5, 0, 0);
    auto* pLabel = new QLabel(tr("Select Contents to Copy"), this);
    pLabel->setObjectName(QStringLiteral("label"));
    pLabel->setMaximumHeight(20);
    pLeft->addWidget(pLabel);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pChecks = new QVBoxLayout(pFrame);
    pChecks->setSpacing(20);
    pChecks->setContentsMargins(11, 12, 11, 11);
    // Creates a check box and adds it to the column at once, so the order of the calls below is
    // the order on screen.
    const auto box = [pFrame, pChecks](const QString& text, const char* name) {
        auto* p = new CustomCheck(pFrame);
        p->setObjectName(QLatin1String(name));
        p->setText(text);
        pChecks->addWidget(p);
        return p;
    };
    m_pLive = box(tr("Live View"), "checkLive");
    m_pPreset = box(tr("Goto Preset"), "checkGoPre");
    m_pSwitch = box(tr("Alarm Output"), "checkOutput");
    m_pWall = box(tr("Alarm to Video Wall"), "checkWall");
    // Takes the spare height, keeping the four boxes together at the top.
    pChecks->addStretch(1);
    pLeft->addWidget(pFrame, 1);
    pBody->addLayout(pLeft);
    pBody->addSpacing(5);
    m_pList = new AlarmConfigSrcList(this);
    m_pList->setObjectName(QStringLiteral("oAlarmScrList"));
    // The stretch gives the extra width to the source list rather than to the column of boxes.
    pBody->addWidget(m_pList, 1);
    pLayout->addLayout(pBody, 1);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    pRow->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), this);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    pLayout->addLayout(pRow);

    pFrame->setObjectName(QStringLiteral("PanelFrame5"));
    pOk->setObjectName(QStringLiteral("btnPublic"));
    m_pList->SetAlarmSrcList(lstSrc);
    m_pList->SetListMode(true, true);
    connect(pOk, &QPushButton::clicked, this, &AlarmCfgCopyTo::slotBtnOk);
    connect(pCancel, &QPushButton::clicked, this, &AlarmCfgCopyTo::slotBtnCancel);
}

void AlarmCfgCopyTo::GetSelectedSrcs(QList<CAlarmSrcItem>& lstSel) const
{
    m_pList->GetCheckedItems(lstSel);
}

bool AlarmCfgCopyTo::IsLiveChecked() const
{
    return m_pLive->isChecked();
}

bool AlarmCfgCopyTo::IsPresetChecked() const
{
    return m_pPreset->isChecked();
}

// Switch here means the box labelled "Alarm Output".
bool AlarmCfgCopyTo::IsSwitchChecked() const
{
    return m_pSwitch->isChecked();
}

bool AlarmCfgCopyTo::IsWallChecked() const
{
    return m_pWall->isChecked();
}

// With three sources checked but no content, or the other way round, the warning appears and the
// dialog stays open with its checks unchanged.
void AlarmCfgCopyTo::slotBtnOk()
{
    // A fresh list, so the emptiness test depends only on what is checked now.
    QList<CAlarmSrcItem> lstSel;
    GetSelectedSrcs(lstSel);
    if (!lstSel.isEmpty() && (IsLiveChecked() || IsPresetChecked() || IsSwitchChecked() || IsWallChecked())) {
        accept();
        return;
    }
    PlanNotice::Warn(tr("Please select alarm source(s) and contents to copy."));
}

void AlarmCfgCopyTo::slotBtnCancel()
{
    reject();
}
