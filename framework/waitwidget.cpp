/*
 * Covers a widget with a dark layer and a centred or filling animation. AttachTo makes the overlay
 * a child of the covered widget and filters its events; showEvent then places the label and tries
 * to grab a picture of what is on screen. paintEvent draws that picture if there is one and a
 * translucent fill if not. A resize or a hide drops the picture, so it lives for one show at most.
 */
#include "waitwidget.h"

#include "framework/shown_movie.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

namespace {
// Label sides: the 54x54 animation sits centred in a 60x60 label.
const int kSmallSide = 60;
const int kLargeSide = 100;
// Out of 255: a white pixel (255) beneath the backdrop comes out at 255 - 150 = 105.
const int kBackdropAlpha = 150;
// Shared by all overlays and read when one is shown, so a change leaves an overlay already on
// screen as it is.
bool g_bSnapshot = true;
} // namespace

WaitWidget::WaitWidget(bool bSmall)
    : m_bSmall(bSmall)
{
    Init(bSmall ? new QMovie(QStringLiteral(":/pic/gif/loading_s.gif")) : new QMovie(QStringLiteral(":/pic/gif/loading.gif")));
}

WaitWidget::WaitWidget(QMovie* pMovie, bool bFillLabel)
    : m_bSmall(false)
    , m_bFillLabel(bFillLabel)
{
    Init(pMovie);
}

void WaitWidget::Init(QMovie* pMovie)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("WaitWidget"));
    setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);

    m_pLabel = new QLabel(this);
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    m_pLabel->setFocusPolicy(Qt::NoFocus);
    m_pMovie = pMovie;
    m_pMovie->setParent(this);
    // Runs only while the overlay shows.
    ShownMovie::Bind(m_pLabel, m_pMovie);
    if (m_bFillLabel) {
        m_pLabel->setScaledContents(true);
    } else {
        const int nSide = m_bSmall ? kSmallSide : kLargeSide;
        m_pLabel->resize(nSide, nSide);
        m_pLabel->setAlignment(Qt::AlignCenter);
    }
    // An explicit hide, so that showing the covered widget later does not bring the overlay up
    // with it.
    hide();
}

WaitWidget::~WaitWidget()
{
    // A QPointer: it reads null if the covered widget was destroyed first.
    if (m_pAttached)
        m_pAttached->removeEventFilter(this);
}

void WaitWidget::AttachTo(QWidget* pWidget)
{
    if (m_pAttached)
        m_pAttached->removeEventFilter(this);
    // setParent drops the window type: from here on an ordinary child.
    setParent(pWidget);
    m_pAttached = pWidget;
    if (pWidget)
        pWidget->installEventFilter(this);
}

QWidget* WaitWidget::GetAttached() const
{
    return m_pAttached;
}

bool WaitWidget::IsSmall() const
{
    return m_bSmall;
}

QMovie* WaitWidget::GetMovie() const
{
    return m_pMovie;
}

QLabel* WaitWidget::GetLabel() const
{
    return m_pLabel;
}

bool WaitWidget::HasSnapshot() const
{
    return !m_oSnapshot.isNull();
}

void WaitWidget::SetSnapshotBackdrop(bool bOn)
{
    g_bSnapshot = bOn;
}

// Runs from showEvent, before the overlay has painted, so the grab does not contain the overlay
// itself. Each early return leaves the snapshot null, and paintEvent falls back to the translucent
// fill.
void WaitWidget::TakeSnapshot()
{
    DropSnapshot();
    QWidget* pCovered = parentWidget();
    if (!g_bSnapshot || !pCovered || !pCovered->isVisible() || size().isEmpty())
        return;
    QWidget* pWindow = pCovered->window();
    QScreen* pScreen = pWindow->screen();
    if (!pScreen || !pWindow->windowHandle() || !pWindow->windowHandle()->isExposed())
        return;
    // What the window's surface shows now, native children included.
    const QPoint oAt = mapTo(pWindow, QPoint(0, 0));
    QPixmap oShot = pScreen->grabWindow(pWindow->winId(), oAt.x(), oAt.y(), width(), height());
    // The grab is in device pixels: at ratio 2 a 400x300 overlay needs an 800x600 picture. One cut
    // short would be stretched by paintEvent, so it is refused.
    if (oShot.isNull() || oShot.size() / oShot.devicePixelRatio() != size())
        return;
    {
        // The block ends the painter before the pixmap is shared with m_oSnapshot.
        QPainter painter(&oShot);
        painter.fillRect(QRect(QPoint(0, 0), oShot.size()), QColor(0, 0, 0, kBackdropAlpha));
    }
    m_oSnapshot = oShot;
    // Set only together with a snapshot and cleared in DropSnapshot: the translucent fill needs Qt
    // to paint what lies beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void WaitWidget::DropSnapshot()
{
    if (m_oSnapshot.isNull())
        return;
    m_oSnapshot = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WaitWidget::PlaceLabel()
{
    if (m_bFillLabel) {
        m_pLabel->setGeometry(0, 0, width(), height());
        return;
    }
    const int nHalf = (m_bSmall ? kSmallSide : kLargeSide) / 2;
    // In a 400x300 overlay the large label goes to (200 - 50, 150 - 50) = (150, 100), the small
    // one to (170, 120).
    m_pLabel->move(width() / 2 - nHalf, height() / 2 - nHalf);
}

bool WaitWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pAttached && !isHidden()) {
        if (pEvent->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(pEvent)->size();
            // The snapshot no longer fits what the widget lays out anew.
            DropSnapshot();
            setGeometry(0, 0, size.width(), size.height());
            PlaceLabel();
            update();
        } else if (pEvent->type() == QEvent::Close) {
            // Both are needed: the ignored event makes close() report failure, and returning true
            // keeps it from the widget's own closeEvent.
            pEvent->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void WaitWidget::keyPressEvent(QKeyEvent* pEvent)
{
    pEvent->ignore();
}

void WaitWidget::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    if (!m_oSnapshot.isNull())
        painter.drawPixmap(rect(), m_oSnapshot);
    else
        painter.fillRect(rect(), QColor(0, 0, 0, kBackdropAlpha));
}

void WaitWidget::showEvent(QShowEvent* pEvent)
{
    // Resizes are not followed while hidden, so the label may be out of place by now.
    PlaceLabel();
    TakeSnapshot();
    QWidget::showEvent(pEvent);
}

void WaitWidget::hideEvent(QHideEvent* pEvent)
{
    DropSnapshot();
    QWidget::hideEvent(pEvent);
}
