#include "playback_rowpaint.h"
#include "widgets/pictures/picture_decode.h"

#include "framework/color_define.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QAbstractItemDelegate>
#include <QScrollBar>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QModelIndex>
#include <QPainter>
#include <QPointer>

namespace playback_rows {

namespace {

const char kFold[] = ":/pic/button/playback_tree_fold.png";
const char kUnfold[] = ":/pic/button/playback_tree_unfold.png";

class PictureCache : public QObject
{
public:
    using QObject::QObject;
    QPixmap Get(const QString& strPath)
    {
        auto it = m_mapPictures.constFind(strPath);
        if (it == m_mapPictures.constEnd())
            it = m_mapPictures.insert(strPath, FilePixmap(strPath));
        return *it;
    }

private:
    QHash<QString, QPixmap> m_mapPictures;
};

} // namespace

QString TimeText(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
}

QString SpanText(N_TIME_T tBegin, N_TIME_T tEnd)
{
    return TimeText(tBegin) + QLatin1Char('~') + TimeText(tEnd);
}

void SetPlayButton(TreeItem* pItem)
{
    pItem->SetButtons({qMakePair(0, QStringLiteral(":/pic/button/play_normal.png"))});
    pItem->SetHoverIcons({QStringLiteral(":/pic/button/play_active.png")});
}

TreeModel* SetupListTree(TreeViewEx* pTree, QAbstractItemDelegate* pDelegate)
{
    pTree->setObjectName(QStringLiteral("RecordTreeList"));
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setHeaderHidden(true);
    pTree->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    auto* pModel = new TreeModel(pTree, false, pTree);
    pTree->setModel(pModel);
    pTree->setItemDelegate(pDelegate);
    pTree->SetButtonAlignRight(true);
    pTree->SetExpandable(true);
    pTree->setRootIsDecorated(false);
    pTree->setIndentation(0);
    return pModel;
}

TreeItem* AppendChannelRow(TreeModel* pModel, const CChannelBean& oChannel, CHN_ID lChnId, int nNodeType)
{
    CTreeItemBean oBean;
    oBean.varId = lChnId;
    oBean.strText = QString::fromStdString(oChannel.strName);
    oBean.lNodeType = nNodeType;
    TreeItem oRow;
    oRow.SetBean(oBean);
    return pModel->AppendItem(&oRow, nullptr);
}

TreeItem* NodeOf(const QModelIndex& index)
{
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return TreeModel::ItemOf(index);
}

QPixmap Picture(const QString& strPath)
{
    static QPointer<PictureCache> pCache;
    if (!pCache)
        pCache = new PictureCache(QCoreApplication::instance());
    return strPath.isEmpty() ? QPixmap() : pCache->Get(strPath);
}

QPixmap FoldPicture(bool bExpanded)
{
    // The unfold picture points down: the row is open.
    return Picture(QString::fromLatin1(bExpanded ? kUnfold : kFold));
}

void PaintButtons(QPainter* painter, const QRect& rc, TreeItem* pItem, bool bHover)
{
    const auto& lstButtons = pItem->GetButtons();
    const QStringList& lstHover = pItem->GetHoverIcons();
    const int nTop = rc.top() + (rc.height() - BUTTON_SIZE) / 2;
    for (int i = 0; i < lstButtons.size(); ++i) {
        const QRect rcButton(rc.right() + 1 - BUTTON_SIZE * (i + 1), nTop, BUTTON_SIZE, BUTTON_SIZE);
        if (bHover && pItem->GetHoverButton() == i && i < lstHover.size() && !lstHover.at(i).isEmpty()) {
            painter->fillRect(rcButton, CLR_ROW_BUTTON_HOVER);
            painter->drawPixmap(rcButton.topLeft(), Picture(lstHover.at(i)));
        } else {
            painter->drawPixmap(rcButton.topLeft(), Picture(lstButtons.at(i).second));
        }
    }
}

} // namespace playback_rows

namespace {

const QColor kSelectedOuter(0x5F, 0x7C, 0x9E);
const QColor kSelectedInner(0x38, 0x56, 0x78);
const QColor kHoverOuter(0x81, 0xA2, 0xC9);
const QColor kHoverInner(0x2E, 0x2E, 0x2E);

} // namespace

namespace playback_rows {

void PaintRowBackground(QPainter* painter, const QRect& rcRow, bool bTwoTone, bool bSelected, bool bHover,
                        const QColor& clrPlain)
{
    if (bTwoTone && (bSelected || bHover)) {
        painter->fillRect(rcRow, bSelected ? kSelectedOuter : kHoverOuter);
        painter->fillRect(rcRow.adjusted(1, 1, -1, -1), bSelected ? kSelectedInner : kHoverInner);
    } else {
        painter->fillRect(rcRow, clrPlain);
    }
}

void TextBands(const QRect& rc, int nIndent, QRect& rcFull, QRect& rcUpper, QRect& rcLower)
{
    const int nH = rc.height();
    rcFull = QRect(QPoint(0, rc.top()), rc.bottomRight());
    rcUpper = QRect(0, rc.top() + 4, rc.right() + 1, (nH - 4) / 2);
    rcLower = QRect(0, rc.top() + nH / 2 + 4, rc.right() + 1, (nH - nH / 2 - 4) / 2);
    for (QRect* p : {&rcFull, &rcUpper, &rcLower})
        p->setLeft(nIndent);
}

} // namespace playback_rows
