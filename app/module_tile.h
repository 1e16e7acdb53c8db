#pragma once
// The large module tile of the home page: the module's icon, its name in
// bold and its one-line description on a light card that follows the
// pointer (normal, hover, pressed). Dragging it out through its top or
// bottom edge with the left button carries the module number ("id") and the
// object name of the tile's parent ("type") as properties of the drag data.

#include "widgets/module_btn.h"

#include <QColor>
#include <QPushButton>
#include <QString>

class QMimeData;
class QPixmap;

class QFrame;
class QLabel;

class ModuleTile : public QPushButton
{
    Q_OBJECT
public:
    enum
    {
        kStateNormal = 0,
        kStateHover = 1,
        kStatePressed = 2
    };

    explicit ModuleTile(PAGE_BTN_E enModule, QWidget* parent = nullptr);
    ~ModuleTile() override;

    PAGE_BTN_E GetModule() const { return m_enModule; }
    int GetState() const { return m_nState; }
    QColor GetStateColor(int nState) const;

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetState(int nState);

    PAGE_BTN_E m_enModule = PAGE_BTN_CONTROL_PANEL;
    QString m_strStyle;
    QColor m_arrColor[3];
    int m_nState = kStateNormal;
    QFrame* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pDesc = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
