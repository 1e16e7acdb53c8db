/*
 * Turns clicks on the point button or a control button into changes of page, stacked widget and
 * checked button. Other groups are reached through the signals alone; the container answers by
 * calling their OpenCloseGroup, which emits nothing, so groups cannot set each other off in a
 * loop. The first button in the list stands for the group's default page, so the order of the
 * AddCtrlBtn calls matters.
 */
#include "panelctrl_btn_group.h"

#include "panelctrl_btn.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent)
    : QFrame(parent)
{
}

QString PanelCtrlBtnGroup::OpenPointStyle()
{
    return QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;");
}

QString PanelCtrlBtnGroup::ClosedPointStyle()
{
    return QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;");
}

void PanelCtrlBtnGroup::AddCtrlBtn(PanelCtrlBtn* btn)
{
    // The list holds plain pointers, so a button must leave through RemoveCtrlBtn before it is
    // deleted.
    if (!btn || m_lstCtrlBtn.contains(btn))
        return;
    m_lstCtrlBtn.append(btn);
    btn->show();
    // isHidden looks at the group's own state, not at its parents, so adding several buttons while
    // the window is not yet shown emits the signal at most once.
    if (isHidden()) {
        show();
        emit ShowHideMutexPanelPoint(this, true);
    }
    connect(btn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton, Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::RemoveCtrlBtn(PanelCtrlBtn* btn)
{
    if (!btn)
        return;
    // Also for a button that was never added: owners hide buttons this way.
    m_lstCtrlBtn.removeAll(btn);
    btn->hide();
    // A removed button no longer drives this group.
    disconnect(btn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);

    if (!m_lstCtrlBtn.isEmpty()) {
        // The removed button is already out of the list, so this is one that stays; the point
        // button must not keep the page of one that left.
        PanelCtrlBtn* pFirst = m_lstCtrlBtn.first();
        if (m_pPointBtn)
            m_pPointBtn->SetPanel(pFirst->GetPanel());
        if (btn->isChecked()) {
            btn->setChecked(false);
            pFirst->setChecked(true);
            pFirst->ShowPanel();
        }
        return;
    }
    btn->setChecked(false);
    btn->SetParentVisible(false);
    hide();
    emit ShowHideMutexPanelPoint(this, false);
}

void PanelCtrlBtnGroup::InitGroup()
{
    if (m_pPointBtn)
        connect(m_pPointBtn, &QPushButton::clicked, this, &PanelCtrlBtnGroup::OnClickPoint, Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::UncheckOthers(PanelCtrlBtn* pKeep)
{
    // Null matches no entry, so UncheckOthers(nullptr) clears them all.
    for (PanelCtrlBtn* pBtn : qAsConst(m_lstCtrlBtn)) {
        if (pBtn != pKeep)
            pBtn->setChecked(false);
    }
}

void PanelCtrlBtnGroup::OnClickCtrlButton()
{
    if (m_lstCtrlBtn.isEmpty())
        return;
    // sender() is set only while a signal is delivered, so a direct call of this slot ends in the
    // log.
    auto* pClickBtn = qobject_cast<PanelCtrlBtn*>(sender());
    if (!pClickBtn) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "panelctrl_btn_group", __LINE__, QStringLiteral("pClickBtn is null"));
        return;
    }
    if (!pClickBtn->IsPanelShown()) {
        // The container's slot runs during the emit: the other groups have closed before this one
        // opens.
        emit OpenCloseMutexPanel(false, this);
        pClickBtn->ShowPanel();
        pClickBtn->SetParentVisible(true);
    }
    // A click toggles a checkable button before clicked is emitted; this restores the check when
    // the button already in force is clicked again.
    pClickBtn->setChecked(true);
    UncheckOthers(pClickBtn);
    if (m_pPointBtn)
        m_pPointBtn->setStyleSheet(OpenPointStyle());
}

void PanelCtrlBtnGroup::OnClickPoint()
{
    if (!m_pPointBtn)
        return;
    PanelCtrlBtn* pFirst = m_lstCtrlBtn.isEmpty() ? nullptr : m_lstCtrlBtn.first();
    if (m_pPointBtn->IsPanelShown()) {
        emit OpenCloseMutexPanel(true, this);
        m_pPointBtn->SetParentVisible(false);
        m_pPointBtn->setStyleSheet(ClosedPointStyle());
        if (pFirst)
            pFirst->setChecked(false);
    } else {
        emit OpenCloseMutexPanel(false, this);
        m_pPointBtn->ShowPanel();
        m_pPointBtn->SetParentVisible(true);
        m_pPointBtn->setStyleSheet(OpenPointStyle());
        if (pFirst)
            pFirst->setChecked(true);
    }
    UncheckOthers(pFirst);
}

void PanelCtrlBtnGroup::OpenCloseGroup(bool bOpen)
{
    if (m_lstCtrlBtn.isEmpty())
        return;
    PanelCtrlBtn* pFirst = m_lstCtrlBtn.first();
    if (bOpen) {
        UncheckOthers(pFirst);
        pFirst->setChecked(true);
        if (m_pPointBtn) {
            m_pPointBtn->ShowPanel();
            m_pPointBtn->SetParentVisible(true);
            m_pPointBtn->setStyleSheet(OpenPointStyle());
        } else {
            pFirst->ShowPanel();
            pFirst->SetParentVisible(true);
        }
    } else {
        UncheckOthers(nullptr);
        // The buttons share one stacked widget, so hiding it through the first is enough.
        pFirst->SetParentVisible(false);
        if (m_pPointBtn)
            m_pPointBtn->setStyleSheet(ClosedPointStyle());
    }
}
