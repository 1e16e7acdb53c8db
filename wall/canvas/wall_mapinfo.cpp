/*
 * Builds the dialog's form, turns a chosen picture file into bytes, thumbnail and preview, and
 * hands the finished record to the wall service. The constructor lays out the widgets and reads
 * the capability that later drives both the file filters and the picture limits; InitDialog or
 * SetWallForEdit must then supply the wall id before OK is pressed. A picture travels from
 * on_btnBrowse_clicked through LoadPictures to LoadPicture, which writes to m_oBaseMap only after
 * its checks have passed. on_btnOK_clicked puts the name and path into that same record, sends it
 * and closes the dialog on a zero result.
 */
#include "wall/canvas/wall_mapinfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// 32 x 1024 x 1024 bytes. LoadPicture refuses only what is greater, so a file of exactly this size
// still passes.
const qint64 kMaxPictureBytes = 33554432;
// Serves both as the size asked of the decoder and as the final size of the preview pixmap.
const QSize kPreviewSize(430, 260);

// The replaceable file choice, one for the whole process rather than one per dialog. Held in a
// function so that it is constructed at first use, whatever the order in which other static
// objects start.
WallMapInfo::FileChooser& Chooser()
{
    static WallMapInfo::FileChooser s_fn;
    return s_fn;
}

} // namespace

WallMapInfo::WallMapInfo(CVideoWallBaseMapStatus oBaseMap, int nMode, QWidget* parent)
    : DialogEx(parent)
    , m_oBaseMap(oBaseMap)
    , m_bEdit(nMode)
{
    // Creates the widgets, so it has to run before m_pNameEdt is used below.
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowMaximizeButtonHint);
    SetCanMaximize(false);
    SetTitle(tr("Add Background Image"));
    m_pNameEdt->SetInputLimit(1, 64, 1);
    CVideoWallInfo oWall;
    // Only the capability is kept: it gives on_btnBrowse_clicked its filters and LoadPicture its
    // formats and size bounds.
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, m_oCapability);
}

WallMapInfo::~WallMapInfo() = default;

void WallMapInfo::SetupForm()
{
    setObjectName(QStringLiteral("WallMapInfo"));
    resize(492, 400);
    setWindowModality(Qt::NonModal);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(15, 30, 20, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);

    auto* pFields = new QFrame(frame);
    pFields->setObjectName(QStringLiteral("Frame"));
    pFields->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* gridLayout_2 = new QGridLayout(pFields);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(10);
    gridLayout_2->setContentsMargins(5, 10, 5, 10);
    auto* label_2 = new QLabel(tr("Image Name"), pFields);
    label_2->setObjectName(QStringLiteral("label_2"));
    // The labels keep their whole text (no minimum below it, which the
    // layout would shrink them to): the dialog widens instead.
    label_2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label_2->setIndent(0);
    m_pNameEdt = new CustomEdit(pFields);
    m_pNameEdt->setObjectName(QStringLiteral("oNameEdt"));
    m_pNameEdt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pNameEdt->setMinimumWidth(270);
    auto* label_3 = new QLabel(tr("File Path"), pFields);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pPathEdt = new CustomEdit(pFields);
    m_pPathEdt->setObjectName(QStringLiteral("oPathEdt"));
    m_pPathEdt->setMinimumWidth(270);
    // The path comes from the file choice only.
    m_pPathEdt->setReadOnly(true);
    m_pBtnBrowse = new QPushButton(tr("Preview"), pFields);
    m_pBtnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    m_pBtnBrowse->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pBtnBrowse->setMinimumWidth(75);
    gridLayout_2->addWidget(label_2, 0, 0);
    gridLayout_2->addWidget(m_pNameEdt, 0, 1);
    gridLayout_2->addWidget(label_3, 1, 0);
    gridLayout_2->addWidget(m_pPathEdt, 1, 1);
    gridLayout_2->addWidget(m_pBtnBrowse, 1, 2);
    verticalLayout->addWidget(pFields);

    auto* frame_2 = new QFrame(frame);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::StyledPanel);
    auto* horizontalLayout_3 = new QHBoxLayout(frame_2);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    m_pLblBaseMap = new QLabel(frame_2);
    m_pLblBaseMap->setObjectName(QStringLiteral("lbl_BaseMap"));
    m_pLblBaseMap->setAlignment(Qt::AlignCenter);
    horizontalLayout_3->addWidget(m_pLblBaseMap);
    // Stretch 1 gives the preview the spare height, while the fields frame above is fixed
    // vertically.
    verticalLayout->addWidget(frame_2, 1);
    gridLayout->addWidget(frame, 0, 0);

    auto* horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(6);
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    horizontalLayout_4->addStretch();
    horizontalLayout_4->addWidget(m_pBtnOK);
    horizontalLayout_4->addWidget(m_pBtnCancel);
    horizontalLayout_4->addStretch();
    gridLayout->addLayout(horizontalLayout_4, 1, 0);

    // Qt ties each slot to the child whose object name stands in the slot's name, so btnBrowse,
    // btnOK and btnCancel must carry those names at this moment. The renames below have to stay
    // after this call; moved before it, the browse and OK buttons would be left unconnected.
    QMetaObject::connectSlotsByName(this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOk"));
    m_pBtnBrowse->setObjectName(QStringLiteral("btnOk"));
    frame_2->setObjectName(QStringLiteral("Mapframe2"));
}

void WallMapInfo::SetFileChooser(const FileChooser& fnChoose)
{
    Chooser() = fnChoose;
}

void WallMapInfo::InitDialog(const qint64& lWallId)
{
    m_lWallId = lWallId;
    // Add mode needs only the wall id and the title; the form stays empty until a file is chosen.
    if (!m_bEdit) {
        SetTitle(tr("Add Background Image"));
        return;
    }
    SetEditForm();
    QString strFile;
    CCommonUtil::ConvertFolderPath(m_oBaseMap.strPath, strFile);
    // The form is already filled here, so a picture that does not decode costs only the preview:
    // the name can still be edited and stored.
    const QImage oImage = CPictureGate::DecodeFile(strFile, kPreviewSize, CPictureGate::LargestWall());
    if (oImage.isNull()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image."));
        return;
    }
    ShowPreview(oImage);
}

void WallMapInfo::SetWallForEdit(const qint64& lWallId)
{
    m_lWallId = lWallId;
    SetEditForm();
    // Works from bytes in the record, without reading a file. A null image is passed on as it is,
    // and ShowPreview turns it into an empty label.
    ShowPreview(CPictureGate::Decode(m_oBaseMap.oThumbData, kPreviewSize, CPictureGate::LargestWall()));
}

void WallMapInfo::SetEditForm()
{
    SetTitle(tr("Edit Background Image"));
    m_pNameEdt->setText(m_oBaseMap.strName);
    m_pPathEdt->setText(m_oBaseMap.strPath);
    // With browsing off, the form offers no way to another picture, so the record keeps the
    // picture data it was given.
    m_pBtnBrowse->setEnabled(false);
    m_pPathEdt->setEnabled(false);
}

void WallMapInfo::ShowPreview(const QImage& oImage)
{
    if (oImage.isNull()) {
        m_pLblBaseMap->clear();
        return;
    }
    // Stretched to exactly 430 x 260 without keeping proportions: a square picture is shown wider
    // than it is tall.
    m_pLblBaseMap->setPixmap(QPixmap::fromImage(oImage.scaled(kPreviewSize, Qt::IgnoreAspectRatio)));
}

void WallMapInfo::on_btnBrowse_clicked()
{
    const QString strFormats = QString::fromStdString(m_oCapability.strBaseMapFormat);
    // The match is case-sensitive: the capability text must contain JPEG or BMP in capitals to
    // open that format, here and again in LoadPicture.
    const bool bJpeg = strFormats.contains(QLatin1String("JPEG"));
    const bool bBmp = strFormats.contains(QLatin1String("BMP"));
    QStringList lstFilter;
    if (bJpeg)
        lstFilter << tr("JPEG Pictures (*.jpg)");
    if (bBmp)
        lstFilter << tr("BMP Pictures (*.bmp)");
    if (lstFilter.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Supported image format is null."));
        return;
    }
    // Two semicolons are Qt's separator between file filters, so with both formats the choice has
    // two entries.
    const QString strFilter = lstFilter.join(QStringLiteral(";;"));
    const QString strCaption = tr("Choose BaseMap");
    // An empty function tests false, which selects the real file dialog.
    const QStringList lstPath = Chooser() ? Chooser()(this, strCaption, strFilter)
                                          : FileDialogs::OpenFiles(this, strCaption, QString(), FileDialogs::Snapshots, strFilter);
    // An empty list runs no loop turn and leaves the record, path and preview as they are.
    LoadPictures(lstPath);
}

bool WallMapInfo::LoadPictures(const QStringList& lstPath)
{
    bool bTaken = false;
    for (const QString& strPath : lstPath) {
        // Each accepted file replaces the one before it in the record. With the second of three
        // files refused, the first stays taken, the third is never opened and the result is false.
        bTaken = LoadPicture(strPath);
        if (!bTaken)
            break;
    }
    return bTaken;
}

// Takes one file or leaves the dialog as it was: the checks and both decodes work on local data,
// and the members are written only at the end, so a refused file does not disturb an earlier
// choice.
bool WallMapInfo::LoadPicture(const QString& strPath)
{
    QFile oFile(strPath);
    if (!oFile.open(QIODevice::ReadOnly))
        return false;
    oFile.close();
    QString strFile;
    CCommonUtil::ConvertFolderPath(strPath, strFile);

    // The header first, through the picture gate: nothing is decoded before
    // the picture's format and size are taken.
    const QString strTooLarge = tr("The maximum image resolution is 7680*4320.");
    const QString strTooSmall = tr("The minimum image resolution is 720*576.");
    // Looked at before readAll, so that an oversized file is not pulled into memory whole.
    if (QFileInfo(strFile).size() > kMaxPictureBytes) {
        PopInfo::Notify(PopMsg::Kind::Failure, strTooLarge);
        return false;
    }
    QFile oData(strFile);
    if (!oData.open(QIODevice::ReadOnly)) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image."));
        return false;
    }
    const QByteArray oBytes = oData.readAll();
    QByteArray strFormat;
    const QSize oSize = CPictureGate::HeaderSize(oBytes, &strFormat);
    const QString strFormats = QString::fromStdString(m_oCapability.strBaseMapFormat);
    // The format is taken from the file's bytes, not from its extension: a BMP renamed to .jpg is
    // judged as a BMP.
    const bool bFormatOk = (strFormat == "jpeg" && strFormats.contains(QLatin1String("JPEG")))
                           || (strFormat == "bmp" && strFormats.contains(QLatin1String("BMP")));
    if (!bFormatOk || !oSize.isValid()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image."));
        return false;
    }
    // The bounds are inclusive and each side is tested alone: with a maximum of 7680 x 4320, a
    // picture of just that size passes, while 7681 x 100 is refused.
    if (oSize.width() > m_oCapability.nBaseMapMaxWidth || oSize.height() > m_oCapability.nBaseMapMaxHeight) {
        PopInfo::Notify(PopMsg::Kind::Failure, strTooLarge);
        return false;
    }
    if (oSize.width() < m_oCapability.nBaseMapMinWidth || oSize.height() < m_oCapability.nBaseMapMinHeight) {
        PopInfo::Notify(PopMsg::Kind::Failure, strTooSmall);
        return false;
    }
    // The same bytes are decoded twice, once for the screen and once for the stored thumbnail.
    // Both must succeed before the file is taken.
    const QImage oImage = CPictureGate::Decode(oBytes, kPreviewSize, CPictureGate::LargestWall());
    const QByteArray oThumb = MakeThumbnail(oBytes);
    if (oImage.isNull() || oThumb.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image."));
        return false;
    }
    // Taken: the record, the path box and the preview change together.
    m_oBaseMap.oImageData = oBytes;
    m_oBaseMap.oThumbData = oThumb;
    m_pPathEdt->setText(strFile);
    ShowPreview(oImage);
    return true;
}

QByteArray WallMapInfo::MakeThumbnail(const QByteArray& oImageData)
{
    QByteArray strFormat;
    const QSize oSize = CPictureGate::HeaderSize(oImageData, &strFormat);
    if (!oSize.isValid())
        return QByteArray();
    // A quarter of each side in whole pixels: 1920 x 1080 asks for 480 x 270. A side under 4
    // pixels would divide to 0, so qMax raises it to 1.
    const QImage oThumb = CPictureGate::Decode(oImageData, QSize(qMax(1, oSize.width() / 4), qMax(1, oSize.height() / 4)),
                                               CPictureGate::LargestWall());
    if (oThumb.isNull())
        return QByteArray();
    QByteArray oBytes;
    QBuffer oOut(&oBytes);
    oOut.open(QIODevice::WriteOnly);
    // The format name found in the header selects the encoder; JPG steps in only when the header
    // gave a size but no name.
    if (!oThumb.save(&oOut, strFormat.isEmpty() ? "JPG" : strFormat.constData()))
        return QByteArray();
    return oBytes;
}

void WallMapInfo::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    // The record takes the typed values before the request. When the service refuses, the dialog
    // stays open with them and OK can be pressed again.
    m_oBaseMap.strName = m_pNameEdt->text();
    m_oBaseMap.strPath = m_pPathEdt->text();
    if (m_oBaseMap.strName.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter the background image name."));
        return;
    }
    const bool bAdd = m_oBaseMap.lId == -1;
    // Only an add needs picture bytes; an edit goes through without them.
    if (bAdd && m_oBaseMap.oImageData.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select an image."));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = bAdd ? pSvc->VideoWallAddBaseMap(m_lWallId, m_oBaseMap)
                          : pSvc->VideoWallEditBaseMap(m_lWallId, m_oBaseMap);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void WallMapInfo::on_btnCancel_clicked()
{
    reject();
}
