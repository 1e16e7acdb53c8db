/*
 * Paints a frame and, for kinds 1 to 4, an icon straddling its top edge. SetKind stores the kind
 * and schedules a repaint; paintEvent turns the kind into a resource path and places the frame by
 * the icon's size.
 */
#include "customdraw.h"
#include "widgets/pictures/picture_decode.h"

#include <QPainter>
#include <QPixmap>

CustomDraw::CustomDraw(QWidget* parent)
    : QWidget(parent)
{
}

void CustomDraw::SetKind(int nKind)
{
    m_nKind = nKind;
    update();
}

QString CustomDraw::IconOf(int nKind)
{
    switch (nKind) {
    case 1:
        return QStringLiteral(":/pic/service/custom_qq.png");
    case 2:
        return QStringLiteral(":/pic/service/custom_wechat.png");
    case 3:
        return QStringLiteral(":/pic/service/custom_hotline.png");
    case 4:
        return QStringLiteral(":/pic/service/custom_support.png");
    default:
        return QString();
    }
}

void CustomDraw::paintEvent(QPaintEvent* /*event*/)
{
    const QString strIcon = IconOf(m_nKind);
    const QPixmap oIcon = strIcon.isEmpty() ? QPixmap() : FilePixmap(strIcon);
    const QRect r = rect();
    const int ph = oIcon.height();
    const int pw = oIcon.width();
    QPainter p(this);
    p.setPen(QColor(QStringLiteral("#EEEEEE")));
    // Half the icon's height stays free above the edge: an icon 40 pixels high puts the line at
    // 20. A null pixmap has height 0, so without an icon the edge runs along the widget's top.
    const int yTop = r.top() + ph / 2;
    p.drawLine(r.left(), yTop, r.right(), yTop);
    p.drawLine(r.right(), yTop, r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.left(), yTop);
    if (!oIcon.isNull())
        p.drawPixmap(r.left() + (r.right() - r.left()) / 2 - pw / 2, r.top(), oIcon);
}
