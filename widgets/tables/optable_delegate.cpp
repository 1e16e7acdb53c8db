#include "optable_delegate.h"

#include "optable_view.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QPixmap& pixmap(int n)
{
    static const QPixmap s_pix[4] = {QPixmap(QStringLiteral(":/pic/button/edit_normal.png")),
                                     QPixmap(QStringLiteral(":/pic/button/del_normal.png")),
                                     QPixmap(QStringLiteral(":/pic/button/edit_active.png")),
                                     QPixmap(QStringLiteral(":/pic/button/del_active.png"))};
    return s_pix[n];
}

} // namespace

OpTableDelegate::OpTableDelegate(OpTableViewEx* pView, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(pView)
{
}

void OpTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!m_pView || index.column() != m_pView->OpColumn())
        return;
    m_pView->SetOperationRect(index, option.rect);
    const QRect rcEdit = OpTableViewEx::EditIconRect(option.rect);
    const QRect rcDel = OpTableViewEx::DelIconRect(option.rect);
    const bool bSelected = option.state & QStyle::State_Selected;
    int nEdit = bSelected ? 2 : 0;
    int nDel = bSelected ? 3 : 1;
    const int nHover = m_pView->HoverState(index.row());
    const QColor clrHover(80, 152, 224);
    if (nHover == OpTableViewEx::HOVER_EDIT) {
        painter->fillRect(rcEdit, clrHover);
        nEdit = 2;
    } else if (nHover == OpTableViewEx::HOVER_DEL) {
        painter->fillRect(rcDel, clrHover);
        nDel = 3;
    }
    painter->drawPixmap(rcEdit.topLeft(), pixmap(nEdit));
    painter->drawPixmap(rcDel.topLeft(), pixmap(nDel));
}
