/*
 * Passes between the splice grid and the button bar: the grid holds the windows and does the
 * splicing, and after a splice, an unsplice or a changed selection the bar is set anew from the
 * grid's state. The wall is given to the grid before its windows are loaded.
 */
#include "wall_splitdlg.h"

#include "ui_wall_splitdlg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_layout.h"
#include "wall_wnd.h"

#include <QPushButton>

WallSplitDlg::WallSplitDlg(CVideoWallScene oScene, int nMode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallSplitDlg)
    , m_nMode(nMode)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The renaming follows setupUi, which connects on_btnOK_clicked and on_btnCancel_clicked by
    // the object names from the form.
    ui->label->setObjectName(QStringLiteral("TipText"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->btnOK);

    // -1 stands for no wall: nothing is loaded into the grid.
    if (oScene.m_lWallId != -1)
    {
        CServiceManager::GetInstance()->VideoWallGetWall(oScene.m_lWallId, m_wallInfo);
        ui->oWallWnd->SetWallInfo(m_wallInfo);
        ui->oWallWnd->SetBindEditable(false);
        UpdateSpliceBar();
        if (m_nMode == 2)
            ui->oWallWnd->LoadSplicesFrom(oScene.m_lstWnd);
        else
            ui->oWallWnd->LoadSplices();
    }

    // Connected after loading, so a selection signal sent while the grid fills does not reach the
    // dialog.
    connect(ui->oConfigCtrl->GetSpliceButton(), &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(ui->oConfigCtrl->GetUnspliceButton(), &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    connect(ui->oWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

WallSplitDlg::~WallSplitDlg()
{
    delete ui;
}

std::list<CVideoWallSceneWndInfo> WallSplitDlg::GetSpliceWnds() const
{
    return ui->oWallWnd->GetSpliceWnds();
}

void WallSplitDlg::OnSplice()
{
    ui->oWallWnd->SpliceScreens();
    UpdateSpliceBar();
}

void WallSplitDlg::OnUnsplice()
{
    ui->oWallWnd->UnspliceScreen();
    UpdateSpliceBar();
}

void WallSplitDlg::OnSelWndChanged()
{
    UpdateSpliceBar();
}

void WallSplitDlg::on_btnOK_clicked()
{
    // Runs before accept(), so that the opener finds the result in GetSpliceWnds once the dialog
    // has closed.
    ui->oWallWnd->OpenBoundWindows(m_wallInfo.lWallId, m_nMode);
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}

void WallSplitDlg::UpdateSpliceBar()
{
    bool bShow = false;
    bool bSpliced = false;
    bool bEnable = false;
    ui->oWallWnd->GetSpliceState(&bShow, &bSpliced, &bEnable);
    ui->oConfigCtrl->SetSpliceState(bShow, bSpliced, bEnable);
}
