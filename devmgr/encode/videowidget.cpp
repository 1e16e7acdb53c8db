#include "videowidget.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "widgets/panels/form_full_screen.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTextCodec>

namespace {

int roundHalfAway(double q)
{
    return static_cast<int>(q >= 0 ? q + 0.5 : q - 0.5);
}

} // namespace

void* CVideoWidget::HwndOf(QWidget* pWidget)
{
    return reinterpret_cast<void*>(pWidget->winId());
}

CVideoWidget::CVideoWidget(QWidget* parent)
    : QWidget(parent)
{
    m_rcFrame = frameGeometry();
}

CVideoWidget::~CVideoWidget() = default;

int CVideoWidget::UnitsToPixels(int u, int span)
{
    return roundHalfAway(static_cast<double>(qint64(u) * span) / 9999.0);
}

int CVideoWidget::PixelsToUnits(int px, int span)
{
    if (span == 0)
        return 0;
    return roundHalfAway(static_cast<double>(qint64(px) * 9999) / span);
}

int CVideoWidget::PlayLive(qint64 lChnId, void* hwnd)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_lChnId = lChnId;
    m_pPlayHwnd = hwnd;
    if (pSvc->AvPlayLive(lChnId, hwnd, STREAM_TYPE_MAIN) != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Media stream not ready.")));
    pSvc->AvSetOSDAreaRect(hwnd, &m_stAreas);
    return 0;
}

void CVideoWidget::StopPlay(void* hwnd)
{
    CServiceManager::GetInstance()->AvStopPlay(hwnd);
    if (hwnd == m_pPlayHwnd)
        m_pPlayHwnd = nullptr;
}

void CVideoWidget::SetOsdArea(int n, QPoint pos, const QString& strLabel, int nShow)
{
    if (n < 0 || n >= 8)
        return;
    COSDArea& a = m_stAreas[n];
    a.rcArea.moveTopLeft(QPoint(UnitsToPixels(pos.x(), width()), UnitsToPixels(pos.y(), height())));
    a.strText = strLabel.toStdString();
    QTextCodec* pCodec = QTextCodec::codecForLocale();
    a.nTextLen = pCodec ? pCodec->fromUnicode(strLabel).size() : strLabel.toLocal8Bit().size();
    a.nShow = nShow;
    m_ptAreaPos[n] = pos;
}

void CVideoWidget::MoveOsdArea(int n, QPoint pos)
{
    if (n < 0 || n >= 8)
        return;
    m_ptAreaPos[n] = pos;
    m_stAreas[n].rcArea.moveTopLeft(QPoint(UnitsToPixels(pos.x(), width()), UnitsToPixels(pos.y(), height())));
}

void CVideoWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    for (int i = 0; i < 8; ++i) {
        const COSDArea& a = m_stAreas[i];
        if (a.nShow != 0 && !a.strText.empty() && a.rcArea.contains(m_ptPress)) {
            m_nDragArea = i;
            break;
        }
    }
}

void CVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || m_nDragArea == -1)
        return;
    const int i = m_nDragArea;
    const int w = m_rcFrame.width();
    const int h = m_rcFrame.height();
    const int stepX = event->pos().x() - m_ptPress.x();
    const int stepY = event->pos().y() - m_ptPress.y();
    m_ptPress = event->pos();
    setCursor(Qt::SizeAllCursor);
    QRect& rc = m_stAreas[i].rcArea;
    int left = rc.left() + stepX;
    int top = rc.top() + stepY;
    if (left < 0)
        left = 0;
    else if (left > w - 30)
        left = w - 30;
    if (top < 0)
        top = 0;
    else if (top > h - 16)
        top = h - 16;
    rc.moveTopLeft(QPoint(left, top));
    m_ptAreaPos[i] = QPoint(PixelsToUnits(left, w), PixelsToUnits(top, h));
}

void CVideoWidget::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    setCursor(Qt::ArrowCursor);
    if (m_nDragArea != -1) {
        const int n = m_nDragArea;
        m_nDragArea = -1;
        emit sigAreaPosChanged(ulong(n), m_ptAreaPos[n]);
    }
}

void CVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bNormal)
        m_FullScreen_slot();
    else
        m_RestoreScreen_slot();
}

void CVideoWidget::m_FullScreen_slot()
{
    m_szFixed = QSize(minimumWidth() == maximumWidth() ? minimumWidth() : -1,
                      minimumHeight() == maximumHeight() ? minimumHeight() : -1);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FormFullScreen::Enter(this);
    FormFullScreen::ShowOverScreen(this);
    m_bNormal = false;
    HandOverWindow();
}

void CVideoWidget::m_RestoreScreen_slot()
{
    m_bNormal = true;
    FormFullScreen::Leave(this, [this] {
        if (m_szFixed.width() > 0 && m_szFixed.height() > 0)
            setFixedSize(m_szFixed);
        HandOverWindow();
    });
}

void CVideoWidget::HandOverWindow()
{
    if (!m_pPlayHwnd)
        return;
    void* hwnd = HwndOf(this);
    if (hwnd == m_pPlayHwnd)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->AvStopPlay(m_pPlayHwnd);
    m_pPlayHwnd = hwnd;
    pSvc->AvPlayLive(m_lChnId, hwnd, STREAM_TYPE_MAIN);
    pSvc->AvSetOSDAreaRect(hwnd, &m_stAreas);
}

void CVideoWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_pFullScreenAct = new QAction(tr("Full Screen"), this);
    m_pRestoreAct = new QAction(tr("Exit Full Screen"), this);
    m_pMenu = new QMenu(this);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CVideoWidget::m_FullScreen_slot);
    connect(m_pRestoreAct, &QAction::triggered, this, &CVideoWidget::m_RestoreScreen_slot);
    m_pMenu->addAction(m_bNormal ? m_pFullScreenAct : m_pRestoreAct);
    m_pMenu->exec(mapToGlobal(event->pos()));
    delete m_pMenu;
    m_pMenu = nullptr;
    delete m_pFullScreenAct;
    m_pFullScreenAct = nullptr;
    delete m_pRestoreAct;
    m_pRestoreAct = nullptr;
}

void CVideoWidget::resizeEvent(QResizeEvent* /*event*/)
{
    for (int i = 0; i < 8; ++i)
        m_stAreas[i].rcArea.moveTopLeft(
            QPoint(UnitsToPixels(m_ptAreaPos[i].x(), width()), UnitsToPixels(m_ptAreaPos[i].y(), height())));
    m_rcFrame = frameGeometry();
}
