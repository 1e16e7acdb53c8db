#pragma once
// One wall button of the wall list bar: the wall's label, and optionally a
// small menu button with the edit and delete entries. It only reports the
// operator's choice; the page does the work.

#include "svc/wall/beans_wall.h"

#include <QPointer>
#include <QWidget>

namespace Ui {
class WallAddWallBtn;
}
class QAction;
class QMenu;

class WallAddWallBtn : public QWidget
{
    Q_OBJECT
public:
    // widest name text in pixels; longer ones end in an ellipsis
    static constexpr int kMaxTextWidth = 200;

    // An empty button (white on blue) filled later by SetWallInfo.
    explicit WallAddWallBtn(QWidget* parent = nullptr);
    // A wall button (grey); bMenu adds the edit/delete menu.
    WallAddWallBtn(const CVideoWallInfo& oWall, bool bMenu, QWidget* parent, bool bOperator = false);
    ~WallAddWallBtn() override;

    void SetWallInfo(const CVideoWallInfo& oWall, bool bMenu, bool bOperator);
    CVideoWallInfo GetWallInfo() const { return m_oWall; }
    WALL_ID GetWallId() const { return m_oWall.lWallId; }
    void SetEditVisible(bool bVisible);
    void SetEditInMenu(bool bPresent);
    void SetMenuBtnVisible(bool bVisible);

    // "NO.<number> <name>", or the name alone for a wall without number.
    static QString LabelText(const CVideoWallInfo& oWall);

public slots:
    void onEditWall();
    void onDelWall();
    void OnEditWallInfo(const CVideoWallInfo& oWall);

private slots:
    void on_btnText_clicked();

signals:
    void sig_EditWall(WALL_ID lWallId);
    void sig_DelWall(WALL_ID lWallId);
    void sig_SelWall(const CVideoWallInfo& oWall);

private:
    void SetupForm();
    void RefreshLabel();
    void BuildMenu();

    bool m_bMenu = false;
    bool m_bOperator = false;
    Ui::WallAddWallBtn* m_pUi = nullptr;
    CVideoWallInfo m_oWall;
    QPointer<QMenu> m_pMenu;
    QPointer<QAction> m_pEditAction;
    QPointer<QAction> m_pDelAction;
};
