/*
 * Lets the user pick a pane on a decoding wall and plays one or several channels there. InitData
 * resets the whole choice, including the channels, and runs from the constructor and from
 * SetMultiChannel. A caller therefore sets the mode first and the channels after it, then shows
 * the dialog. Choosing a wall loads it into the canvas, and OK reads the selected pane from that
 * canvas and hands it the channels and the stream type.
 */
#include "wall_select.h"
#include "framework/window_front.h"

#include "wall_select_load.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "sequence/patrol_list.h"
#include "video/video_types.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

WallSelect::WallSelect(int nMode, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("WallSelect"));
    setWindowTitle(tr("Play To Video Wall"));
    resize(713, 616);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(6);
    pMain->setContentsMargins(11, 11, 11, 11);
    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(tr("Video Wall"), this), 0, 0);
    m_pCbxWall = new QComboBox(this);
    m_pCbxWall->setObjectName(QStringLiteral("cbxWall"));
    m_pCbxWall->setMinimumWidth(200);
    pGrid->addWidget(m_pCbxWall, 0, 1);
    pGrid->setColumnStretch(2, 1);
    auto* pLabStream = new QLabel(tr("Stream Type"), this);
    pLabStream->setObjectName(QStringLiteral("lab_Stream"));
    pGrid->addWidget(pLabStream, 1, 0);
    m_pCbxStream = new QComboBox(this);
    m_pCbxStream->setObjectName(QStringLiteral("cbxStream"));
    pGrid->addWidget(m_pCbxStream, 1, 1);
    auto* pModeRow = new QHBoxLayout;
    m_pLabMode = new QLabel(tr("Mode"), this);
    m_pLabMode->setObjectName(QStringLiteral("lab_Model"));
    m_pRdoToScreen = new QRadioButton(tr("Play on Screen"), this);
    m_pRdoToScreen->setObjectName(QStringLiteral("rdo_toScreen"));
    m_pRdoToWall = new QRadioButton(tr("Play on Wall"), this);
    m_pRdoToWall->setObjectName(QStringLiteral("rdo_toWall"));
    pModeRow->addWidget(m_pLabMode);
    pModeRow->addWidget(m_pRdoToScreen);
    pModeRow->addWidget(m_pRdoToWall);
    pModeRow->addStretch();
    pGrid->addLayout(pModeRow, 1, 2);
    pMain->addLayout(pGrid);
    const wall_select::PickerParts oParts =
        wall_select::AddCanvasAndButtons(this, pMain, tr("Play To Video Wall"), tr("Close"));
    m_pWallArea = oParts.pScene;
    m_pBtnOk = oParts.pOk;
    m_pBtnCancel = oParts.pCancel;
    // Has to follow AddCanvasAndButtons, which creates the OK and cancel buttons that the
    // on_..._clicked slots are matched with.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    wall_select::FinishPickerForm(oParts, m_pCbxWall);
    m_nMode = nMode;
    m_pSelPane = nullptr;
    // The activated signal comes only from a choice by the user, so filling the box in code does
    // not load walls; InitData calls OnSelWall itself.
    connect(m_pCbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelect::OnSelWall);
    InitData();
}

WallSelect::~WallSelect() = default;

void WallSelect::SetMultiChannel(bool bMulti)
{
    m_nMode = bMulti ? 1 : 0;
    // Drops the channels set so far, so SetChnList must come after this call.
    InitData();
}

void WallSelect::SetChnList(QList<CHN_ID>& lstChn)
{
    m_lstChn = lstChn;
}

void WallSelect::InitData()
{
    wall_select::FillDecodingWalls(m_pCbxWall);
    if (m_pCbxWall->count() == 0) {
        m_pCbxWall->setCurrentIndex(-1);
    } else {
        m_pCbxWall->setCurrentIndex(0);
        OnSelWall(0);
    }
    // InitData can run more than once, and without clearing, the four stream types would be listed
    // again each time.
    m_pCbxStream->clear();
    for (int nStream : {VIDEO_STREAM_ADAPT, VIDEO_STREAM_MAIN, VIDEO_STREAM_SUB, VIDEO_STREAM_THIRD})
        m_pCbxStream->addItem(PatrolList::StreamTypeName(nStream), nStream);
    m_pCbxStream->setCurrentIndex(0);
    m_pRdoToWall->setChecked(true);
    const bool bMulti = m_nMode == 1;
    // The choice between screen and wall matters only for several channels; in single mode its
    // controls are hidden and their state is not read.
    m_pLabMode->setVisible(bMulti);
    m_pRdoToScreen->setVisible(bMulti);
    m_pRdoToWall->setVisible(bMulti);
    m_pSelPane = nullptr;
    m_lstChn.clear();
}

void WallSelect::OnSelWall(int nIndex)
{
    // The index is not needed because the loader is given the box itself.
    Q_UNUSED(nIndex);
    wall_select::LoadCurrentWall(m_pCbxWall, m_pWallArea);
}

void WallSelect::on_btnOK_clicked()
{
    // Asked anew at each press, since the user may have selected another pane or wall in the
    // meantime.
    m_pSelPane = m_pWallArea->GetSelPane();
    if (!m_pSelPane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a window that is bound to a decoding channel.")));
        return;
    }
    // With no channels there is nothing to play, and the dialog stays open without a message.
    if (m_lstChn.isEmpty())
        return;
    const int nStream = m_pCbxStream->currentData().toInt();
    // Mode 1 hands over the whole list with the screen or wall choice. In any other mode only the
    // first channel plays: from channels 7, 8 and 9, just 7.
    if (m_nMode == 1)
        m_pSelPane->BatchPlay(m_lstChn, nStream, m_pRdoToScreen->isChecked());
    else
        m_pSelPane->PlayStream(m_lstChn.first(), nStream, 0);
}

void WallSelect::on_btnCancel_clicked()
{
    close();
}

void WallSelect::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    // Done here and not in the constructor, so that it applies again each time the dialog is
    // shown.
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(m_pBtnOk);
}
