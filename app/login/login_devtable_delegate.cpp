#include "login_devtable_delegate.h"
#include "widgets/pictures/picture_decode.h"

#include "login_devtable_model.h"
#include "login_devtable_view.h"

#include "framework/txt_rc.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

void DrawPicture(QPainter* painter, int x, int y, const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    QPixmap pix;
    if (!QPixmapCache::find(strPath, &pix)) {
        pix = FilePixmap(strPath);
        if (pix.isNull())
            return;
        QPixmapCache::insert(strPath, pix);
    }
    painter->drawPixmap(x, y, pix);
}

} // namespace

LoginDevItemDelegate::LoginDevItemDelegate(LoginDevViewEx* pView, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(pView)
{
}

LoginDevItemDelegate::~LoginDevItemDelegate() = default;

void LoginDevItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    const QRect rc = option.rect;
    const bool bOnline = index.data(LoginDevModelEx::OnlineRole).toBool();
    switch (index.column()) {
    case LoginDevModelEx::ColState:
        DrawPicture(painter, rc.x(), rc.y() + (rc.height() - 8) / 2,
                    bOnline ? QStringLiteral(":/pic/status/status_online.png")
                            : QStringLiteral(":/pic/status/status_offline.png"));
        break;
    case LoginDevModelEx::ColIcon:
        DrawPicture(painter, rc.x(), rc.y() + (rc.height() - 24) / 2,
                    TxtRc::LoginDevIcon(index.data(Qt::UserRole).toInt(), bOnline));
        break;
    case LoginDevModelEx::ColCurrent:
        if (index.data(Qt::UserRole).toBool())
            DrawPicture(painter, rc.x(), rc.y() + (rc.height() - 8) / 2,
                        QStringLiteral(":/pic/button/acknowledge_active.png"));
        break;
    case LoginDevModelEx::ColOperation:
        if (m_pView) {
            m_pView->SetOperationRect(index, rc);
            const int y = rc.y() + (rc.height() - 24) / 2;
            DrawPicture(painter, rc.x(), y, m_pView->GetOperationIcon(index.row(), 0));
            DrawPicture(painter, rc.x() + LoginDevViewEx::kDeleteOffset, y, m_pView->GetOperationIcon(index.row(), 5));
        }
        break;
    default:
        break;
    }
}
