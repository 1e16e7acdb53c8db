/*
 * Puts a row of buttons above a WallChannelPanel and joins the two into one widget. SetupForm
 * creates and lays out the children; the constructor then renames, hides and connects them. Button
 * clicks and the tree's favourite and double-click signals are passed on through this class, while
 * hide_chn_col_btn runs the other way, down to the tree. Callers that need the tree itself get it
 * from GetChannelPanel.
 */
#include "wall/page/wall_chnpanel.h"

#include "wall/page/wall_channelpanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

WallChnPanel::WallChnPanel(QWidget* parent, bool bAsync)
    : QWidget(parent)
    , ui(new Form)
{
    // Has to come first: the lines below use the pointers it fills in.
    SetupForm(bAsync);
    // Style-sheet names, given after the form's names were used.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnGroupManage->setToolTip(tr("Group Management"));
    ui->btnToSel->setToolTip(tr("Play on Screen"));
    ui->btnToAll->setToolTip(tr("Play on Wall"));
    // Group management starts hidden; ShowGroupManage brings the button and its label back
    // together.
    ui->btnGroupManage->hide();
    ui->labGroupManage->hide();

    connect(ui->btnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(ui->btnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(ui->btnGroupManage, &QPushButton::clicked, this, &WallChnPanel::WallGroupManage);
    connect(ui->oGroup, &DevicePanel::open_collect_dialog, this, &WallChnPanel::open_collect_dialog);
    connect(ui->oGroup, &DevicePanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    connect(ui->oGroup, &WallChannelPanel::sigPlayToSelScreen, this, &WallChnPanel::sigDoublePlayToSelScreen);
    // Goes from this panel to the tree and sets whether nodes get the favourite button.
    connect(this, &WallChnPanel::hide_chn_col_btn, ui->oGroup, &WallChannelPanel::OnShowColFlag);
}

WallChnPanel::~WallChnPanel()
{
    // The widgets have Qt parents and are destroyed later, by the QWidget destructor. Code that
    // still runs then must not use ui.
    delete ui;
    ui = nullptr;
}

void WallChnPanel::SetupForm(bool bAsync)
{
    // A name that was already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallChnPanel"));
    resize(400, 298);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->horizontalLayout_3 = new QHBoxLayout(ui->frame);
    ui->horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    ui->horizontalLayout_3->setSpacing(0);
    ui->horizontalLayout_3->setContentsMargins(5, 0, 0, 0);
    ui->btnGroupManage = new QPushButton(ui->frame);
    ui->btnGroupManage->setObjectName(QStringLiteral("btnGroupManage"));
    ui->horizontalLayout_3->addWidget(ui->btnGroupManage);
    ui->labGroupManage = new QLabel(tr("Group Management"), ui->frame);
    ui->labGroupManage->setObjectName(QStringLiteral("labGroupManage"));
    ui->horizontalLayout_3->addWidget(ui->labGroupManage);
    // The expanding spacer takes the free width, so group management stays on the left and the
    // play buttons on the right.
    ui->spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui->horizontalLayout_3->addItem(ui->spacer);
    ui->btnToSel = new QPushButton(ui->frame);
    ui->btnToSel->setObjectName(QStringLiteral("btnToSel"));
    ui->horizontalLayout_3->addWidget(ui->btnToSel);
    ui->btnToAll = new QPushButton(ui->frame);
    ui->btnToAll->setObjectName(QStringLiteral("btnToAll"));
    ui->horizontalLayout_3->addWidget(ui->btnToAll);
    ui->verticalLayout->addWidget(ui->frame);
    ui->oGroup = new WallChannelPanel(this, bAsync);
    ui->oGroup->setObjectName(QStringLiteral("oGroup"));
    ui->verticalLayout->addWidget(ui->oGroup);
}

WallChannelPanel* WallChnPanel::GetChannelPanel()
{
    // More than a getter: each call asks the service for the capability again, so the returned
    // panel holds current preview flags.
    ui->oGroup->RefreshWallCap();
    return ui->oGroup;
}

void WallChnPanel::ShowGroupManage(bool bShow)
{
    ui->btnGroupManage->setVisible(bShow);
    ui->labGroupManage->setVisible(bShow);
}

void WallChnPanel::HidePlayBtn()
{
    // The row's frame stays visible, so group management can still be shown in it.
    ui->btnToSel->hide();
    ui->btnToAll->hide();
}
