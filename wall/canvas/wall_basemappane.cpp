/*
 * Shows one background picture stretched over the pane. LoadImage keeps the decoded picture at its
 * decoded size in m_oImage, and ShowScaled derives the label's pixmap from it after each load and
 * resize. The pane starts hidden and loading does not show it, so that is up to its user.
 */
#include "wall/canvas/wall_basemappane.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

WallBaseMapPane::WallBaseMapPane(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent)
    : WallPaneBase(pMaxX, pMaxY, parent)
    , ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallBaseMapPane"));
    resize(400, 309);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    setSizePolicy(policy);
    ui->horizontalLayout = new QHBoxLayout(this);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(6);
    // The picture covers the pane's whole area.
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->lblMap = new QLabel(this);
    ui->lblMap->setObjectName(QStringLiteral("lblMap"));
    ui->lblMap->setAlignment(Qt::AlignCenter);
    // Together with the ignored size policy this keeps the pixmap from setting a least size;
    // otherwise the pane could not shrink below the picture it shows.
    ui->lblMap->setMinimumSize(1, 1);
    ui->lblMap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->horizontalLayout->addWidget(ui->lblMap);
    setWindowTitle(QString());
    ui->lblMap->setText(QString());
    // Drags over the picture belong to the canvas (windows open over it).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

WallBaseMapPane::~WallBaseMapPane()
{
    // Frees only the struct of pointers; the label and layout are children of the pane and are
    // deleted by Qt.
    delete ui;
}

void WallBaseMapPane::SetBaseMap(CVideoWallBaseMapStatus oBaseMap)
{
    if (oBaseMap.strLocalFile.isEmpty())
        return;
    m_lBaseMapId = oBaseMap.lId;
    LoadImage(oBaseMap.strLocalFile);
}

bool WallBaseMapPane::LoadImage(const QString& strPath)
{
    QString strFile;
    CCommonUtil::ConvertFolderPath(strPath, strFile);
    const QImage oImage = CPictureGate::DecodeFile(strFile, QSize(), CPictureGate::LargestWall());
    // Checked before m_oImage is assigned, which is how the former picture survives a failed load.
    if (oImage.isNull()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Failed to load the image.")));
        return false;
    }
    m_oImage = oImage;
    ShowScaled();
    return true;
}

void WallBaseMapPane::CloseBaseMap(COMMON_ID lId)
{
    if (lId != m_lBaseMapId)
        return;
    ui->lblMap->setText(QString());
    ui->lblMap->clear();
    // Clearing the label is not enough: with the image still held, the next resize would draw the
    // picture again through ShowScaled.
    m_oImage = QImage();
    hide();
}

QPixmap WallBaseMapPane::ShownPixmap() const
{
    return ui->lblMap->pixmap(Qt::ReturnByValue);
}

void WallBaseMapPane::resizeEvent(QResizeEvent* event)
{
    WallPaneBase::resizeEvent(event);
    ShowScaled();
}

void WallBaseMapPane::ShowScaled()
{
    if (m_oImage.isNull() || width() <= 0 || height() <= 0)
        return;
    // Stretched over the area, as the wall shows it.
    ui->lblMap->setPixmap(
        QPixmap::fromImage(m_oImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
