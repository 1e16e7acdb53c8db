/*
 * Passes the signals of one group on to its siblings. AddGroup connects both signals; each slot
 * then walks the list and leaves out the sender, which has dealt with its own buttons itself.
 */
#include "panelctrl_btn_group_panel.h"

#include "panelctrl_btn.h"
#include "panelctrl_btn_group.h"

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void PanelCtrlBtnGroupPanel::AddGroup(PanelCtrlBtnGroup* group)
{
    if (!group || m_lstGroup.contains(group))
        return;
    m_lstGroup.append(group);
    connect(group, &PanelCtrlBtnGroup::OpenCloseMutexPanel, this, &PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel);
    connect(group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint, this,
            &PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint);
    // A group deleted before the container leaves the list.
    connect(group, &QObject::destroyed, this, [this](QObject* pObj) {
        // When destroyed arrives the group's own part is gone, so the pointers are compared as
        // QObject and not used. Walking backwards keeps the remaining indexes valid after
        // removeAt.
        for (int i = m_lstGroup.size() - 1; i >= 0; --i) {
            if (static_cast<QObject*>(m_lstGroup.at(i)) == pObj)
                m_lstGroup.removeAt(i);
        }
    });
}

void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pSender)
{
    for (PanelCtrlBtnGroup* pGroup : qAsConst(m_lstGroup)) {
        if (pGroup != pSender)
            pGroup->OpenCloseGroup(bOpen);
    }
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* pSender, bool bShow)
{
    for (PanelCtrlBtnGroup* pGroup : qAsConst(m_lstGroup)) {
        if (pGroup == pSender)
            continue;
        if (pGroup->m_pPointBtn)
            pGroup->m_pPointBtn->setVisible(bShow);
        if (pGroup->CtrlButtons().isEmpty())
            continue;
        // Done for appearing and disappearing alike: a group that stayed collapsed while its point
        // button is hidden could not be opened by that button.
        PanelCtrlBtn* pFirst = pGroup->CtrlButtons().first();
        pFirst->setChecked(true);
        pFirst->ShowPanel();
        pFirst->SetParentVisible(true);
    }
}
