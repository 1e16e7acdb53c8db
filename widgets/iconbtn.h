#pragma once
// One module tile: the module's icon on a rounded square in the module
// colour, with the module name under it, on a background that follows the
// pointer (normal, hover, pressed). Dragging the tile out through its top or
// bottom edge with the left button carries the module number ("id") and the
// object name of the tile's parent ("type") as properties of the drag data.

#include "widgets/module_btn.h"

#include <QColor>
#include <QPushButton>
#include <QString>

class QMimeData;
class QPixmap;

namespace Ui {
class IconBtn;
}

class IconBtn : public QPushButton
{
    Q_OBJECT
public:
    enum
    {
        kStateNormal = 0,
        kStateHover = 1,
        kStatePressed = 2
    };

    explicit IconBtn(PAGE_BTN_E enModule, QWidget* parent = nullptr);
    ~IconBtn() override;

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
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetState(int nState);

    Ui::IconBtn* m_pUi = nullptr;
    PAGE_BTN_E m_enModule = PAGE_BTN_CONTROL_PANEL;
    QString m_strStyle;
    QColor m_arrColor[3];
    int m_nState = kStateNormal;
};
