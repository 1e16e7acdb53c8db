#pragma once
// A side-panel button that knows the page it brings up and the stacked
// widget that shows that page. It owns neither.

#include <QPushButton>

class QStackedWidget;

class PanelCtrlBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    void SetPanel(QWidget* panel) { m_pPanel = panel; }
    QWidget* GetPanel() const { return m_pPanel; }
    void SetParentPanel(QStackedWidget* parent) { m_pParentPanel = parent; }
    QStackedWidget* GetParentPanel() const { return m_pParentPanel; }

    // Makes the page the stacked widget's current page.
    void ShowPanel();
    // Shows or hides the stacked widget.
    void SetParentVisible(bool bVisible);
    // The stacked widget is visible and shows this button's page.
    bool IsPanelShown();

private:
    // Logs and answers false when the page or the stacked widget is missing.
    bool CheckParam(int nLine);

    QWidget* m_pPanel = nullptr;
    QStackedWidget* m_pParentPanel = nullptr;
};
