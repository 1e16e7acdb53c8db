/*
 * Paints the thumbnail and a view rectangle whose coordinates are widget pixels, measured from the
 * box's corner and not from the picture's. The rectangle comes in whole through drawRectSlot or is
 * shifted by a drag, which holds it to the picture and reports it with the picture's offset taken
 * off. SetPicSize supplies the size from which that offset and the limits follow, so it has to
 * match the pixmap given to SetPixmap.
 */
#include "mapprevwdt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

MapPrevWdt::MapPrevWdt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPrevWdt"));
    setAutoFillBackground(true);
    resize(400, 300);
}

MapPrevWdt::~MapPrevWdt() = default;

void MapPrevWdt::SetPicSize(double dWidth, double dHeight)
{
    m_dPicW = dWidth;
    m_dPicH = dHeight;
}

void MapPrevWdt::SetPixmap(const QPixmap& pix)
{
    m_pixThumb = pix;
    update();
}

void MapPrevWdt::drawRectSlot(double x, double y, double w, double h)
{
    m_dRectX = x;
    m_dRectY = y;
    m_dRectW = w;
    m_dRectH = h;
    update();
}

// For a picture 200 wide PicLeft() is (280 - 200) / 2 = 40, so its right edge is at 240: a
// rectangle at x 180 and 100 wide is filled for 60. The outline in paintEvent keeps the full size.
QRectF MapPrevWdt::FillRect() const
{
    double w = m_dRectW;
    double h = m_dRectH;
    if (m_dRectX + w > PicLeft() + m_dPicW)
        w = PicLeft() + m_dPicW - m_dRectX;
    if (m_dRectY + h > PicTop() + m_dPicH)
        h = PicTop() + m_dPicH - m_dRectY;
    return QRectF(m_dRectX, m_dRectY, w, h);
}

void MapPrevWdt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption opt;
    opt.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
    if (!m_pixThumb.isNull())
        painter.drawPixmap((width() - m_pixThumb.width()) / 2, (height() - m_pixThumb.height()) / 2, m_pixThumb);

    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    outline << QPointF(m_dRectX, m_dRectY) << QPointF(m_dRectX + m_dRectW, m_dRectY)
            << QPointF(m_dRectX + m_dRectW, m_dRectY + m_dRectH) << QPointF(m_dRectX, m_dRectY + m_dRectH);
    painter.setPen(QColor(0xd3, 0xd3, 0xd3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, Qt::WindingFill);
    painter.fillRect(FillRect(), QBrush(QColor(0xf7, 0xff, 0x57), Qt::Dense4Pattern));
}

void MapPrevWdt::mousePressEvent(QMouseEvent* event)
{
    m_ptLast = event->pos();
    QWidget::mousePressEvent(event);
}

void MapPrevWdt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint ptDiff = event->pos() - m_ptLast;
    m_dRectX += ptDiff.x();
    m_dRectY += ptDiff.y();
    if (m_dRectX < PicLeft())
        m_dRectX = PicLeft();
    else if (m_dRectX + m_dRectW > PicLeft() + m_dPicW)
        m_dRectX = PicLeft() + m_dPicW - m_dRectW;
    if (m_dRectY < PicTop())
        m_dRectY = PicTop();
    else if (m_dRectY + m_dRectH > PicTop() + m_dPicH)
        m_dRectY = PicTop() + m_dPicH - m_dRectH;
    update();
    emit moveMapSig(m_dRectX - PicLeft(), m_dRectY - PicTop(), m_dRectW, m_dRectH);
    QWidget::mouseMoveEvent(event);
    // Moving the reference point along makes the next event add just the step since this one, not
    // the whole way since the press.
    m_ptLast = event->pos();
}
