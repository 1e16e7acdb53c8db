/*
 * Turns the choice among three buttons into a pair of filters: device kinds and channel types for
 * the tree below, and the same channel types for the map views through filter_map. onButtonClicked
 * reads the buttons' states, not the id it is given, so the constructor and showEvent can call it
 * with 0 after checking a button. Each show of the panel starts again with video.
 */
#include "maptreewdt.h"

#include "mapchnpanel.h"
#include "framework/color_define.h"
#include "widgets/pictures/picture_decode.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MapTreeWdt::MapTreeWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapTreeWdt"));
    resize(334, 434);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    pLayout->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    auto* pFrameBtn = new QFrame(pFrame);
    pFrameBtn->setObjectName(QStringLiteral("PanelCtrl"));
    pInner->addWidget(pFrameBtn);
    auto* pBtnLayout = new QHBoxLayout(pFrameBtn);
    pBtnLayout->setSpacing(0);
    pBtnLayout->setContentsMargins(1, 1, 1, 0);
    auto makeBtn = [&](const QString& strTip, const QString& strIcon) {
        auto* pBtn = new QPushButton(pFrameBtn);
        pBtn->setToolTip(strTip);
        pBtn->setIcon(FileIcon(strIcon));
        pBtn->setIconSize(QSize(24, 24));
        pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        pBtn->setCheckable(true);
        pBtn->setObjectName(QStringLiteral("btnBigIcon"));
        pBtnLayout->addWidget(pBtn);
        return pBtn;
    };
    btnVideo = makeBtn(tr("Video"), QStringLiteral(":/pic/tree_node/chn_video.png"));
    btnAlarm = makeBtn(tr("Alarm Input"), QStringLiteral(":/pic/tree_node/chn_switch.png"));
    btnDoor = makeBtn(tr("Door Access Control"), QStringLiteral(":/pic/tree_node/chn_da_door.png"));
    oTree = new MapChnPanel(pFrame);
    oTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pInner->addWidget(oTree);

    m_pBtnGroup = new QButtonGroup(this);
    // Exclusive, so checking one button unchecks the others and onButtonClicked finds a single
    // choice.
    m_pBtnGroup->setExclusive(true);
    for (QPushButton* pBtn : {btnVideo, btnAlarm, btnDoor})
        m_pBtnGroup->addButton(pBtn);
    connect(m_pBtnGroup, &QButtonGroup::idClicked, this, &MapTreeWdt::onButtonClicked);
    btnVideo->setChecked(true);
    // setChecked does not emit idClicked, so the filter is applied by hand. The signal sent from
    // here reaches nobody yet; showEvent sends it again.
    onButtonClicked(0);
}

void MapTreeWdt::SetDragEnabled(bool b)
{
    oTree->SetDragEnabled(b);
}

void MapTreeWdt::onButtonClicked(int /*nId*/)
{
    QList<CHN_TYPE_E> lstTypes;
    QSet<int> setDevType;
    if (btnAlarm->isChecked()) {
        lstTypes = {CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT};
        setDevType = DEV_KINDS_ALL;
    } else if (btnDoor->isChecked()) {
        lstTypes = {CHN_TYPE_DOOR};
        setDevType = {64, 8192};
    } else {
        lstTypes = {CHN_TYPE_VIDEO};
        setDevType = DEV_KINDS_VIDEO;
    }
    oTree->SetTypeFilter(setDevType, lstTypes);
    // The list is a local passed by reference, so a receiver has to copy what it wants to keep, as
    // MapWidget::OnFilterMap does.
    emit filter_map(lstTypes);
}

void MapTreeWdt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    btnVideo->setChecked(true);
    onButtonClicked(0);
}
