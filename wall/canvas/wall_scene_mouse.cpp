// Mouse input of the wall canvas: a right-button drag draws a rubber band
// over the wall and, when the decoder allows it, hands the band on to open
// a window.

#include "wall_scene.h"

#include "wall_screen.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QApplication>
#include <QMouseEvent>

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    m_bDragOpen = false;
    m_bDragRefusalShown = false;
    if (m_nSceneMode != 0 && event->buttons() == Qt::RightButton)
        SetDrawing(true);
    WaitTaskWidget::mousePressEvent(event);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    m_ptCurrent = event->pos();
    if ((event->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance() && m_nShowType >= 0
        && m_nShowType <= 2 && m_bRightDown)
        m_bDragOpen = CanOpenWnd();

    if (m_bDragOpen) {
        m_bBand = true;
        // The band stays on the drawing area.
        const QRect rcDraw(0, 0, GetDrawWidth(), GetDrawHeight());
        QPoint ptEnd = event->pos();
        if (!rcDraw.contains(ptEnd)) {
            if (ptEnd.x() < 0)
                ptEnd.setX(0);
            else if (ptEnd.x() > rcDraw.right())
                ptEnd.setX(rcDraw.right());
            if (ptEnd.y() < 0)
                ptEnd.setY(0);
            else if (ptEnd.y() > rcDraw.bottom())
                ptEnd.setY(rcDraw.bottom());
        }
        m_ptBandEnd = ptEnd;
    }
    repaint();
    WaitTaskWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptCurrent = m_ptBandEnd;
    const QPoint ptStart = m_ptPress;
    m_ptBandEnd = QPoint(0, 0);
    m_bBand = false;

    if (m_bDragOpen) {
        QPointF p1(qMin(ptStart.x(), m_ptCurrent.x()), qMin(ptStart.y(), m_ptCurrent.y()));
        QPointF p2(qMax(ptStart.x(), m_ptCurrent.x()), qMax(ptStart.y(), m_ptCurrent.y()));
        // Virtual LEDs (type 1) and background pictures (type 2) are drawn
        // by their own editors.
        if (m_nShowType == 0 && !m_bCheckBoxMode)
            OpenWndByDrag(p1, p2);
        else if (m_nShowType == 2)
            OpenBaseMapByDrag(p1, p2);
        else if (m_nShowType == 1 && m_nSceneMode != 2)
            OpenLedByDrag(p1, p2);
    }

    repaint();
    m_bDragOpen = false;
    m_bDragRefusalShown = false;
    SetDrawing(false);
    WaitTaskWidget::mouseReleaseEvent(event);
}

bool WallScene::CanOpenWnd()
{
    QString strRefusal;
    bool bAnswer = true;
    if (m_oCapability.nOpenMode == WALL_OPEN_NONE || m_bKvmMode) {
        strRefusal = tr("Window opening is not supported.");
        bAnswer = false;
    } else if (!QRect(0, 0, GetDrawWidth(), GetDrawHeight()).contains(m_ptPress)) {
        bAnswer = false;
    } else if (!m_oCapability.bOverlap) {
        // Hidden panes (LED and picture editing) keep their geometry.
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            const QRect rc = pScreen->geometry();
            if (rc.contains(m_ptPress) || rc.contains(m_ptCurrent)) {
                strRefusal = tr("Overlapping windows is not supported.");
                bAnswer = false;
                break;
            }
        }
    }

    // A refusal is noticed once per right-drag, not on every move.
    if (!strRefusal.isEmpty() && !m_bDragRefusalShown) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strRefusal, QString(), -1, QString()));
        m_bDragRefusalShown = m_bRightDown;
    }
    return bAnswer;
}
