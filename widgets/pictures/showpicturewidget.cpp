#include "showpicturewidget.h"
#include "widgets/pictures/picture_decode.h"

#include "ui_showpicturewidget.h"

#include "framework/color_define.h"
#include "picture_decode.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
const double kMinZoom = 1.0;
const double kMaxZoom = 5.0;
const double kZoomStep = 0.5;
} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CShowPictureWidget)
{
    m_pUi->setupUi(this); // binds on_btnPrev_clicked and on_btnNext_clicked
    m_pUi->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    m_pUi->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    m_itCurChn = m_mapPictures.end();
    m_szDisplay = size();
    setAutoFillBackground(true);
    setMouseTracking(true);
}

CShowPictureWidget::~CShowPictureWidget()
{
    delete m_pUi;
}

CHN_ID CShowPictureWidget::GetCurChannel() const
{
    return m_itCurChn == m_mapPictures.end() ? 0 : m_itCurChn->first;
}

void CShowPictureWidget::SetCurrentChannel(std::map<CHN_ID, SNAP_LIST>::iterator it)
{
    m_itCurChn = it;
    m_lstCurPic = QList<CSnapBean>(it->second.begin(), it->second.end());
}

void CShowPictureWidget::SetPictures(std::map<CHN_ID, SNAP_LIST> pictures)
{
    m_mapPictures = std::move(pictures);
    m_itCurChn = m_mapPictures.end();
    for (auto it = m_mapPictures.begin(); it != m_mapPictures.end(); ++it) {
        if (!it->second.empty()) {
            SetCurrentChannel(it);
            ShowEntry(0);
            return;
        }
    }
    m_pixSource = QPixmap();
    m_lstCurPic.clear();
    m_nCurIndex = -1;
    Fit();
    update();
}

void CShowPictureWidget::Clear()
{
    SetPictures(std::map<CHN_ID, SNAP_LIST>());
    m_nRow = 0;
    m_pixSource = QPixmap();
    Fit();
    update();
}

void CShowPictureWidget::ShowPictureData(int row, const QByteArray& data)
{
    m_nRow = row;
    QPixmap pixmap;
    LoadPicture(pixmap, data);
    m_pixSource = pixmap;
    Fit();
    update();
}

void CShowPictureWidget::SetPrevNextEnabled(bool enabled, bool visible)
{
    m_pUi->btnPrev->setEnabled(enabled);
    m_pUi->btnNext->setEnabled(enabled);
    m_pUi->btnPrev->setVisible(visible);
    m_pUi->btnNext->setVisible(visible);
}

int CShowPictureWidget::GetCurRow()
{
    return m_nRow;
}

void CShowPictureWidget::LoadEntry(int index)
{
    m_nCurIndex = index;
    m_pixSource = FilePixmap(QString::fromStdString(m_lstCurPic.at(index).strFilePath));
    Fit();
    update();
}

void CShowPictureWidget::ShowEntry(int index)
{
    if (index < 0 || index >= m_lstCurPic.size())
        return;
    LoadEntry(index);
    emit picture_changed(GetCurChannel(), index);
}

void CShowPictureWidget::PicturePreview(CHN_ID lChnId, int index)
{
    const auto it = m_mapPictures.find(lChnId);
    if (it != m_mapPictures.end() && !it->second.empty()) {
        // An index the channel does not have changes nothing, so the
        // current index always belongs to the current list.
        if (index < 0 || index >= int(it->second.size()))
            return;
        SetCurrentChannel(it);
    }
    if (index >= 0 && index < m_lstCurPic.size())
        LoadEntry(index);
}

bool CShowPictureWidget::StepChannel(bool bForward)
{
    if (m_mapPictures.empty() || m_itCurChn == m_mapPictures.end())
        return false;
    auto it = m_itCurChn;
    for (size_t n = 0; n < m_mapPictures.size(); ++n) {
        if (bForward) {
            if (++it == m_mapPictures.end())
                it = m_mapPictures.begin();
        } else {
            if (it == m_mapPictures.begin())
                it = m_mapPictures.end();
            --it;
        }
        if (!it->second.empty()) {
            SetCurrentChannel(it);
            return true;
        }
    }
    return false;
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    --m_nRow;
    emit linkPictureRow(m_nRow);
    if (m_lstCurPic.isEmpty())
        return;
    int index = m_nCurIndex - 1;
    if (index < 0) {
        if (!StepChannel(false))
            return;
        index = m_lstCurPic.size() - 1;
    }
    ShowEntry(index);
}

void CShowPictureWidget::on_btnNext_clicked()
{
    ++m_nRow;
    emit linkPictureRow(m_nRow);
    if (m_lstCurPic.isEmpty())
        return;
    int index = m_nCurIndex + 1;
    if (index >= m_lstCurPic.size()) {
        if (!StepChannel(true))
            return;
        index = 0;
    }
    ShowEntry(index);
}

double CShowPictureWidget::NextZoom(double dZoom, int nDelta)
{
    if (nDelta > 0) {
        dZoom += kZoomStep;
        return dZoom > kMaxZoom - kZoomStep ? kMaxZoom : dZoom;
    }
    dZoom -= kZoomStep;
    return dZoom < kMinZoom + kZoomStep ? kMinZoom : dZoom;
}

QPoint CShowPictureWidget::ZoomOffset(const QPoint& ptMouse, const QPoint& ptOffset, double dOldZoom,
                                      double dNewZoom)
{
    const double dRatio = dNewZoom / dOldZoom;
    const int u = int((ptMouse.x() - ptOffset.x()) * dRatio);
    const int v = int((ptMouse.y() - ptOffset.y()) * dRatio);
    return QPoint(ptMouse.x() - u, ptMouse.y() - v);
}

QPoint CShowPictureWidget::LimitOffset(const QPoint& ptOffset, const QSize& szDisplay, const QSize& szWidget)
{
    int x = qMin(ptOffset.x(), 0);
    int y = qMin(ptOffset.y(), 0);
    if (szDisplay.width() + x < szWidget.width())
        x = szWidget.width() - szDisplay.width();
    if (szDisplay.height() + y < szWidget.height())
        y = szWidget.height() - szDisplay.height();
    return QPoint(x, y);
}

void CShowPictureWidget::LimitOffsets()
{
    const QPoint pt = LimitOffset(QPoint(m_nXOffset, m_nYOffset), m_szDisplay, size());
    m_nXOffset = pt.x();
    m_nYOffset = pt.y();
}

// Zoom and pan start afresh: the picture fills the widget.
void CShowPictureWidget::Fit()
{
    m_dZoom = kMinZoom;
    m_nXOffset = 0;
    m_nYOffset = 0;
    m_szDisplay = size();
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptLast = event->pos();
    QWidget::mousePressEvent(event);
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::mouseReleaseEvent(event);
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const QPoint ptDelta = event->pos() - m_ptLast;
        m_nXOffset += ptDelta.x();
        m_nYOffset += ptDelta.y();
        m_ptLast = event->pos();
        LimitOffsets();
        update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    const int nDelta = event->angleDelta().y();
    if (nDelta == 0) { // a sideways scroll is no zoom step
        event->ignore();
        return;
    }
    const double dOldZoom = m_dZoom;
    m_dZoom = NextZoom(dOldZoom, nDelta);
    const QPoint ptOffset =
        ZoomOffset(event->position().toPoint(), QPoint(m_nXOffset, m_nYOffset), dOldZoom, m_dZoom);
    m_nXOffset = ptOffset.x();
    m_nYOffset = ptOffset.y();
    m_szDisplay = QSize(int(width() * m_dZoom), int(height() * m_dZoom));
    LimitOffsets();
    update();
    event->accept();
}

void CShowPictureWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), CLR_PICTURE_BG);
        if (!m_pixSource.isNull() && !m_szDisplay.isEmpty()) {
            // Scaled while drawing: only the visible part is ever rendered.
            painter.translate(m_nXOffset, m_nYOffset);
            painter.scale(double(m_szDisplay.width()) / m_pixSource.width(),
                          double(m_szDisplay.height()) / m_pixSource.height());
            painter.drawPixmap(0, 0, m_pixSource);
        }
    }
    QWidget::paintEvent(event);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    Fit();
    QWidget::resizeEvent(event);
}
