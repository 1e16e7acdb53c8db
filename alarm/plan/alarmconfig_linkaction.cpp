/*
 * Holds one rule per alarm source and edits the rule of the selected source in four shared tabs.
 * While a source is shown, its latest actions are in the tabs and its entry in m_lstLinkRule may
 * be out of date, so StoreLinkRule has to run before the tabs are reused or the rules are handed
 * out. m_oCurAlarmSrc tells whose actions the tabs hold. The tabs ask through signals how many
 * actions the other rules have, and the copy uses the same counts for the limit per plan.
 */
#include "alarmconfig_linkaction.h"

#include "alarmcfg_copyto.h"
#include "alarmconfig_linklive.h"
#include "alarmconfig_linkwall.h"
#include "alarmconfig_linkpreset.h"
#include "alarmconfig_linkswitch.h"
#include "alarmconfig_srclist.h"
#include "alarmlink_tab.h"
#include "plan_notice.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A channel that can't be looked up counts as not video.
bool isVideoChannel(qint64 lChnId)
{
    CChannelBean oChn;
    return CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0 && oChn.nChnType == CHANNEL_TYPE_VIDEO;
}

// Video wall actions are missing from the text because CopyLinkActions doesn't limit them.
void planLimitNotice()
{
    PlanNotice::Warn(AlarmLinkTab::tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm "
                                      "output) are allowed in one alarm plan.")
                         .arg(int(AlarmLinkTab::kMaxPerPlan), 0, 10, QLatin1Char(' ')));
}

} // namespace

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkAction"));
    resize(950, 635);
    setMinimumWidth(950);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 50, 0, 50);
    m_pSrcList = new AlarmConfigSrcList(this);
    m_pSrcList->setObjectName(QStringLiteral("oSrcList"));
    pLayout->addWidget(m_pSrcList, 1);
    auto* pRight = new QFrame(this);
    pRight->setFrameShape(QFrame::NoFrame);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QPushButton(tr("Trigger Actions"), pRight);
    pRightLayout->addWidget(pTitle);
    auto* pTabFrame = new QFrame(pRight);
    pTabFrame->setObjectName(QStringLiteral("frame"));
    auto* pTabLayout = new QVBoxLayout(pTabFrame);
    pTabLayout->setContentsMargins(10, 0, 10, 10);
    m_pTabs = new QTabWidget(pTabFrame);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pLive = new AlarmConfigLinkLive(m_pTabs);
    m_pLive->setObjectName(QStringLiteral("oLinkLive"));
    m_pPreset = new AlarmConfigLinkPreset(m_pTabs);
    m_pPreset->setObjectName(QStringLiteral("oLinkPreset"));
    m_pSwitch = new AlarmConfigLinkSwitch(m_pTabs);
    m_pSwitch->setObjectName(QStringLiteral("oLinkSwitch"));
    m_pWall = new AlarmConfigLinkWall(m_pTabs);
    m_pWall->setObjectName(QStringLiteral("oLinkWall"));
    m_pTabs->addTab(m_pLive, tr("Live View"));
    m_pTabs->addTab(m_pPreset, tr("Goto Preset"));
    m_pTabs->addTab(m_pSwitch, tr("Alarm Output"));
    m_pTabs->addTab(m_pWall, tr("Alarm to Video Wall"));
    pTabLayout->addWidget(m_pTabs);
    pRightLayout->addWidget(pTabFrame, 1);
    auto* pBottom = new QFrame(pRight);
    pBottom->setObjectName(QStringLiteral("frame_3"));
    auto* pBottomLayout = new QHBoxLayout(pBottom);
    pBottomLayout->setContentsMargins(0, 0, 10, 10);
    pBottomLayout->addStretch(1);
    m_pBtnCopy = new QPushButton(tr("Copy To"), pBottom);
    m_pBtnCopy->setObjectName(QStringLiteral("btnCopy"));
    pBottomLayout->addWidget(m_pBtnCopy);
    pRightLayout->addWidget(pBottom);
    pLayout->addWidget(pRight, 1);

    pRight->setObjectName(QStringLiteral("TableViewframe"));
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    m_pBtnCopy->setObjectName(QStringLiteral("btnPublic"));
    m_pSrcList->SetListMode(false, false);
    m_pTabs->setCurrentIndex(0);
    connect(m_pSrcList, &AlarmConfigSrcList::click_alarm_src, this, &AlarmConfigLinkAction::OnSelAlarmSrc);
    // The tab's signal passes a count by reference and the slot fills it in, so the connection
    // must be direct, as the default one is within a thread; a queued call would answer too late.
    connect(m_pLive, &AlarmConfigLinkLive::link_live_changed, this, &AlarmConfigLinkAction::OnLinkLiveActionChanged);
    connect(m_pPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
            &AlarmConfigLinkAction::OnLinkPresetActionChanged);
    connect(m_pSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
            &AlarmConfigLinkAction::OnLinkSwitchActionChanged);
    connect(m_pBtnCopy, &QPushButton::clicked, this, &AlarmConfigLinkAction::slotCopyTo);
}

AlarmConfigLinkAction::~AlarmConfigLinkAction() = default;

// Null if no rule has this source, which callers must check. The pointer stays valid while other
// rules are added or removed, since the rules are in a std::list, but not once its own rule is
// removed.
CAlarmLinkRule* AlarmConfigLinkAction::RuleOf(const CAlarmSrcBean& oSrc)
{
    for (CAlarmLinkRule& oRule : m_lstLinkRule) {
        if (oRule.m_oAlarmSrc == oSrc)
            return &oRule;
    }
    return nullptr;
}

// Works on a copy: the caller's list sees the edits when GetLinkRules is called, not before.
void AlarmConfigLinkAction::SetLinkRules(std::list<CAlarmLinkRule>& lstRule)
{
    m_lstLinkRule = lstRule;
    QList<CAlarmSrcBean> lstSrc;
    for (const CAlarmLinkRule& oRule : m_lstLinkRule)
        lstSrc.append(oRule.m_oAlarmSrc);
    m_pSrcList->SetAlarmSrcList(lstSrc);
}

// Matches the rules to the sources chosen on the previous page, keeping the actions of sources
// that are still there. With rules for A and B and sources B and C, C gets an empty rule, A's rule
// is dropped with its actions and B's stays as it is.
void AlarmConfigLinkAction::SyncAlarmSrcs(QList<CAlarmSrcBean>& lstSrc)
{
    for (const CAlarmSrcBean& oSrc : lstSrc) {
        if (!RuleOf(oSrc)) {
            CAlarmLinkRule oRule;
            oRule.m_lRuleId = -1;
            oRule.m_oAlarmSrc = oSrc;
            m_lstLinkRule.push_back(oRule);
        }
    }
    m_lstLinkRule.remove_if([&](const CAlarmLinkRule& oRule) { return !lstSrc.contains(oRule.m_oAlarmSrc); });
    m_pSrcList->SetAlarmSrcList(lstSrc);
}

// The shown source's edits are still in the tabs, so they are stored first; without that, the last
// changes would be missing from the saved plan.
void AlarmConfigLinkAction::GetLinkRules(std::list<CAlarmLinkRule>& lstRule)
{
    if (CAlarmLinkRule* pRule = RuleOf(m_oCurAlarmSrc))
        StoreLinkRule(*pRule);
    lstRule = m_lstLinkRule;
}

void AlarmConfigLinkAction::ShowLinkRule(const CAlarmLinkRule& oRule)
{
    // The source's own picture can be linked only if the source is a video channel.
    m_pLive->SetLinkSrcEnable(isVideoChannel(oRule.m_oAlarmSrc.lSrcId));
    m_pLive->SetLinkActions(oRule.m_lstLinkLive, oRule.m_bLinkAlarmSrc);
    m_pPreset->SetLinkActions(oRule.m_lstLinkPreset);
    m_pSwitch->SetLinkActions(oRule.m_lstLinkSwitch);
    m_pWall->SetLinkActions(oRule.m_lstLinkWall);
}

// Counterpart of ShowLinkRule. The rule's m_oAlarmSrc must be set beforehand, because the live tab
// is given its id.
void AlarmConfigLinkAction::StoreLinkRule(CAlarmLinkRule& oRule)
{
    m_pLive->GetLinkActions(oRule.m_lstLinkLive, oRule.m_oAlarmSrc.lSrcId, oRule.m_bLinkAlarmSrc);
    m_pPreset->GetLinkActions(oRule.m_lstLinkPreset);
    m_pSwitch->GetLinkActions(oRule.m_lstLinkSwitch);
    m_pWall->GetLinkActions(oRule.m_lstLinkWall);
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc)
{
    // Selecting the shown source again must not reload the tabs, or edits not yet stored would be
    // overwritten by its older rule.
    if (oAlarmSrc == m_oCurAlarmSrc)
        return;
    // The old source is stored before the tabs are refilled, and m_oCurAlarmSrc changes last
    // because this lookup needs it. If the old source has left the plan, it has no rule and its
    // tabs are simply given up.
    if (CAlarmLinkRule* pOld = RuleOf(m_oCurAlarmSrc))
        StoreLinkRule(*pOld);
    if (CAlarmLinkRule* pNew = RuleOf(oAlarmSrc))
        ShowLinkRule(*pNew);
    m_oCurAlarmSrc = oAlarmSrc;
}

// Adds up one kind of action over all rules but the shown source's, whose current number is in the
// tab. With A shown, three actions in B and four in C, the result is 7.
template <typename Count>
qint32 AlarmConfigLinkAction::OthersOf(Count count) const
{
    qint32 n = 0;
    for (const CAlarmLinkRule& oRule : m_lstLinkRule) {
        if (oRule.m_oAlarmSrc != m_oCurAlarmSrc)
            n += static_cast<qint32>(count(oRule));
    }
    return n;
}

// Like the next two, this answers a tab through the reference and is also called directly by
// CopyLinkActions.
void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersOf([](const CAlarmLinkRule& r) { return r.m_lstLinkLive.size(); });
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersOf([](const CAlarmLinkRule& r) { return r.m_lstLinkPreset.size(); });
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersOf([](const CAlarmLinkRule& r) { return r.m_lstLinkSwitch.size(); });
}

void AlarmConfigLinkAction::slotCopyTo()
{
    QList<CAlarmSrcBean> lstCandidate;
    for (const CAlarmLinkRule& oRule : m_lstLinkRule) {
        // The shown source is left out: it is the origin of the copy, and the limit check below
        // counts it separately from the target.
        if (oRule.m_oAlarmSrc != m_oCurAlarmSrc)
            lstCandidate.append(oRule.m_oAlarmSrc);
    }
    AlarmCfgCopyTo oDlg(lstCandidate, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    oDlg.GetSelectedSrcs(m_lstCopySrc);
    CopyLinkActions(m_lstCopySrc, oDlg.IsLiveChecked(), oDlg.IsPresetChecked(), oDlg.IsSwitchChecked(),
                    oDlg.IsWallChecked());
}

// Replaces, for each target, its actions of the chosen kinds; kinds not chosen stay as they are.
// When a target would exceed the limit, the copy stops with a notice: that target is unchanged,
// those before it keep their copies and those after it are not reached.
void AlarmConfigLinkAction::CopyLinkActions(const QList<CAlarmSrcItem>& lstTarget, bool bLive, bool bPreset,
                                            bool bSwitch, bool bWall)
{
    // The tabs are read into a local rule, so edits not yet stored are copied too. The source is
    // set first because StoreLinkRule uses its id.
    CAlarmLinkRule oContent;
    oContent.m_oAlarmSrc = m_oCurAlarmSrc;
    StoreLinkRule(oContent);
    const auto fits = [this](size_t nCopied, size_t nReplaced, qint32 nOthers) {
        // The target's own actions of the kind are replaced, not kept.
        return qint64(nOthers) - qint64(nReplaced) + 2 * qint64(nCopied) <= AlarmLinkTab::kMaxPerPlan;
    };
    for (const CAlarmSrcItem& oTarget : lstTarget) {
        CAlarmLinkRule* pTarget = RuleOf(oTarget.oSrc);
        if (!pTarget)
            continue;
        // Collected first and written after all checks, so a target that fits for live view but
        // not for presets doesn't end up half copied.
        CAlarmLinkRule oCollect;
        if (bLive) {
            qint32 nOthers = 0;
            // Counted anew for each target, since the copies made before it have changed the
            // totals.
            OnLinkLiveActionChanged(nOthers);
            if (!fits(oContent.m_lstLinkLive.size(), pTarget->m_lstLinkLive.size(), nOthers)) {
                planLimitNotice();
                return;
            }
            // A plain live list is copied as it is. If the source links its own picture, the
            // target gets its own channel instead: camera 5 showing itself makes camera 9 show
            // camera 9, with the play time from the live tab. A target that is no video channel
            // then ends with an empty live list.
            if (!oContent.m_bLinkAlarmSrc) {
                oCollect.m_lstLinkLive = oContent.m_lstLinkLive;
            } else if (isVideoChannel(oTarget.oSrc.lSrcId)) {
                CLinkLiveBean oOwn;
                oOwn.m_lChnId = oTarget.oSrc.lSrcId;
                oOwn.m_nPlayTime = m_pLive->m_lLinkPlayTime;
                oCollect.m_lstLinkLive.push_back(oOwn);
                oCollect.m_bLinkAlarmSrc = true;
            }
        }
        if (bPreset) {
            qint32 nOthers = 0;
            OnLinkPresetActionChanged(nOthers);
            if (!fits(oContent.m_lstLinkPreset.size(), pTarget->m_lstLinkPreset.size(), nOthers)) {
                planLimitNotice();
                return;
            }
            oCollect.m_lstLinkPreset = oContent.m_lstLinkPreset;
        }
        if (bSwitch) {
            qint32 nOthers = 0;
            OnLinkSwitchActionChanged(nOthers);
            if (!fits(oContent.m_lstLinkSwitch.size(), pTarget->m_lstLinkSwitch.size(), nOthers)) {
                planLimitNotice();
                return;
            }
            oCollect.m_lstLinkSwitch = oContent.m_lstLinkSwitch;
        }
        if (bWall)
            oCollect.m_lstLinkWall = oContent.m_lstLinkWall;
        for (CAlarmLinkRule& oRule : m_lstLinkRule) {
            if (oRule.m_oAlarmSrc != oTarget.oSrc)
                continue;
            if (bLive) {
                oRule.m_lstLinkLive = oCollect.m_lstLinkLive;
                oRule.m_bLinkAlarmSrc = oCollect.m_bLinkAlarmSrc;
            }
            if (bPreset)
                oRule.m_lstLinkPreset = oCollect.m_lstLinkPreset;
            if (bSwitch)
                oRule.m_lstLinkSwitch = oCollect.m_lstLinkSwitch;
            if (bWall)
                oRule.m_lstLinkWall = oCollect.m_lstLinkWall;
        }
    }
}
