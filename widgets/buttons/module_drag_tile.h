#pragma once
// Base of the module tiles: keeps the module, follows the pointer through
// three states (normal, hover, pressed) and drags the module out when the
// left button leaves through the top or bottom edge. The drag data carries
// the module number ("id") and the object name of the tile's parent
// ("type") as properties.

#include "module_btn.h"

#include <QColor>
#include <QPushButton>
#include <QString>

class QMimeData;
class QPixmap;

class ModuleDragTile : public QPushButton
{
    Q_OBJECT
public:
    enum
    {
        kStateNormal = 0,
        kStateHover = 1,
        kStatePressed = 2
    };

    PAGE_BTN_E GetModule() const { return m_enModule; }
    int GetState() const { return m_nState; }

    // The drag data: no formats, the properties "type" (the parent's object
    // name, empty without parent) and "id" (the module number). The caller
    // owns it.
    QMimeData* CreateMimeData() const;
    // The icon frame at half its size.
    QPixmap DragPixmap() const;

signals:
    void drag_start(PAGE_BTN_E enTabId);

public slots:
    void OnDragStart(PAGE_BTN_E enBtnId);

protected:
    ModuleDragTile(PAGE_BTN_E enModule, QWidget* parent);

    // The icon frame that is shown while dragging.
    virtual QWidget* IconFrame() const = 0;

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void SetState(int nState);

    PAGE_BTN_E m_enModule = PAGE_BTN_CONTROL_PANEL;
    QString m_strStyle;
    QColor m_arrColor[3];
    int m_nState = kStateNormal;
};
