#include "framework/dialogex.h"

#include "framework/dialog_geometry.h"
#include "framework/dialog_look.h"
#include "framework/dialogtitle.h"
#include "framework/window_front.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

DialogEx::DialogEx(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setContentsMargins(1, 1, 1, 1);
    // Hover moves must reach the dialog, or the edge zones are never found
    // and the edges cannot resize it.
    setMouseTracking(true);

    m_pTitle = new DialogTitle(this);
    m_pTitle->move(1, 1);
    connect(m_pTitle, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
    DialogLook::AddShadow(this);
}

DialogEx::~DialogEx()
{
    delete m_pTitle;
    m_pTitle = nullptr;
}

void DialogEx::SetTitle(const QString& strText)
{
    m_strTitle = strText;
    m_pTitle->SetTitle(strText);
}

void DialogEx::SetCanMaximize(bool bCanMaximize)
{
    m_bCanMaximize = bCanMaximize;
    m_pTitle->SetMaxBtnVisible(false);
}

void DialogEx::SetCloseBtnHidden(bool bHidden)
{
    m_pTitle->SetCloseBtnHidden(bHidden);
}

bool DialogEx::IsFixedSize() const
{
    return minimumSize() == maximumSize();
}

void DialogEx::OnMaxWindow()
{
    if (m_bCanMaximize) {
        if (m_bMaximized) {
            m_bMaximized = false;
            setContentsMargins(1, 1, 1, 1);
            showNormal();
            setGeometry(m_rcNormal);
            m_pTitle->SetMaximized(false);
            m_pTitle->SetMaxChecked(false);
        } else {
            m_bMaximized = true;
            m_rcNormal = geometry();
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
            m_pTitle->SetMaximized(true);
            m_pTitle->SetMaxChecked(true);
        }
    }
    repaint();
}

void DialogEx::OnCloseWindow()
{
    if (m_bMaximized)
        OnMaxWindow();
    reject();
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLeftPressed = true;
        m_ptPress = event->globalPos();
    }
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bLeftPressed = false;
}

void DialogEx::EvaluateZone(const QPoint& ptGlobal)
{
    const QRect rcFrame(mapToGlobal(QPoint(0, 0)), size());
    const bool bResizable = m_bCanMaximize && !IsFixedSize();
    const DialogGeometry::Zone zone = DialogGeometry::ZoneAt(rcFrame, ptGlobal, bResizable);
    m_nResizeZone = zone;
    setCursor(DialogGeometry::CursorOf(zone));
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pTitle->IsMaximized())
        return;
    if (!m_bLeftPressed) {
        EvaluateZone(event->globalPos());
        return;
    }
    const auto zone = static_cast<DialogGeometry::Zone>(m_nResizeZone);
    if (zone == DialogGeometry::ZoneNone)
        return;
    const QRect rcFrame(mapToGlobal(QPoint(0, 0)), size());
    const QRect rc = DialogGeometry::DraggedGeometry(rcFrame, zone, event->globalPos(), minimumSize(), maximumSize());
    resize(rc.size());
    // move() takes the position in the parent's coordinates.
    move(isWindow() ? rc.topLeft() : parentWidget()->mapFromGlobal(rc.topLeft()));
}

void DialogEx::leaveEvent(QEvent* event)
{
    // Outside, a new press must not resize from a stale zone; a drag in
    // progress keeps its zone when a fast move leaves the dialog.
    if (!m_bLeftPressed)
        m_nResizeZone = DialogGeometry::ZoneNone;
    setCursor(Qt::ArrowCursor);
    QDialog::leaveEvent(event);
}

void DialogEx::resizeEvent(QResizeEvent* event)
{
    if (m_bMaximized)
        m_pTitle->setGeometry(0, 0, width(), kTitleHeight);
    else
        m_pTitle->setGeometry(1, 1, width() - 2, kTitleHeight);
    QDialog::resizeEvent(event);
}

void DialogEx::setVisible(bool bVisible)
{
    const bool bUnmapped = !bVisible && isVisible() && windowHandle() && !windowHandle()->isExposed()
                           && QGuiApplication::platformName() == QLatin1String("xcb");
    QDialog::setVisible(bVisible);
    if (bUnmapped && !isVisible())
        destroy();
}

void DialogEx::showEvent(QShowEvent* event)
{
    SetTitle(m_strTitle.isEmpty() ? windowTitle() : m_strTitle);
    WindowFront::Activate(this);
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || IsFixedSize())
        SetCanMaximize(false);
    QDialog::showEvent(event);
    // Frameless and without a window manager's placement: over its parent.
    if (!m_bMaximized)
        DialogGeometry::PlaceOnOpen(this);
}
