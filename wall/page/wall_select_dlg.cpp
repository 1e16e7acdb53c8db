/*
 * Lets the operator pick a sub-window on a decoding wall and keeps that pane for the caller. The
 * constructor builds the form with the wall_select helpers, which also fill the wall box and load
 * a chosen wall into the canvas. OK takes the pane selected on the canvas, and Cancel clears it.
 */
#include "wall_select_dlg.h"
#include "framework/window_front.h"

#include "wall_select_load.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "wall/canvas/wall_scene.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WallSelectDlg::WallSelectDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WallSelectDlg"));
    setWindowTitle(tr("Select Video Wall"));
    resize(743, 587);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(11, 11, 11, 11);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(new QLabel(tr("Video Wall"), this));
    m_pCbxWall = new QComboBox(this);
    m_pCbxWall->setObjectName(QStringLiteral("cbxWall"));
    m_pCbxWall->setMinimumWidth(200);
    pTop->addWidget(m_pCbxWall);
    pTop->addStretch();
    pMain->addLayout(pTop);
    const wall_select::PickerParts oParts = wall_select::AddCanvasAndButtons(this, pMain, tr("OK"), tr("Cancel"));
    m_pWallArea = oParts.pScene;
    m_pBtnOk = oParts.pOk;
    m_pBtnCancel = oParts.pCancel;
    // Finds on_btnOK_clicked by the object name btnOK, so it has to run before FinishPickerForm
    // renames that button.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    wall_select::FinishPickerForm(oParts, m_pCbxWall);
    wall_select::FillDecodingWalls(m_pCbxWall);
    // The first entry added to an empty combo box becomes current; without this reset a wall would
    // look chosen while the canvas is still empty.
    m_pCbxWall->setCurrentIndex(-1);
    m_pSelPane = nullptr;
    connect(m_pCbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

WallSelectDlg::~WallSelectDlg() = default;

void WallSelectDlg::OnSelWall(int nIndex)
{
    Q_UNUSED(nIndex);
    wall_select::LoadCurrentWall(m_pCbxWall, m_pWallArea);
}

void WallSelectDlg::on_btnOK_clicked()
{
    m_pSelPane = m_pWallArea->GetSelPane();
    // Without a selected pane the dialog stays open for another try.
    if (!m_pSelPane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a window that is bound to a decoding channel.")));
        return;
    }
    accept();
}

void WallSelectDlg::on_btnCancel_clicked()
{
    m_pSelPane = nullptr;
    reject();
}

void WallSelectDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(m_pBtnOk);
}
