#include "behaviorshowpictrue.h"

#include "behavior_common.h"

#include "widgets/pictures/picture_decode.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Height of the three text rows under the picture.
const int kTextHeight = 66;

QLabel* textRow(QVBoxLayout* pLayout, const char* szName, QWidget* pParent)
{
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(szName));
    pRow->addWidget(pLabel);
    pRow->addStretch(1);
    pLayout->addLayout(pRow);
    return pLabel;
}

} // namespace

BehaviorShowPictrue::BehaviorShowPictrue(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BehaviorShowPictrue"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pPicFrame = new QFrame(this);
    m_pPicFrame->setObjectName(QStringLiteral("picFrame"));
    pOuter->addWidget(m_pPicFrame);
    auto* pFrameLayout = new QVBoxLayout(m_pPicFrame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(2, 2, 2, 0);
    auto* pPicStrip = new QFrame(m_pPicFrame);
    pPicStrip->setObjectName(QStringLiteral("frame_2"));
    auto* pStripLayout = new QVBoxLayout(pPicStrip);
    pStripLayout->setSpacing(0);
    pStripLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabPic = new QLabel(pPicStrip);
    m_pLabPic->setObjectName(QStringLiteral("labPic"));
    m_pLabPic->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLabPic->setAlignment(Qt::AlignCenter);
    pStripLayout->addWidget(m_pLabPic);
    pFrameLayout->addWidget(pPicStrip, 1);
    auto* pTexts = new QFrame(m_pPicFrame);
    pTexts->setObjectName(QStringLiteral("frame_3"));
    pTexts->setFixedHeight(kTextHeight);
    auto* pTextLayout = new QVBoxLayout(pTexts);
    pTextLayout->setSpacing(0);
    pTextLayout->setContentsMargins(6, 0, 6, 0);
    m_pLabName = textRow(pTextLayout, "labName", pTexts);
    m_pLabAlarm = textRow(pTextLayout, "labAlarm", pTexts);
    m_pLabTime = textRow(pTextLayout, "labTime", pTexts);
    pFrameLayout->addWidget(pTexts);
    setStyleSheet(QStringLiteral("#frame_2{ background-color: #0F1721;} #frame_3 QLabel{ color: #333333;}"));
    setFixedSize(kWidth, kHeight);
    // No placeholders: empty texts and the "no picture" image until filled.
    m_pLabPic->setPixmap(QPixmap(QStringLiteral(":/pic/button/nopicture.png")));
    SetSelected(false);
}

BehaviorShowPictrue::~BehaviorShowPictrue() = default;

void BehaviorShowPictrue::SetData(const CBehaviorBean& record)
{
    if (!record.strChnName.empty())
        m_pLabName->setText(QString::fromStdString(record.strChnName));
    if (record.nAlarmType < 1202)
        m_pLabAlarm->setText(Behavior::GetAlarmTypeText(record.nAlarmType));
    if (!record.strAlarmTime.empty())
        m_pLabTime->setText(QString::fromStdString(record.strAlarmTime));
    // The picture fills the area above the texts (2-pixel border aside),
    // stretched or squeezed.
    const QSize area(kWidth - 4, kHeight - kTextHeight - 2);
    QPixmap pix;
    if (!LoadPicture(pix, record.baPicData, area))
        return;
    m_pLabPic->setPixmap(pix.scaled(area, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pLabPic->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BehaviorShowPictrue::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    m_pPicFrame->setStyleSheet(
        bSelected ? QStringLiteral("QFrame#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}")
                  : QStringLiteral("QFrame#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}"));
}
