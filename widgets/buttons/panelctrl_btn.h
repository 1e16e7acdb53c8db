#pragma once
// A side-panel button that knows the page it brings up and the stacked
// widget that shows that page. It owns neither.

#include <QPushButton>

#include <functional>

class QStackedWidget;

class PanelCtrlBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    void SetPanel(QWidget* panel) { m_pPanel = panel; }
    // The page made when it is first wanted (shown or asked for) instead of
    // one set beforehand: fnMake builds it inside the stacked widget.
    void SetPanelMaker(std::function<QWidget*()> fnMake) { m_fnMake = std::move(fnMake); }
    // The page (made now if it is still to be made).
    QWidget* GetPanel();
    void SetParentPanel(QStackedWidget* parent) { m_pParentPanel = parent; }
    QStackedWidget* GetParentPanel() const { return m_pParentPanel; }

    // Makes the page the stacked widget's current page.
    void ShowPanel();
    // Shows or hides the stacked widget.
    void SetParentVisible(bool bVisible);
    // The stacked widget is visible and shows this button's page (never a
    // page still to be made).
    bool IsPanelShown();

private:
    // Logs and answers false when the page or the stacked widget is missing.
    bool CheckParam(int nLine);

    QWidget* m_pPanel = nullptr;
    std::function<QWidget*()> m_fnMake;
    QStackedWidget* m_pParentPanel = nullptr;
};
