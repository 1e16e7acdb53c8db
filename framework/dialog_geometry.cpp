#include "framework/dialog_geometry.h"

#include "framework/mymessagbox.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace DialogGeometry {

namespace {

// Follows the top-level dialogs that show, from an application event filter.
class ShownDialogs : public QObject
{
public:
    QPointer<QWidget> m_pLast;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* pWidget = static_cast<QWidget*>(watched);
            // Not the notices and boxes that stay on top of everything.
            if (pWidget->isWindow() && qobject_cast<QDialog*>(pWidget)
                && !(pWidget->windowFlags() & Qt::WindowStaysOnTopHint))
                m_pLast = pWidget;
        }
        return false;
    }
};

bool On(int nValue, int nLine)
{
    return qAbs(nValue - nLine) <= kZoneTolerance;
}

bool MovesLeft(Zone zone)
{
    return zone == ZoneLeft || zone == ZoneTopLeft || zone == ZoneBottomLeft;
}

bool MovesRight(Zone zone)
{
    return zone == ZoneRight || zone == ZoneTopRight || zone == ZoneBottomRight;
}

bool MovesTop(Zone zone)
{
    return zone == ZoneTop || zone == ZoneTopLeft || zone == ZoneTopRight;
}

bool MovesBottom(Zone zone)
{
    return zone == ZoneBottom || zone == ZoneBottomLeft || zone == ZoneBottomRight;
}

} // namespace

Zone ZoneAt(const QRect& rcFrame, const QPoint& ptGlobal, bool bResizable)
{
    if (!bResizable)
        return ZoneNone;
    const QPoint ptTL = rcFrame.topLeft() + QPoint(1, 1);
    const QPoint ptBR = rcFrame.bottomRight() - QPoint(1, 1);
    const int x = ptGlobal.x();
    const int y = ptGlobal.y();
    if (On(x, ptTL.x()) && On(y, ptTL.y()))
        return ZoneTopLeft;
    if (On(x, ptBR.x()) && On(y, ptBR.y()))
        return ZoneBottomRight;
    if (On(x, ptTL.x()) && On(y, ptBR.y()))
        return ZoneBottomLeft;
    if (On(x, ptBR.x()) && On(y, ptTL.y()))
        return ZoneTopRight;
    if (On(x, ptTL.x()))
        return ZoneLeft;
    if (On(x, ptBR.x()))
        return ZoneRight;
    if (On(y, ptTL.y()))
        return ZoneTop;
    if (On(y, ptBR.y()))
        return ZoneBottom;
    return ZoneNone;
}

Qt::CursorShape CursorOf(Zone zone)
{
    switch (zone) {
    case ZoneTopLeft:
    case ZoneBottomRight:
        return Qt::SizeFDiagCursor;
    case ZoneBottomLeft:
    case ZoneTopRight:
        return Qt::SizeBDiagCursor;
    case ZoneLeft:
    case ZoneRight:
        return Qt::SizeHorCursor;
    case ZoneTop:
    case ZoneBottom:
        return Qt::SizeVerCursor;
    case ZoneNone:
        break;
    }
    return Qt::ArrowCursor;
}

QRect DraggedGeometry(const QRect& rcFrame, Zone zone, const QPoint& ptGlobal, const QSize& szMin,
                      const QSize& szMax)
{
    if (zone == ZoneNone)
        return rcFrame;
    QPoint ptTL = rcFrame.topLeft();
    QPoint ptBR = rcFrame.bottomRight();
    if (MovesLeft(zone))
        ptTL.setX(ptGlobal.x() - 1);
    if (MovesRight(zone))
        ptBR.setX(ptGlobal.x() + 1);
    if (MovesTop(zone))
        ptTL.setY(ptGlobal.y() - 1);
    if (MovesBottom(zone))
        ptBR.setY(ptGlobal.y() + 1);

    QRect rc(ptTL, ptBR);
    if (rc.width() >= szMax.width() || rc.width() <= szMin.width())
        rc.setLeft(rcFrame.left());
    if (rc.height() >= szMax.height() || rc.height() <= szMin.height())
        rc.setTop(rcFrame.top());
    // As QWidget::resize: the maximum first, then the minimum; never empty.
    return QRect(rc.topLeft(), rc.size().boundedTo(szMax).expandedTo(szMin).expandedTo(QSize(1, 1)));
}

QRect OpeningGeometry(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szDialog,
                      const QSize& szContent)
{
    QSize sz = szContent.isValid() ? szDialog.expandedTo(szContent) : szDialog;
    if (rcAvailable.isValid())
        sz = sz.boundedTo(rcAvailable.size());
    const QRect rcCentre = rcAnchor.isValid() ? rcAnchor : rcAvailable;
    int nLeft = rcCentre.left() + (rcCentre.width() - sz.width()) / 2;
    int nTop = rcCentre.top() + (rcCentre.height() - sz.height()) / 2;
    if (rcAvailable.isValid()) {
        nLeft = qMax(rcAvailable.left(), qMin(nLeft, rcAvailable.right() + 1 - sz.width()));
        nTop = qMax(rcAvailable.top(), qMin(nTop, rcAvailable.bottom() + 1 - sz.height()));
    }
    return QRect(QPoint(nLeft, nTop), sz);
}

QPoint NoticeCorner(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szNotice, int nMargin)
{
    int nLeft = rcAnchor.right() + 1 - nMargin - szNotice.width();
    int nTop = rcAnchor.bottom() + 1 - nMargin - szNotice.height();
    // Beside the window, else below it, when the screen has room there, so
    // that it covers none of the window's buttons.
    if (rcAvailable.isValid() && rcAnchor.right() + 1 + szNotice.width() <= rcAvailable.right() + 1)
        nLeft = rcAnchor.right() + 1;
    else if (rcAvailable.isValid() && rcAnchor.bottom() + 1 + szNotice.height() <= rcAvailable.bottom() + 1)
        nTop = rcAnchor.bottom() + 1;
    if (rcAvailable.isValid()) {
        nLeft = qMax(rcAvailable.left(), qMin(nLeft, rcAvailable.right() + 1 - szNotice.width()));
        nTop = qMax(rcAvailable.top(), qMin(nTop, rcAvailable.bottom() + 1 - szNotice.height()));
    }
    return QPoint(nLeft, nTop);
}

QWidget* LastShownDialog()
{
    // Owned by the application object: gone (and made again) with it.
    static QPointer<ShownDialogs> s_pShown;
    if (!s_pShown && qApp) {
        s_pShown = new ShownDialogs;
        s_pShown->setParent(qApp);
        qApp->installEventFilter(s_pShown);
    }
    return s_pShown && s_pShown->m_pLast && s_pShown->m_pLast->isVisible() ? s_pShown->m_pLast.data() : nullptr;
}

QRect ShownFrame(const QWidget* pWindow)
{
    if (!pWindow)
        return QRect();
    pWindow = pWindow->window();
    const QRect rcArea = pWindow->geometry();
    const QWindow* pHandle = pWindow->windowHandle();
    const QRect rcFrame = pHandle && pWindow->isVisible() ? pHandle->frameGeometry() : pWindow->frameGeometry();
    return rcFrame.contains(rcArea) ? rcFrame : rcArea;
}

void PlaceOnOpen(QWidget* pDialog)
{
    if (!pDialog || !pDialog->isWindow() || pDialog->testAttribute(Qt::WA_Moved)
        || (pDialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QWidget* pAnchor = pDialog->parentWidget() ? pDialog->parentWidget()->window() : MyMessagBox::AnchorWindow();
    if (pAnchor == pDialog || (pAnchor && !pAnchor->isVisible()))
        pAnchor = nullptr;
    QScreen* pScreen = pAnchor ? pAnchor->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const bool bFixed = pDialog->minimumSize() == pDialog->maximumSize();
    const QSize szContent = pDialog->layout() && !bFixed ? pDialog->minimumSizeHint() : QSize();
    const QRect rc = OpeningGeometry(pAnchor ? ShownFrame(pAnchor) : QRect(), pScreen->availableGeometry(),
                                     pDialog->size(), szContent);
    if (!bFixed && rc.size() != pDialog->size())
        pDialog->resize(rc.size());
    // Moved: a window manager keeps the position, and the next opening of
    // the same dialog keeps where it was left.
    pDialog->move(rc.topLeft());
}

} // namespace DialogGeometry
