#pragma once
// The wall list bar above the wall area: a row of wall buttons, the add-wall
// button, an overflow menu for the buttons that do not fit and the
// check-all box. The page owns the buttons; the bar only arranges them and
// reports the operator's choices.

#include "svc/wall/beans_wall.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

namespace Ui {
class WallCustomMenu;
}
class QAction;
class QActionGroup;
class QMenu;
class WallAddWallBtn;

class WallCustomMenu : public QWidget
{
    Q_OBJECT
public:
    // entries of the overflow menu at most
    static constexpr int kMaxMenuEntries = 20;
    // width the row leaves to the bar's other controls
    static constexpr int kReservedWidth = 100;

    explicit WallCustomMenu(QWidget* parent = nullptr);
    ~WallCustomMenu() override;

    void AddWallBtn(WallAddWallBtn* pBtn);
    void RemoveWallBtn(WallAddWallBtn* pBtn);
    // Takes the widget out of the row's layout only.
    void RemoveBtnWidget(QWidget* pWidget);
    void ClearBtns();
    void RefreshBtns();
    void SetCurWall(WALL_ID lWallId);
    WALL_ID CurWall() const { return m_lCurWallId; }
    void SetAddBtnVisible(bool bVisible);
    void HideAddBtn();
    // true: the add-wall button, false: the check-all box; the box is unchecked.
    void SetAddMode(bool bAdd);

    // The buttons in the row and in the overflow menu, in list order.
    QList<WallAddWallBtn*> ShownBtns() const;
    QList<WallAddWallBtn*> OverflowBtns() const;
    // The overflow menu's entries, in order.
    QList<QAction*> MenuEntries() const;

public slots:
    void OnTriggeredAction(QAction* pAction);
    void OnCheckAll();

signals:
    void add_wall_dc();
    void add_wall_gh();
    void add_wall_card();
    void sig_check_all(bool bChecked);
    void sig_swichwall(const CVideoWallInfo& oWall);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitRow();
    void RebuildMenu();
    // Forgets buttons deleted behind the bar's back.
    bool DropDeletedBtns();
    static int BtnWidth(WallAddWallBtn* pBtn);

    Ui::WallCustomMenu* m_pUi = nullptr;
    QList<QPointer<WallAddWallBtn>> m_lstShown;
    QList<QPointer<WallAddWallBtn>> m_lstOverflow;
    QMenu* m_pMenu = nullptr;
    std::array<QPointer<QAction>, kMaxMenuEntries> m_arrEntries {};
    QActionGroup* m_pGroup = nullptr;
    WALL_ID m_lCurWallId = -1;
    int m_nWidth = 0;
};
