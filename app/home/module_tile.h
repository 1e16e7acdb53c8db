#pragma once
// The large module tile of the home page: the module's icon, its name in
// bold and its one-line description on a light card that follows the
// pointer (normal, hover, pressed). Dragging it out through its top or
// bottom edge with the left button carries the module number ("id") and the
// object name of the tile's parent ("type") as properties of the drag data.

#include "widgets/buttons/module_drag_tile.h"

#include <QFont>
#include <QString>

class QFrame;
class QLabel;

class ModuleTile : public ModuleDragTile
{
    Q_OBJECT
public:
    explicit ModuleTile(PAGE_BTN_E enModule, QWidget* parent = nullptr);
    ~ModuleTile() override;

    QColor GetStateColor(int nState) const;

protected:
    QWidget* IconFrame() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows as much of the description as fits below the name, the rest
    // elided; the whole text is the tooltip then.
    void FitDesc();
    // The description as it shows in oFont on as many lines of nWidth as fit nRoom;
    // bCut when its end had to be elided.
    QString FittedDesc(const QFont& oFont, int nWidth, int nRoom, bool& bCut) const;
    enum
    {
        kDescShrinkPoints = 1
    };

    QString m_strDesc;
    QFrame* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pDesc = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
