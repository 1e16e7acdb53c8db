/*
 * Turns pointer events into a state and into drags. Enter, leave and press set the state, and a
 * change of state repaints the tile. A move with the left button held beyond the top or bottom
 * edge emits drag_start, which the constructor connects to OnDragStart(); that builds the drag
 * data and the picture and runs the drag. Derived classes supply the icon frame and the painting.
 */
#include "module_drag_tile.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

ModuleDragTile::ModuleDragTile(PAGE_BTN_E enModule, QWidget* parent)
    : QPushButton(parent)
    , m_enModule(enModule)
{
    connect(this, &ModuleDragTile::drag_start, this, &ModuleDragTile::OnDragStart);
}

QMimeData* ModuleDragTile::CreateMimeData() const
{
    auto* pData = new QMimeData;
    // Read when the drag begins, so a tile moved to another parent reports the new one.
    pData->setProperty("type", parent() ? parent()->objectName() : QString());
    pData->setProperty("id", static_cast<int>(m_enModule));
    return pData;
}

QPixmap ModuleDragTile::DragPixmap() const
{
    const QPixmap oIcon = IconFrame()->grab();
    return oIcon.scaled(oIcon.width() / 2, oIcon.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void ModuleDragTile::OnDragStart(PAGE_BTN_E /*enBtnId*/)
{
    auto* pDrag = new QDrag(this);
    // The drag takes ownership of the data, so it is not deleted here.
    pDrag->setMimeData(CreateMimeData());
    pDrag->setPixmap(DragPixmap());
    // Does not return until the drag has ended.
    pDrag->exec(Qt::MoveAction);
    delete pDrag;
}

void ModuleDragTile::enterEvent(QEvent* event)
{
    SetState(kStateHover);
    QPushButton::enterEvent(event);
}

void ModuleDragTile::leaveEvent(QEvent* event)
{
    SetState(kStateNormal);
    QPushButton::leaveEvent(event);
}

void ModuleDragTile::mousePressEvent(QMouseEvent* event)
{
    SetState(kStatePressed);
    QPushButton::mousePressEvent(event);
}

void ModuleDragTile::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first, because the emit below runs the whole drag before it returns.
    QPushButton::mouseMoveEvent(event);
    // With a button held, moves outside the tile still arrive here. For a height of 80, y = -1 or
    // y = 80 starts a drag and y = 79 does not; leaving sideways does not either.
    if ((event->buttons() & Qt::LeftButton) && (event->pos().y() < 0 || event->pos().y() >= height()))
        emit drag_start(m_enModule);
}

void ModuleDragTile::SetState(int nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    update();
}
