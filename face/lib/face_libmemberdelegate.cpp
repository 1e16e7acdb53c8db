#include "face/lib/face_libmemberdelegate.h"

#include "face/lib/face_libmemberview.h"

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

FaceLibMemberDelegate::FaceLibMemberDelegate(FaceLibMemberViewEx* pView, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(pView)
{
}

void FaceLibMemberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != FaceLibMemberViewEx::OPERATION_COLUMN || !m_pView)
        return;
    m_pView->SetOperationRect(index, option.rect);
    const QRect rcEdit = FaceLibMemberViewEx::EditIconRect(option.rect);
    const QRect rcDel = FaceLibMemberViewEx::DelIconRect(option.rect);
    const bool bSelected = option.state & QStyle::State_Selected;
    int nEdit = bSelected ? 2 : 0;
    int nDel = bSelected ? 3 : 1;
    const int nHover = m_pView->HoverState(index.row());
    const QColor clrHover(80, 152, 224);
    if (nHover == FaceLibMemberViewEx::HOVER_EDIT) {
        painter->fillRect(rcEdit, clrHover);
        nEdit = 2;
    } else if (nHover == FaceLibMemberViewEx::HOVER_DEL) {
        painter->fillRect(rcDel, clrHover);
        nDel = 3;
    }
    painter->drawPixmap(rcEdit.topLeft(), pixmap(nEdit));
    painter->drawPixmap(rcDel.topLeft(), pixmap(nDel));
}
