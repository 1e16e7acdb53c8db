#pragma once
// One row of side-panel buttons (PanelCtrlBtn) sharing one stacked widget,
// with a "point" button that collapses or expands that stacked widget. The
// group is open while its stacked widget is visible. It owns neither the
// buttons nor the pages.
//
// Owner's order: set each button's page and stacked widget; assign
// m_pPointBtn (page and stacked widget of the first control button);
// AddCtrlBtn for each button, first button first; InitGroup(); check the
// button whose page shows first.

#include <QFrame>
#include <QList>

class PanelCtrlBtn;

class PanelCtrlBtnGroup : public QFrame
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

    void AddCtrlBtn(PanelCtrlBtn* btn);
    void RemoveCtrlBtn(PanelCtrlBtn* btn);
    // Connects the point button, if any.
    void InitGroup();
    // Opens the group on its first page, or closes it (called by the
    // container for the groups that did not send).
    void OpenCloseGroup(bool bOpen);

    const QList<PanelCtrlBtn*>& CtrlButtons() const { return m_lstCtrlBtn; }

    // Style sheets of the point button.
    static QString OpenPointStyle();
    static QString ClosedPointStyle();

    PanelCtrlBtn* m_pPointBtn = nullptr;

signals:
    // The other groups are to open (true) or close (false).
    void OpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pSender);
    // The sending group appeared (true) or disappeared (false).
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* pSender, bool bShow);

private slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    // Unchecks every control button but pKeep.
    void UncheckOthers(PanelCtrlBtn* pKeep);

    QList<PanelCtrlBtn*> m_lstCtrlBtn;
};
