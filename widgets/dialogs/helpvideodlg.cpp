#include "helpvideodlg.h"

#include "ui_helpvideodlg.h"

#include <QPixmap>

HelpVideoDlg::HelpVideoDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::HelpVideoDlg)
{
    m_pUi->setupUi(this);
    setWindowTitle(tr("Help The Video"));
    m_pUi->labelText->setText(tr("Please scan the QR code to view the video."));
    const QPixmap pixQRCode(QStringLiteral(":/pic/help_video/help_video_QRCode.png"));
    if (!pixQRCode.isNull())
        m_pUi->labelQRCode->setPixmap(
            pixQRCode.scaled(m_pUi->labelQRCode->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

HelpVideoDlg::~HelpVideoDlg()
{
    delete m_pUi;
}
