/*
 * Offers four linkage modes as a column of buttons. Each click slot passes its mode number to
 * Choose, which sends sig_SelLinkType and hides the pop-up.
 */
#include "video_linkball.h"

#include <QFrame>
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
    : VideoPopup(parent)
{
    setObjectName(QStringLiteral("VideoLinkBall"));
    resize(38, 104);
    QFrame* pFrame = Frame();
    QVBoxLayout* pButtons = new QVBoxLayout(pFrame);
    pButtons->setSpacing(2);
    pButtons->setContentsMargins(2, 2, 2, 2);
    btnAuto = AddButton(pFrame, pButtons, QStringLiteral("btnAuto"), tr("Auto-Track"));
    btnManual = AddButton(pFrame, pButtons, QStringLiteral("btnManual"), tr("Track"));
    btnRect = AddButton(pFrame, pButtons, QStringLiteral("btnRect"), tr("Drag to Zoom"));
    btnClick = AddButton(pFrame, pButtons, QStringLiteral("btnClick"), tr("Link"));

    // Must come before the renaming below: on_btnAuto_clicked is matched to a child named
    // "btnAuto", and no such child is left once it is called "LinkAuto".
    QMetaObject::connectSlotsByName(this);
    btnAuto->setObjectName(QStringLiteral("LinkAuto"));
    btnManual->setObjectName(QStringLiteral("LinkManual"));
    btnRect->setObjectName(QStringLiteral("LinkRect"));
    btnClick->setObjectName(QStringLiteral("LinkClick"));
}

VideoLinkBall::~VideoLinkBall() = default;

void VideoLinkBall::SetManualVisible(bool bVisible)
{
    btnManual->setVisible(bVisible);
    // The layout keeps no room for a hidden button, so the pop-up is fitted again to the buttons
    // that remain.
    adjustSize();
}

// The signal goes first, so directly connected receivers run while the pop-up is still up.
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
    // The numbers don't follow the button order: this third button sends 3 and the fourth sends 2.
    Choose(VIDEO_LINK_BALL_E(3));
}

void VideoLinkBall::on_btnClick_clicked()
{
    Choose(VIDEO_LINK_BALL_E(2));
}
