/*
 * Manages a row of picture tiles and the choice of the major one. Files picked by the user and
 * pictures given to SetPictures both pass through AddPicture, which checks the bytes and builds a
 * tile that keeps them; GetPictures reads them back in row order. There is no separate list: the
 * layout is the record, and the add tile must stay its last item, because counting, inserting and
 * clearing rely on that. m_pMajor is null or points to a tile of the row, so it has to be reset or
 * moved before that tile is destroyed.
 */
#include "image_addwdt.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/file_dialogs.h"
#include "mappicadd.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Both styles have a border 2 pixels wide, so the picture does not shift when the pointer enters.
const char kRestStyle[] = "QLabel{border: 2px transparent;border-style: solid;}";
const char kHoverStyle[] = "QLabel{border-width: 2px;border-style: solid;border-color: #b0b0b0;}";

void sysLog(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "image_addwdt", line,
                            text.toUtf8().constData());
}

} // namespace

CloseBtnLabel::CloseBtnLabel(QWidget* parent) : QLabel(parent)
{
    setStyleSheet(QString::fromLatin1(kRestStyle));
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName(QStringLiteral("CloseBtn5"));
    m_pBtnClose->hide();
    connect(m_pBtnClose, &QPushButton::clicked, this, &CloseBtnLabel::OnBtnCloseClicked);
}

void CloseBtnLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    setStyleSheet(QString::fromLatin1(kHoverStyle));
    if (m_bCloseEnabled) {
        // Placed on each enter, since the tile's width is settled by the layout and not known in
        // the constructor.
        m_pBtnClose->move(width() - m_pBtnClose->width(), 1);
        m_pBtnClose->show();
    }
}

void CloseBtnLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setStyleSheet(QString::fromLatin1(kRestStyle));
    m_pBtnClose->hide();
}

void CloseBtnLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (m_bDoubleClickEnabled)
        emit sig_doubleclicked(this);
}

void CloseBtnLabel::OnBtnCloseClicked()
{
    // Passes the tile itself, so one slot of the owner can serve the whole row.
    emit sig_close(this);
}

ImageAddWdt::ImageAddWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageAddWdt"));
    resize(490, 115);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PanelFrame5"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Plain);
    auto* pRow = new QHBoxLayout(m_pFrame);
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pPicLayout = new QHBoxLayout;
    m_pPicLayout->setObjectName(QStringLiteral("AddPicLayout"));
    m_pPicLayout->setSpacing(10);
    m_pPicLayout->setContentsMargins(10, 4, 6, 4);
    m_pPicLayout->setAlignment(Qt::AlignLeft);
    pRow->addLayout(m_pPicLayout);
    pMain->addWidget(m_pFrame);
    // Needs m_pPicLayout, so it comes after the layouts are built.
    CreateAddTile(0);
}

ImageAddWdt::~ImageAddWdt()
{
    // Deleting a child widget detaches it from its parent, so the later clean-up of children does
    // not delete it twice.
    delete m_pAddTile;
}

void ImageAddWdt::CreateAddTile(int index)
{
    m_pAddTile = new MapPicAdd(this);
    m_pAddTile->SetFrameName(QStringLiteral("frameVisitorPicAdd"));
    m_pAddTile->SetTipText(tr("Add Picture"));
    m_pAddTile->setFixedSize(kTileWidth, kTileHeight);
    m_pPicLayout->insertWidget(index, m_pAddTile);
    connect(m_pAddTile, &MapPicAdd::pressAddPic, this, &ImageAddWdt::OnAddImageClicked);
}

int ImageAddWdt::PictureCount() const
{
    // Leaves out the add tile, which counts as a layout item even while hidden: 4 items mean 3
    // pictures.
    return m_pPicLayout->count() - 1;
}

CloseBtnLabel* ImageAddWdt::Tile(int index) const
{
    // The upper bound also excludes the add tile, which sits at index PictureCount().
    if (index < 0 || index >= PictureCount())
        return nullptr;
    QLayoutItem* pItem = m_pPicLayout->itemAt(index);
    return pItem ? qobject_cast<CloseBtnLabel*>(pItem->widget()) : nullptr;
}

void ImageAddWdt::GetPictures(QList<CPicFile>& pictures, int& majorIndex) const
{
    pictures.clear();
    const int n = qMin(PictureCount(), int(kMaxPictures));
    for (int i = 0; i < n; ++i) {
        CloseBtnLabel* pTile = Tile(i);
        if (!pTile)
            continue;
        CPicFile pic;
        pTile->GetData(pic.baData);
        // The size before the append is the index this picture is about to get, so it stays right
        // for the output list even if an item was skipped.
        if (pTile == m_pMajor)
            majorIndex = pictures.size();
        pictures.append(pic);
    }
}

void ImageAddWdt::SetPictures(const QList<CPicFile>& pictures, int majorIndex)
{
    for (int i = 0; i < pictures.size(); ++i) {
        CloseBtnLabel* pTile = AddPicture(pictures.at(i).baData);
        // majorIndex counts entries of the given list, not tiles: with entry 0 refused, entry 2 is
        // still the one meant, though it sits at tile index 1.
        if (i == majorIndex) {
            m_pMajor = pTile;
            emit sig_setmajorpic(pictures.at(i).baData);
        }
        // Counts tiles rather than entries, so a refused picture uses up no place; entries after
        // the sixth tile are dropped.
        if (PictureCount() >= kMaxPictures) {
            m_pAddTile->hide();
            break;
        }
    }
}

void ImageAddWdt::ClearPictures()
{
    // Reset first, as the loop destroys the tile it may point to. No signal tells listeners that
    // the major picture is gone.
    m_pMajor = nullptr;
    // Taking from the front until one item is left spares the add tile. A layout item does not own
    // its widget, so both are deleted.
    while (m_pPicLayout->count() > 1) {
        QLayoutItem* pItem = m_pPicLayout->takeAt(0);
        delete pItem->widget();
        delete pItem;
    }
    // Undoes the hiding done by a full row or by SetReadOnly; tiles added later start with closing
    // and double clicks enabled.
    m_pAddTile->show();
}

void ImageAddWdt::SetReadOnly()
{
    const int n = qMin(PictureCount(), int(kMaxPictures));
    for (int i = 0; i < n; ++i) {
        if (CloseBtnLabel* pTile = Tile(i)) {
            pTile->SetCloseEnabled(false);
            pTile->SetDoubleClickEnabled(false);
            // Switching closing off only affects the next enter, so a button showing under the
            // pointer is hidden here.
            pTile->CloseButton()->hide();
        }
    }
    m_pAddTile->hide();
}

// Returns the new tile, or null after a notice with the reason; on refusal the row is unchanged.
CloseBtnLabel* ImageAddWdt::AddPicture(const QByteArray& data, const QString& strFile)
{
    // The header first: a photo past its limit or damaged is not decoded
    // (beyond the gate's reduced check); the tile's picture is decoded at
    // the tile's size.
    CPictureGate::Kind kind = CPictureGate::Photo();
    // Changes a local copy, so the error code applies to this check alone.
    kind.formatError = SVC_ERR_PICTURE_LOAD;
    QImage image;
    if (const int rc = CPictureGate::Check(data, kind, &image, QSize(kTileWidth, kTileHeight))) {
        const QString strReason = TxtErrCode::GetInstance()->GetErrText(rc);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, strFile.isEmpty() ? strReason : RefusedText(strFile, strReason)));
        return nullptr;
    }
    const QPixmap pix = QPixmap::fromImage(image);
    // Created without a parent; inserting it into the layout below gives it one.
    auto* pTile = new CloseBtnLabel;
    connect(pTile, &CloseBtnLabel::sig_close, this, &ImageAddWdt::OnRemovePic);
    connect(pTile, &CloseBtnLabel::sig_doubleclicked, this, &ImageAddWdt::OnDoubleClickPic);
    // The tile keeps the bytes as given, not the reduced picture, so GetPictures returns them
    // unaltered.
    pTile->SetData(data);
    pTile->setPixmap(pix.scaled(kTileWidth, kTileHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pTile->setMaximumWidth(kTileWidth);
    pTile->setMinimumHeight(kTileHeight);
    // The last position belongs to the add tile, so the new tile goes just before it: with 3 items
    // it is inserted at index 2.
    m_pPicLayout->insertWidget(m_pPicLayout->count() - 1, pTile, 0);
    return pTile;
}

void ImageAddWdt::SelectMajor(int index)
{
    // Cleared up front, so each early return leaves no major tile.
    m_pMajor = nullptr;
    // One item means only the add tile is left.
    if (m_pPicLayout->count() < 2) {
        emit sig_remove_majorpic();
        return;
    }
    QLayoutItem* pItem = m_pPicLayout->itemAt(index);
    if (!pItem) {
        sysLog(5, __LINE__, QStringLiteral("Item of index(%1) is null").arg(index));
        return;
    }
    if (auto* pTile = qobject_cast<CloseBtnLabel*>(pItem->widget())) {
        QByteArray data;
        pTile->GetData(data);
        // Sent before m_pMajor is set, so a directly connected slot that calls MajorTile() still
        // gets null.
        emit sig_setmajorpic(data);
        m_pMajor = pTile;
    }
}

QString ImageAddWdt::RefusedText(const QString& strFile, const QString& strReason)
{
    return tr("%1 was not added: %2").arg(QFileInfo(strFile).fileName(), strReason);
}

void ImageAddWdt::OnAddImageClicked()
{
    const QStringList files =
        FileDialogs::OpenFiles(this, tr("Select Image"), QString(), FileDialogs::Snapshots, tr("Images (*.jpg)"));
    // Each file is added or refused by its name; a refused one stops nothing.
    auto refuse = [](const QString& strFile, const QString& strReason) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, RefusedText(strFile, strReason)));
    };
    for (const QString& name : files) {
        // Tested for each file, so every file beyond the sixth picture gets its own notice.
        if (PictureCount() >= kMaxPictures) {
            refuse(name, tr("Up to %1 photos.").arg(int(kMaxPictures)));
            continue;
        }
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            sysLog(3, __LINE__, QStringLiteral("Open image file fail (name:%1)").arg(name));
            refuse(name, tr("The file cannot be opened."));
            continue;
        }
        // Checked before reading, so a huge file is not loaded. The limit itself passes: 524288
        // bytes are accepted, 524289 refused.
        if (file.size() > kMaxFileBytes) {
            file.close();
            refuse(name, tr("Oversize file. Please use image under 512 K."));
            continue;
        }
        const QByteArray data = file.readAll();
        file.close();
        CloseBtnLabel* pTile = AddPicture(data, name);
        // Two items mean this is the only picture, which makes it major. The pTile test matters
        // because a refused file also leaves two items when one picture was there before.
        if (m_pPicLayout->count() == 2 && pTile) {
            emit sig_setmajorpic(data);
            m_pMajor = pTile;
        }
    }
    if (PictureCount() >= kMaxPictures)
        m_pAddTile->hide();
}

void ImageAddWdt::OnRemovePic(CloseBtnLabel* pLabel)
{
    if (!pLabel)
        return;
    const bool bMajor = pLabel == m_pMajor;
    // Taken out of the layout before SelectMajor(0), so index 0 is then the first remaining
    // picture and not the one being removed.
    m_pPicLayout->removeWidget(pLabel);
    pLabel->hide();
    // The call comes from a signal of this very tile, so deletion has to wait until its handlers
    // have returned.
    pLabel->deleteLater();
    m_pAddTile->show();
    if (bMajor)
        SelectMajor(0);
}

void ImageAddWdt::OnDoubleClickPic(CloseBtnLabel* pLabel)
{
    if (!pLabel)
        return;
    QByteArray data;
    pLabel->GetData(data);
    emit sig_setmajorpic(data);
    m_pMajor = pLabel;
}
