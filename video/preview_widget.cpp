#include "video/preview_widget.h"

#include "video/screen_ids.h"
#include "video/video_play.h"

#include <QFrame>
#include <QHBoxLayout>

PreviewWidget::PreviewWidget(QWidget* parent)
    : DialogEx(parent)
    , ui(new Form)
{
    resize(400, 300);
    setWindowTitle(QStringLiteral("PreviewWidget"));
    ui->horizontalLayout_3 = new QHBoxLayout(this);
    ui->horizontalLayout_3->setSpacing(0);
    ui->horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    ui->oFrame = new QFrame(this);
    ui->oFrame->setObjectName(QStringLiteral("oFrame"));
    ui->oFrame->setFrameShape(QFrame::NoFrame);
    ui->oFrame->setFrameShadow(QFrame::Raised);
    ui->horizontalLayout_3->addWidget(ui->oFrame);
    ui->horizontalLayout_2 = new QHBoxLayout(ui->oFrame);
    ui->horizontalLayout_2->setSpacing(0);
    ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->horizontalLayout = new QHBoxLayout;
    ui->horizontalLayout->setSpacing(6);
    ui->horizontalLayout_2->addLayout(ui->horizontalLayout);

    setObjectName(QStringLiteral("WidgetBK"));
    m_pVideoPlay = new VideoPlay(true, 0, ScreenId::kSinglePane, this, 4);
    m_pVideoPlay->setMouseTracking(false);
    ui->horizontalLayout->addWidget(m_pVideoPlay);
    ui->oFrame->setStyleSheet(QStringLiteral("QFrame#oFrame{border:2px solid #FFD493}"));
    setWindowFlags(Qt::FramelessWindowHint);
}

PreviewWidget::~PreviewWidget()
{
    delete m_pVideoPlay;
    m_pVideoPlay = nullptr;
    delete ui;
}

void PreviewWidget::PlayPreview(CHN_ID lChnId)
{
    if (m_bClosed)
        return;
    m_pVideoPlay->StopAndPlayLive(lChnId, VIDEO_STREAM_SUB);
    show();
}

void PreviewWidget::SetPreviewGeometry(int x, int y, int w, int h)
{
    m_pVideoPlay->setMinimumSize(w, h);
    m_pVideoPlay->setMaximumSize(w, h);
    setGeometry(x, y, w, h);
}

PreviewWidget* PreviewWidget::Popup(std::unique_ptr<PreviewWidget>& pHolder)
{
    if (!pHolder) {
        pHolder.reset(new PreviewWidget(nullptr));
        pHolder->setWindowFlags(pHolder->windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    }
    return pHolder.get();
}

void PreviewWidget::PlayAt(const QRect& rc, CHN_ID lChnId)
{
    SetPreviewGeometry(rc.x(), rc.y(), rc.width(), rc.height());
    SetClosed(false);
    PlayPreview(lChnId);
}

void PreviewWidget::ClosePopup(PreviewWidget* pPopup)
{
    if (!pPopup)
        return;
    pPopup->SetClosed(true);
    if (pPopup->isVisible())
        pPopup->hide();
}

void PreviewWidget::hideEvent(QHideEvent* event)
{
    m_pVideoPlay->StopPlay();
    DialogEx::hideEvent(event);
}
