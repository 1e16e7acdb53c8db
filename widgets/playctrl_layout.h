#pragma once
// The pane-layout picker: a frameless pop-up with one button per split
// layout. The owner says which layouts it offers (SetShownLayouts); a click
// reports the layout and hides the pop-up. With bCustom the custom layouts
// (22..29) get a part of their own; without it only built-in layouts exist.

#include "video/video_types.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QGridLayout;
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
    QPushButton* GetLayoutButton(int nLayout) const { return m_mapBtn.value(nLayout, nullptr); }
    bool HasCustomPart() const { return m_bCustom; }

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

private slots:
    void OnLayoutButton();

private:
    void Arrange();

    bool m_bCustom = false;
    QGridLayout* m_pGrid = nullptr;
    QList<int> m_lstOrder;                 // every layout the pop-up has, in button order
    QMap<int, QPushButton*> m_mapBtn;
    QList<int> m_lstShown;
};
