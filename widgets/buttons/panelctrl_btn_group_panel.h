#pragma once
// Keeps several side-panel button groups mutually exclusive: when one group
// opens, the others close; when one closes through its point button, the
// others open on their first page. Owns none of the groups; created hidden.

#include <QList>
#include <QWidget>

class PanelCtrlBtnGroup;

class PanelCtrlBtnGroupPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

    void AddGroup(PanelCtrlBtnGroup* group);
    const QList<PanelCtrlBtnGroup*>& Groups() const { return m_lstGroup; }

public slots:
    void OnOpenCloseMutexPanel(bool bOpen, PanelCtrlBtnGroup* pSender);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* pSender, bool bShow);

private:
    QList<PanelCtrlBtnGroup*> m_lstGroup;
};
