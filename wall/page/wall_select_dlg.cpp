#include "wall_select_dlg.h"

#include "wall_select_load.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "wall/canvas/wall_scene.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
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
    m_pWallArea = new WallScene(true, this);
    m_pWallArea->setObjectName(QStringLiteral("oWallArea"));
    pMain->addWidget(m_pWallArea, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pButtons->addStretch();
    pMain->addLayout(pButtons);
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    // A plain list view lets the style sheet reach the rows.
    m_pCbxWall->setView(new QListView(m_pCbxWall));
    m_pWallArea->SetSceneMode(0);
    wall_select::FillDecodingWalls(m_pCbxWall);
    m_pCbxWall->setCurrentIndex(-1);
    m_pSelPane = nullptr;
    connect(m_pCbxWall, QOverload<int>::of(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

WallSelectDlg::~WallSelectDlg() = default;

void WallSelectDlg::OnSelWall(int nIndex)
{
    Q_UNUSED(nIndex);
    if (m_pCbxWall->currentIndex() < 0)
        return;
    wall_select::LoadCurrentWall(m_pCbxWall, m_pWallArea);
}

void WallSelectDlg::on_btnOK_clicked()
{
    m_pSelPane = m_pWallArea->GetSelPane();
    if (!m_pSelPane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a window that is bound to a decoding channel.")));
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
    activateWindow();
    TxtRc::SetDefaultButton(m_pBtnOk);
}
