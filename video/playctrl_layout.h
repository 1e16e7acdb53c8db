#pragma once
// The pane-layout picker: a frameless pop-up with one button per split
// layout. The owner says which layouts it offers (SetShownLayouts); a click
// reports the layout and hides the pop-up. With bCustom the custom layouts
// (22..29) get a row of their own below the built-in ones, rebuilt from the
// service at every showing: an "Edit" entry (when a custom layout editor is
// installed) and one entry per stored layout with its window count.
// The buttons are built when the pop-up is first shown, sized or asked for
// one of them; until then the layouts asked for are only noted.

#include "video/video_types.h"
#include "svc/view/beans_view.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>

struct CCustomLayout;
class QGridLayout;
class QLabel;
class QPushButton;

class PlayCtrlLayout : public QWidget
{
    Q_OBJECT
public:
    PlayCtrlLayout(QWidget* parent, bool bCustom);
    ~PlayCtrlLayout() override;

    // Offers exactly the listed layouts: 21 (rows by columns) on a row of
    // its own, the others in two rows in the pop-up's button order; an
    // empty list offers none. Then the pop-up adjusts its size.
    void SetShownLayouts(QList<int> lstLayout);
    // The layouts offered now, in button order.
    QList<int> GetShownLayouts() const { return m_lstShown; }
    // The button of a layout, null when the pop-up has none.
    QPushButton* GetLayoutButton(int nLayout) const;
    bool HasCustomPart() const { return m_bCustom; }

    // The custom row: its area, the custom layouts it offers (service
    // order) and the "Edit" entry (null until the row is first built).
    QWidget* GetCustomArea() const;
    QList<int> GetShownCustomLayouts() const { return m_lstCustomShown; }
    QPushButton* GetEditButton() const { return m_pEditBtn; }
    // The cell (row, column) of a button in the custom row; (-1, -1) when
    // it is not there.
    QPair<int, int> CustomCell(QPushButton* pBtn) const;
    // Rebuilds the custom row from the service.
    void RefreshCustomLayouts();

    // The custom layout editor, run modally by "Edit" with the picker's
    // parent: answers the dialog result and the layout current in it.
    // Without an editor the row has no "Edit" entry.
    using CustomEditor = std::function<int(QWidget* pParent, int& nCurrentLayout)>;
    static void SetCustomEditor(CustomEditor fnEditor);

    // The custom layout if the service still keeps it, else -1.
    static int ExistingCustomLayout(int nLayout);
    // Draws the layout's cells into its 24 x 20 picture.
    static void DrawLayoutIcon(CCustomLayout& oLayout);

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

private slots:
    void OnLayoutButton();
    void OnBtnCustomEditClicked();

protected:
    void showEvent(QShowEvent* event) override;

public:
    void setVisible(bool bVisible) override;
    QSize sizeHint() const override;

private:
    // Builds the buttons and the custom row once.
    void Build();
    void EnsureBuilt() const;
    void Arrange();
    void ChooseCustom(int nLayout);

    bool m_bCustom = false;
    bool m_bBuilt = false;
    QGridLayout* m_pGrid = nullptr;
    QList<int> m_lstOrder;                 // every layout the pop-up has, in button order
    QMap<int, QPushButton*> m_mapBtn;
    QList<int> m_lstShown;
    int m_nAsked = 0;                      // entries asked for (21 aside)
    QWidget* m_pCustomArea = nullptr;
    QGridLayout* m_pCustomGrid = nullptr;
    QWidget* m_pEditItem = nullptr;
    QPushButton* m_pEditBtn = nullptr;
    QList<int> m_lstCustomShown;
};
