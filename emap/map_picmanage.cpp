/*
 * Lists the map pictures as thumbnails, adds picture files and, on a page built around the list,
 * deletes the chosen ones. MapPicManage fills its list from the service in Init and afterwards
 * edits it in place. Thumbnails are kept as files in the folder GetLitPicTempDir names: AddFiles
 * writes them, and Init reads them back before turning to the full picture. The add entry, id -1,
 * stays in the last row, and insertion counts on that. MapPicCfg deletes through MapCalls and then
 * removes just the rows whose result is 0.
 */
#include "map_picmanage.h"

#include "map_calls.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/mappicadd.h"

#include <QCoreApplication>

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QThread>
#include <QVBoxLayout>

namespace {

// An item the service has not answered.
const int kNotDone = -1;

const QSize kThumb(174, 120);

void log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "map_picmanage",
                            nLine, strText);
}

QFrame* line(QWidget* pParent, const char* pszName)
{
    auto* pLine = new QFrame(pParent);
    pLine->setObjectName(QLatin1String(pszName));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return pLine;
}

} // namespace

// A view appends the item on construction, as in Init; AddFiles passes null to choose the row
// itself. EntryAt relies on UserType before it casts.
PicListItem::PicListItem(QListWidget* view, qint64 nId, int nType)
    : QListWidgetItem(view, QListWidgetItem::UserType)
    , m_nId(nId)
    , m_nType(nType)
{
}

MapPicManage::MapPicManage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPicManage"));
    resize(467, 299);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listWidget"));
    m_pList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setLineWidth(0);
    m_pList->setAutoScrollMargin(14);
    m_pList->setSpacing(14);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setUniformItemSizes(true);
    m_pList->setIconSize(kThumb);
    m_pList->setMovement(QListView::Static);
    m_pList->setResizeMode(QListView::Adjust);
    pLayout->addWidget(m_pList);
    connect(m_pList, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

PicListItem* MapPicManage::EntryAt(int nRow) const
{
    QListWidgetItem* pItem = m_pList->item(nRow);
    return pItem && pItem->type() == QListWidgetItem::UserType ? static_cast<PicListItem*>(pItem) : nullptr;
}

// Gives the text between the last slash and the last dot. For "a/plan.png" the slash is at 1 and
// the dot at 6, so mid(2, 4) yields "plan". A dot left of the last slash belongs to a folder, and
// the name then runs to the end. Without a slash nSlash is -1 and the name starts at 0.
QString MapPicManage::NameOfFile(const QString& strPath)
{
    const int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    if (nDot > nSlash)
        return strPath.mid(nSlash + 1, nDot - nSlash - 1);
    return strPath.mid(nSlash + 1);
}

QImage MapPicManage::MapThumbnail(const QString& strFile)
{
    return CPictureGate::DecodeFile(strFile, kThumb);
}

// Rebuilds the list, so earlier rows and their selection are lost. nSelectId names the picture to
// make current.
void MapPicManage::Init(qint64 nSelectId)
{
    m_pList->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CEmapPic> lstPics;
    pSvc->PicQueryElement(lstPics);
    const QString strDir = CCommonUtil::GetLitPicTempDir();
    m_lstLitPic.clear();
    CCommonUtil::FindPicFilesInDir(strDir, m_lstLitPic);
    // A set spares a scan of the whole file list for each picture.
    const QSet<QString> setLit(m_lstLitPic.begin(), m_lstLitPic.end());
    for (const CEmapPic& oPic : lstPics) {
        if (oPic.nType != PIC_TYPE_MAP)
            continue;
        auto* pEntry = new PicListItem(m_pList, oPic.lId, PIC_TYPE_MAP);
        // Prefers the stored thumbnail if its file was found above, else the picture itself. An
        // empty name is kept out, as it would address the folder.
        const QString strFile =
            setLit.contains(oPic.strLitPicName) && !oPic.strLitPicName.isEmpty() ? strDir + oPic.strLitPicName : oPic.strPath;
        QImage img = MapThumbnail(strFile);
        // The service writes a picture's file when it is first fetched.
        CEmapPic oFull;
        // Asks the service only when the first decode gave nothing, then tries once more.
        if (img.isNull() && pSvc->PicGetElement(oPic.lId, oFull) == 0)
            img = MapThumbnail(oFull.strPath);
        // A picture that cannot be decoded still gets its row, with a failure image, so it can be
        // selected and deleted.
        if (!img.isNull())
            pEntry->setIcon(QPixmap::fromImage(img.scaled(kThumb, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        else
            pEntry->setIcon(QIcon(QStringLiteral(":/pic/status/load_map_fail.png")));
        pEntry->setText(oPic.strName);
        pEntry->setTextAlignment(Qt::AlignHCenter);
        pEntry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    auto* pAdd = new PicListItem(m_pList, -1, PIC_TYPE_MAP);
    pAdd->setSizeHint(QSize(174, 144));
    pAdd->setFlags(Qt::NoItemFlags);
    m_pList->setItemWidget(pAdd, new MapPicAdd(this));

    // Finds the row by id. An unknown id runs nRow up to count(), which is no row, so nothing is
    // current; -1 stops at the add entry. GetCurrentPicId answers -1 in both cases.
    int nRow = 0;
    for (; nRow < m_pList->count(); ++nRow) {
        PicListItem* pEntry = EntryAt(nRow);
        if (!pEntry) {
            log(4, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (pEntry->m_nId == nSelectId)
            break;
    }
    m_pList->setCurrentRow(nRow);
}

qint64 MapPicManage::GetCurrentPicId() const
{
    QListWidgetItem* pItem = m_pList->currentItem();
    if (!pItem || pItem->type() != QListWidgetItem::UserType)
        return -1;
    return static_cast<PicListItem*>(pItem)->m_nId;
}

int MapPicManage::RowOf(qint64 nId) const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        if (EntryAt(i) && EntryAt(i)->m_nId == nId)
            return i;
    }
    return -1;
}

// Each click then toggles one item and leaves the others as they are.
void MapPicManage::SetMultiSelect()
{
    m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
}

void MapPicManage::GetSelectedIds(QList<qint64>& ids) const
{
    ids.clear();
    for (QListWidgetItem* pItem : m_pList->selectedItems()) {
        // The id test keeps the add entry out of the result.
        if (pItem->type() == QListWidgetItem::UserType && static_cast<PicListItem*>(pItem)->m_nId > 0)
            ids << static_cast<PicListItem*>(pItem)->m_nId;
    }
}

// Takes the row off the list only; the picture in the service is not touched here. takeItem gives
// up ownership, so the item is deleted by hand.
void MapPicManage::RemovePic(qint64 nId)
{
    for (int i = m_pList->count() - 1; i >= 0; --i) {
        PicListItem* pEntry = EntryAt(i);
        if (!pEntry) {
            log(4, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (pEntry->m_nId == nId) {
            delete m_pList->takeItem(i);
            return;
        }
    }
}

// Just the add entry acts here; a click on a picture is left to the list's own selection.
void MapPicManage::onItemClicked(QListWidgetItem* item)
{
    if (!item || item->type() != QListWidgetItem::UserType) {
        log(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (static_cast<PicListItem*>(item)->m_nId != -1)
        return;
    const QStringList lstFiles = FileDialogs::OpenFiles(m_pList, tr("Choose Map"), QString(), FileDialogs::Documents,
                                                        tr("map file(*.jpg *.png *.bmp)"));
    AddFiles(lstFiles);
}

// Handles the files in order. One that cannot be opened, is too large, cannot be decoded or is
// refused by the service ends the run; a name that is too long skips that file alone. Pictures
// added before stay.
void MapPicManage::AddFiles(const QStringList& lstFiles)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const QString& strFile : lstFiles) {
        QFile oFile(strFile);
        if (!oFile.open(QIODevice::ReadOnly))
            return;
        if (oFile.size() > kMaxPictureBytes) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Oversize file. Please use image under 20 M."));
            return;
        }
        oFile.close();
        const QString strName = NameOfFile(strFile);
        if (strName.size() > kMaxNameLength) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to add image(s) (image name exceeds 64 characters): %1.").arg(strName.left(20) + "..."));
            continue;
        }
        CEmapPic oPic;
        oPic.strName = strName;
        oPic.nType = PIC_TYPE_MAP;
        CCommonUtil::ConvertFolderPath(strFile, oPic.strPath);
        // Through the picture gate: the header first, decoded to the thumbnail.
        const QImage img = MapThumbnail(oPic.strPath);
        // Tested before PicAddElement, so a picture that cannot be shown is not handed to the
        // service.
        if (img.isNull()) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image: %1.").arg(oPic.strPath));
            return;
        }
        // The id and the thumbnail name used below come from this call.
        const int nRet = pSvc->PicAddElement(oPic);
        if (nRet != 0) {
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
            return;
        }
        // Saved under the name Init looks for. A failed save is only logged, since Init can fall
        // back on the picture itself.
        const QImage thumb = img.scaled(kThumb, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Only a plain name the service assigned becomes a file name here.
        if (!CCommonUtil::IsPlainFileName(oPic.strLitPicName)
            || !thumb.save(CCommonUtil::GetLitPicTempDir() + oPic.strLitPicName))
            log(3, __LINE__, QStringLiteral("Thumbnail of picture %1 not saved").arg(oPic.lId));
        auto* pEntry = new PicListItem(nullptr, oPic.lId, PIC_TYPE_MAP);
        pEntry->setIcon(QPixmap::fromImage(thumb));
        pEntry->setText(oPic.strName);
        pEntry->setTextAlignment(Qt::AlignHCenter);
        pEntry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Inserting at the add entry's row pushes that entry down. With 2 pictures the count is 3:
        // the new one takes row 2 and the add entry row 3.
        const int nRow = m_pList->count() - 1;
        m_pList->insertItem(nRow, pEntry);
        m_pList->setCurrentRow(nRow);
    }
}

MapPicCfg::MapPicCfg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPicCfg"));
    resize(814, 450);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->addWidget(line(this, "lineframe3"));
    auto* pInner = new QVBoxLayout();
    pInner->setObjectName(QStringLiteral("verticalLayout"));
    auto* pRow = new QHBoxLayout();
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setContentsMargins(10, 0, 10, 0);
    auto* pNote = new QLabel(tr("Note: Max image resolution is 5000*5000 (pixel) and max size is  20M."), this);
    pNote->setObjectName(QStringLiteral("label"));
    pRow->addWidget(pNote);
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnDel = new CustomIconBtn(this);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->setMinimumSize(0, 30);
    btnDel->setMaximumSize(16777215, 30);
    btnDel->setIconSize(QSize(24, 24));
    btnDel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pRow->addWidget(btnDel);
    pInner->addLayout(pRow);
    pInner->addWidget(line(this, "lineframe4"));
    oPicList = new MapPicManage(this);
    oPicList->setObjectName(QStringLiteral("oPicList"));
    pInner->addWidget(oPicList);
    pOuter->addLayout(pInner);
    connect(btnDel, &QPushButton::clicked, this, &MapPicCfg::on_btnDel_clicked);

    oPicList->SetMultiSelect();
    // -1 matches the add entry, so the page opens with no picture chosen.
    oPicList->Init(-1);
    btnDel->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                         QString());
}

void MapPicCfg::Refresh()
{
    oPicList->Init(-1);
}

// Asks first, deletes in one batch, then brings the list into line with the results item by item.
// An empty selection or a declined question changes nothing.
void MapPicCfg::on_btnDel_clicked()
{
    QList<qint64> lstIds;
    oPicList->GetSelectedIds(lstIds);
    if (lstIds.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one picture."));
        return;
    }
    // Any answer but 1 stops before the service is called.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the picture will also remove all the related maps. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> lstBatch;
    for (qint64 lId : qAsConst(lstIds)) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        // Marks the item as unanswered; 0 would count as deleted in the checks below.
        oItem.nResult = kNotDone;
        lstBatch.push_back(oItem);
    }
    const int nRet = MapCalls::DelPictures(lstBatch);
    // A batch that failed on some items answers the first failed item's
    // code; the items it did delete still leave the list.
    const bool bAnyDeleted = std::any_of(lstBatch.begin(), lstBatch.end(),
                                         [](const CBatchTaskResult& o) { return o.nResult == 0; });
    // Gives up only if nothing was deleted. With item results 0 and 7, nRet is not 0 but
    // bAnyDeleted is true, so the report per item is shown and the first picture leaves the list.
    if (nRet != 0 && !bAnyDeleted) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstBatch, false);
    for (const CBatchTaskResult& oItem : lstBatch) {
        if (oItem.nResult == 0)
            oPicList->RemovePic(oItem.lId);
    }
}
