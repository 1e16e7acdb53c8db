#include "video_linkball.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* AddButton(QWidget* pParent, QVBoxLayout* pLayout, const QString& strName, const QString& strTip)
{
    QPushButton* pButton = new QPushButton(pParent);
    pButton->setObjectName(strName);
    pButton->setToolTip(strTip);
    pLayout->addWidget(pButton);
    return pButton;
}

} // namespace

VideoLinkBall::VideoLinkBall(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VideoLinkBall"));
    resize(38, 104);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* pFrame = new QFrame(this);
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(pFrame);
    QVBoxLayout* pButtons = new QVBoxLayout(pFrame);
    pButtons->setSpacing(2);
    pButtons->setContentsMargins(2, 2, 2, 2);
    btnAuto = AddButton(pFrame, pButtons, QStringLiteral("btnAuto"), tr("Auto-Track"));
    btnManual = AddButton(pFrame, pButtons, QStringLiteral("btnManual"), tr("Track"));
    btnRect = AddButton(pFrame, pButtons, QStringLiteral("btnRect"), tr("Drag to Zoom"));
    btnClick = AddButton(pFrame, pButtons, QStringLiteral("btnClick"), tr("Link"));

    QMetaObject::connectSlotsByName(this);
    pFrame->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnAuto->setObjectName(QStringLiteral("LinkAuto"));
    btnManual->setObjectName(QStringLiteral("LinkManual"));
    btnRect->setObjectName(QStringLiteral("LinkRect"));
    btnClick->setObjectName(QStringLiteral("LinkClick"));
    installEventFilter(this);
}

VideoLinkBall::~VideoLinkBall() = default;

void VideoLinkBall::SetManualVisible(bool bVisible)
{
    btnManual->setVisible(bVisible);
    adjustSize();
}

void VideoLinkBall::Choose(VIDEO_LINK_BALL_E eType)
{
    emit sig_SelLinkType(eType);
    hide();
}

void VideoLinkBall::on_btnAuto_clicked()
{
    Choose(VIDEO_LINK_BALL_E(0));
}

void VideoLinkBall::on_btnManual_clicked()
{
    Choose(VIDEO_LINK_BALL_E(1));
}

void VideoLinkBall::on_btnRect_clicked()
{
    Choose(VIDEO_LINK_BALL_E(3));
}

void VideoLinkBall::on_btnClick_clicked()
{
    Choose(VIDEO_LINK_BALL_E(2));
}

bool VideoLinkBall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
