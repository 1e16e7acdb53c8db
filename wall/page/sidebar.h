#pragma once
// The resource side bar at the left of the wall pages: icons only, 40
// pixels wide; under the pointer it widens to 151 pixels with the texts.
// A press marks the entry and reports it; the page switches its panel.

#include <QWidget>

#include <array>

namespace Ui {
class Sidebar;
}
class SidebarItem;

enum SIDEBAR_BTN_E
{
    SIDEBAR_BTN_CHANNEL = 0,
    SIDEBAR_BTN_FAVORITE = 1,
    SIDEBAR_BTN_HISTORY = 2,
    SIDEBAR_BTN_VIEW = 3,
    SIDEBAR_BTN_PATROL = 4,
    SIDEBAR_BTN_VIEW_PLAN = 5,
    SIDEBAR_BTN_ALARM_IN = 6,
    SIDEBAR_BTN_DEVICE = 7,
    SIDEBAR_BTN_DOOR = 8,
    SIDEBAR_BTN_SIGNAL_SOURCE = 9,
    SIDEBAR_BTN_SCENE = 10,
    SIDEBAR_BTN_SCENE_PLAN = 11,
    SIDEBAR_BTN_ALARM_OUT = 12,
    SIDEBAR_BTN_COUNT = 13
};

class Sidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNarrowWidth = 40;
    static constexpr int kWideWidth = 151;

    // bPlan labels the scene entry "Pre-arranged Planning".
    explicit Sidebar(QWidget* parent = nullptr, bool bPlan = false);
    ~Sidebar() override;

    void SetBtnVisible(SIDEBAR_BTN_E eBtn, bool bVisible);
    // Checks that entry and puts the others back to normal; emits nothing.
    void SelectBtn(SIDEBAR_BTN_E eBtn);
    // While false the bar ignores hover and presses.
    void SetActive(bool bActive);
    void SetTextVisible(bool bVisible);

    // The entry of a value, null outside 0 to 12.
    SidebarItem* Item(int nBtn) const;

signals:
    void sigSidebarMousePress(SIDEBAR_BTN_E eBtn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::Sidebar* m_pUi = nullptr;
    std::array<SidebarItem*, SIDEBAR_BTN_COUNT> m_arrItems {};
    bool m_bActive = true;
    bool m_bPlan = false;
};
