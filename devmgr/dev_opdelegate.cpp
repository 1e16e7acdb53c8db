#include "dev_opdelegate.h"
#include "widgets/pictures/picture_decode.h"

#include "dev_optableview.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

QPixmap picture(const QString& strFile)
{
    QPixmap pix;
    if (!QPixmapCache::find(strFile, &pix)) {
        pix = FilePixmap(strFile);
        QPixmapCache::insert(strFile, pix);
    }
    return pix;
}

} // namespace

DevOpDelegate::DevOpDelegate(DevOpTableView* pView, int nOpColumn, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(pView)
    , m_nOpColumn(nOpColumn)
{
}

void DevOpDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.canConvert<QColor>())
        opt.palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
    NoFocusDelegate::paint(painter, opt, index);
    if (index.column() != m_nOpColumn || !m_pView)
        return;
    m_pView->SetRowRect(index, option.rect);
    const QRect& rc = option.rect;
    const QVector<int> vecBtn = m_pView->Buttons();
    for (int k = 0; k < vecBtn.size(); ++k) {
        const bool bTall = vecBtn.at(k) == 7;
        const int y = bTall ? rc.top() + (rc.height() - 32) / 2 - 4 : rc.top() + (rc.height() - 24) / 2;
        painter->drawPixmap(rc.left() + 32 * k, y, picture(m_pView->GetBtnStyle(index.row(), vecBtn.at(k))));
    }
}

DevManageDelegate::DevManageDelegate(DevOpTableView* pView, QObject* parent)
    : DevOpDelegate(pView, 7, parent)
{
}

DecoderDevItemDelegate::DecoderDevItemDelegate(DevOpTableView* pView, QObject* parent)
    : DevOpDelegate(pView, 6, parent)
{
}
