/*
 * Shows and edits the icons of one kind as a row of tiles. Init rebuilds the row from the service
 * and the user's stored default; clicks, additions and removals then change it in place. A row
 * pairs an IconListItem, which holds the id, with a tile widget, which holds the default and
 * selected marks, so queries walk the rows and read both. The add entry, id -1, must stay last,
 * because insertion and removal work out their rows from the end.
 */
#include "map_iconmanage.h"

#include "map_icontiles.h"
#include "map_picmanage.h"
#include "mapwidget.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QSize kTile(36, 36);

void logNull(int nLine)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "map_iconmanage.cpp",
                            nLine, "pItem is null");
}

} // namespace

// UserType is what EntryAt checks before it casts. With a view the item is appended at once, as
// Init wants; AddFiles passes null and places the item itself.
IconListItem::IconListItem(QListWidget* view, qint64 nId, int nType, bool bSystem)
    : QListWidgetItem(view, QListWidgetItem::UserType)
    , m_nId(nId)
    , m_nType(nType)
    , m_bSystem(bSystem)
{
}

MapIconManage::MapIconManage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapIconManage"));
    resize(523, 50);
    // The height is fixed at 50 for a single row: a 36 pixel tile with the list's spacing of 5
    // above and below takes 46.
    setMinimumHeight(50);
    setMaximumHeight(50);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listWidget"));
    m_pList->setMinimumHeight(50);
    m_pList->setMaximumHeight(50);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setLineWidth(0);
    m_pList->setAutoScrollMargin(14);
    m_pList->setSpacing(5);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setUniformItemSizes(true);
    m_pList->setIconSize(QSize(24, 24));
    // Icon mode lets items be dragged by default; Static pins them, which keeps the add entry at
    // the end.
    m_pList->setMovement(QListView::Static);
    pLayout->addWidget(m_pList);
    connect(m_pList, &QListWidget::itemClicked, this, &MapIconManage::onItemClicked);
}

IconListItem* MapIconManage::EntryAt(int nRow) const
{
    QListWidgetItem* pItem = m_pList->item(nRow);
    return pItem && pItem->type() == QListWidgetItem::UserType ? static_cast<IconListItem*>(pItem) : nullptr;
}

// Loops skip the rows that answer null here, so once they have a tile they can use EntryAt(i)
// without a check.
MapIconItem* MapIconManage::TileAt(int nRow) const
{
    IconListItem* pEntry = EntryAt(nRow);
    if (!pEntry || pEntry->m_nId == -1)
        return nullptr;
    return qobject_cast<MapIconItem*>(m_pList->itemWidget(pEntry));
}

// Order matters: the default id must be known before the tiles are made, the add entry goes in
// after the icons, and the selection is set last, over finished tiles. An nSelectId that matches
// no icon, such as -1, leaves nothing selected.
void MapIconManage::Init(int nType, qint64 nSelectId)
{
    m_nType = nType;
    m_pList->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean oUser;
    pSvc->SessionQueryUserInfo(oUser);
    m_strDefaultId.clear();
    CCommonUtil::GetDefaultIconList(static_cast<tagPicType>(nType), oUser, m_strDefaultId);
    // Text that is no decimal id marks nothing.
    const qint64 lDefault = MapWidget::ParseIconId(m_strDefaultId);

    std::list<CEmapPic> lstPics;
    pSvc->PicQueryElement(lstPics);
    for (const CEmapPic& oPic : lstPics) {
        if (oPic.nType != nType)
            continue;
        auto* pEntry = new IconListItem(m_pList, oPic.lId, nType, oPic.bSystem);
        pEntry->setSizeHint(kTile);
        // The service writes a picture's file when it is first fetched.
        QString strPath = oPic.strPath;
        // PicGetElement is called just for a file missing on disk; if it fails, the entry still
        // appears with the listed path.
        CEmapPic oFull;
        if (!QFileInfo::exists(strPath) && pSvc->PicGetElement(oPic.lId, oFull) == 0)
            strPath = oFull.strPath;
        auto* pTile = new MapIconItem(m_pList, strPath, false);
        pTile->SetDefault(lDefault > 0 && oPic.lId == lDefault);
        m_pList->setItemWidget(pEntry, pTile);
        pEntry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    auto* pAdd = new IconListItem(m_pList, -1, nType, false);
    pAdd->setSizeHint(kTile);
    pAdd->setFlags(Qt::NoItemFlags);
    m_pList->setItemWidget(pAdd, new MapIconAdd(m_pList));

    for (int i = 0; i < m_pList->count(); ++i) {
        if (MapIconItem* pTile = TileAt(i))
            pTile->SetSelected(EntryAt(i)->m_nId == nSelectId);
    }
}

// Counts the entries without the system flag, so system icons take no place. With 9 own icons the
// add entry makes 10, which is not above kMaxOwnIcons, and one more fits; with 10 the count is 11.
bool MapIconManage::IsFull() const
{
    int nOwn = 0;
    for (int i = 0; i < m_pList->count(); ++i) {
        IconListItem* pEntry = EntryAt(i);
        if (pEntry && !pEntry->m_bSystem)
            ++nOwn;
    }
    // The add entry counts too: 10 own icons and the add entry are full.
    return nOwn > kMaxOwnIcons;
}

// The selection lives in the tiles, not in the list's own selection. The first selected tile in
// row order wins; -1 means none.
qint64 MapIconManage::GetSelectedIconId() const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        MapIconItem* pTile = TileAt(i);
        if (pTile && pTile->IsSelected() && EntryAt(i)->m_nId > 0)
            return EntryAt(i)->m_nId;
    }
    return -1;
}

void MapIconManage::GetSelectedIds(QList<qint64>& ids) const
{
    ids.clear();
    for (int i = 0; i < m_pList->count(); ++i) {
        MapIconItem* pTile = TileAt(i);
        if (pTile && pTile->IsSelected() && EntryAt(i)->m_nId > 0)
            ids << EntryAt(i)->m_nId;
    }
}

bool MapIconManage::IsSystemIcon(qint64 nId) const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        IconListItem* pEntry = EntryAt(i);
        if (pEntry && pEntry->m_nId > 0 && pEntry->m_nId == nId && pEntry->m_bSystem)
            return true;
    }
    return false;
}

qint64 MapIconManage::MarkedDefaultId() const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        MapIconItem* pTile = TileAt(i);
        if (pTile && pTile->IsDefault())
            return EntryAt(i)->m_nId;
    }
    return -1;
}

void MapIconManage::StoreDefault(int nType, const QString& strId)
{
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    QString strText = strId;
    CCommonUtil::SetDefaultIconList(static_cast<tagPicType>(nType), oUser, strText);
    m_strDefaultId = strId;
}

// Without a selected icon nothing changes. The loop clears the mark on the other tiles too, which
// keeps at most one default.
void MapIconManage::SetDefaultIcon(int nType)
{
    const qint64 lId = GetSelectedIconId();
    if (lId <= 0)
        return;
    for (int i = 0; i < m_pList->count(); ++i) {
        if (MapIconItem* pTile = TileAt(i))
            pTile->SetDefault(EntryAt(i)->m_nId == lId);
    }
    StoreDefault(nType, QString::number(lId));
}

// Changes the row and, if the default goes, the stored default; it does not ask the service to
// delete the picture. System icons are refused before anything changes.
void MapIconManage::RemoveIcon(qint64 nId)
{
    const int nLast = m_pList->count() - 1;
    int nNeighbour = -1;
    for (int i = nLast; i >= 0; --i) {
        IconListItem* pEntry = EntryAt(i);
        if (!pEntry) {
            logNull(__LINE__);
            continue;
        }
        if (pEntry->m_nId != nId)
            continue;
        if (pEntry->m_bSystem) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Cannot delete system image."));
            return;
        }
        // Picks the tile to select next. With icons in rows 0 to 2 and the add entry in row 3,
        // nLast is 3: removing row 2 picks row 1, while removing row 1 picks row 2, which becomes
        // row 1 once the item is gone, hence the decrement below.
        if (i == nLast - 1 && i > 0)
            nNeighbour = i - 1;
        else if (i < nLast - 1 && i > 0)
            nNeighbour = i + 1;
        // Read before takeItem, since the row's tile can no longer be looked up afterwards.
        MapIconItem* pTile = TileAt(i);
        const bool bWasDefault = pTile && pTile->IsDefault();
        delete m_pList->takeItem(i);
        if (nNeighbour > i)
            --nNeighbour;
        if (bWasDefault) {
            // The default moves to the first icon left; none left stores none.
            MapIconItem* pFirst = TileAt(0);
            // With no icon left the add entry is in row 0, and TileAt answers null for it.
            if (pFirst) {
                pFirst->SetDefault(true);
                StoreDefault(m_nType, QString::number(EntryAt(0)->m_nId));
            } else {
                StoreDefault(m_nType, QString());
            }
        }
        break;
    }
    if (nNeighbour < 0)
        return;
    if (MapIconItem* pTile = TileAt(nNeighbour)) {
        pTile->SetSelected(true);
        emit sigSelDefault(!EntryAt(nNeighbour)->m_bSystem);
    }
}

// A full row, a file that cannot be opened or is too large, or a service error ends the run; a
// name that is too long only skips its file. An empty list answers true with pAdded null.
bool MapIconManage::AddFiles(const QStringList& lstFiles, IconListItem*& pAdded)
{
    pAdded = nullptr;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const QString& strFile : lstFiles) {
        if (IsFull()) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to 10 images are allowed."));
            return false;
        }
        QFile oFile(strFile);
        if (!oFile.open(QIODevice::ReadOnly))
            return false;
        if (oFile.size() > kMaxIconBytes) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("The image size exceeds the best resolution 24*24 (pixel) and is not supported."));
            return false;
        }
        oFile.close();
        const QString strName = MapPicManage::NameOfFile(strFile);
        if (strName.size() > kMaxNameLength) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to add image(s) (image name exceeds 64 characters): %1.").arg(strName.left(20) + "..."));
            continue;
        }
        CEmapPic oPic;
        oPic.strName = strName;
        oPic.nType = m_nType;
        CCommonUtil::ConvertFolderPath(strFile, oPic.strPath);
        // The id used for the new entry comes from this call; nothing above sets it.
        const int nRet = pSvc->PicAddElement(oPic);
        if (nRet != 0) {
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
            return false;
        }
        auto* pEntry = new IconListItem(nullptr, oPic.lId, m_nType, oPic.bSystem);
        pEntry->setSizeHint(kTile);
        pEntry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The last row is the add entry's, so inserting there pushes it down. With 3 icons the
        // count is 4: the new icon takes row 3 and the add entry row 4.
        const int nRow = m_pList->count() - 1;
        m_pList->insertItem(nRow, pEntry);
        m_pList->setCurrentRow(nRow);
        m_pList->setItemWidget(pEntry, new MapIconItem(m_pList, oPic.strPath, false));
        pAdded = pEntry;
    }
    return true;
}

void MapIconManage::SelectEntry(QListWidgetItem* pItem)
{
    for (int i = 0; i < m_pList->count(); ++i) {
        if (MapIconItem* pTile = TileAt(i))
            pTile->SetSelected(m_pList->item(i) == pItem);
    }
}

void MapIconManage::onItemClicked(QListWidgetItem* item)
{
    if (!item || item->type() != QListWidgetItem::UserType) {
        logNull(__LINE__);
        return;
    }
    auto* pEntry = static_cast<IconListItem*>(item);
    if (pEntry->m_nId == -1) {
        const QStringList lstFiles = FileDialogs::OpenFiles(m_pList, tr("Select Icon"), QString(),
                                                            FileDialogs::Documents,
                                                            tr("Icon file(*.jpg *.png *.bmp)"));
        IconListItem* pAdded = nullptr;
        // A run that ends early keeps the previous selection; what it added stays.
        if (!AddFiles(lstFiles, pAdded))
            return;
        if (pAdded)
            pEntry = pAdded;
    }
    SelectEntry(pEntry);
    emit sigSelDefault(!pEntry->m_bSystem);
}
