/*
 * Links a button to one page of a stacked widget. The owner sets the stacked widget and either a
 * page or a maker before the other calls; CheckParam() guards them and logs what is missing. The
 * maker runs on the first GetPanel(), and its result is kept in m_pPanel.
 */
#include "panelctrl_btn.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QThread>

PanelCtrlBtn::PanelCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{
}

QWidget* PanelCtrlBtn::GetPanel()
{
    // A page set beforehand wins over the maker. If the maker gives null, it is called again next
    // time.
    if (!m_pPanel && m_fnMake)
        m_pPanel = m_fnMake();
    return m_pPanel;
}

bool PanelCtrlBtn::CheckParam(int nLine)
{
    // A maker counts as a page here and is not run by the check.
    if ((m_pPanel || m_fnMake) && m_pParentPanel)
        return true;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "panelctrl_btn", nLine,
                            QStringLiteral("Invalid param (panel: %1, parent panel: %2)")
                                .arg(reinterpret_cast<quintptr>(m_pPanel), 0, 16)
                                .arg(reinterpret_cast<quintptr>(m_pParentPanel), 0, 16));
    return false;
}

void PanelCtrlBtn::ShowPanel()
{
    // The check comes first, so no page is made while the stacked widget is missing; GetPanel()
    // then catches a maker that gives null.
    if (CheckParam(__LINE__) && GetPanel())
        m_pParentPanel->setCurrentWidget(m_pPanel);
}

void PanelCtrlBtn::SetParentVisible(bool bVisible)
{
    if (CheckParam(__LINE__))
        m_pParentPanel->setVisible(bVisible);
}

bool PanelCtrlBtn::IsPanelShown()
{
    // A page not made yet cannot be showing; answering here avoids making it just for the
    // question.
    if (!m_pPanel && m_fnMake)
        return false;
    if (!CheckParam(__LINE__))
        return false;
    return m_pParentPanel->isVisible() && m_pParentPanel->currentWidget() == m_pPanel;
}
