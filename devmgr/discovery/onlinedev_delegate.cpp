#include "onlinedev_delegate.h"
#include "widgets/pictures/picture_decode.h"

#include "framework/txt_rc.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

OnLineDevDelegate::OnLineDevDelegate(QAbstractItemView* pView)
    : NoFocusDelegate(nullptr)
    , m_pView(pView)
{
}

void OnLineDevDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.isValid())
        opt.palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
    QStyle* pStyle = opt.widget ? opt.widget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QString strIcon;
    if (index.column() == 0)
        strIcon = TxtRc::DevIcon(index.data(Qt::UserRole).toInt());
    else if (index.column() == 2 && index.data(Qt::UserRole).toBool())
        strIcon = QStringLiteral(":/pic/button/acknowledge_active.png");
    if (strIcon.isEmpty())
        return;
    const QPixmap pix = FilePixmap(strIcon);
    const QRect& rc = option.rect;
    painter->drawPixmap(rc.left(), rc.top() + (rc.height() - 24) / 2, pix);
}
