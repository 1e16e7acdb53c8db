// The live view page: its views panel and view sequence plan panel.

#include "live_form.h"

#include "live_videochn_panel.h"

#include "video/views/view_panel.h"
#include "live/view/viewplan_panel.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/buttons/panelctrl_btn_group.h"

#include <QPushButton>
#include <QStackedWidget>

void LiveForm::BuildViewPanels()
{
    // Both panels are children of the stacked widget, which owns and deletes them.
    oView = new ViewPanel(bottom_stackedWidget);
    oView->setObjectName(QStringLiteral("oView"));
    oViewPlan = new ViewPlanPanel(bottom_stackedWidget);
    oViewPlan->setObjectName(QStringLiteral("oViewPlan"));
    bottom_stackedWidget->addWidget(oView);
    bottom_stackedWidget->addWidget(oViewPlan);
}

// Needs BuildViewPanels to have run, because the buttons are bound to the panel pointers created
// there.
void LiveForm::BindViewButtons()
{
    point2->SetPanel(oView);
    btnView->SetPanel(oView);
    btnView->SetParentPanel(bottom_stackedWidget);
    btnView->setObjectName(QStringLiteral("btnView"));
    btnView->setToolTip(tr("View"));
    btnView->setCheckable(true);
    btnViewPlan->SetPanel(oViewPlan);
    btnViewPlan->SetParentPanel(bottom_stackedWidget);
    btnViewPlan->setObjectName(QStringLiteral("CustomTabBtn1"));
    btnViewPlan->setObjectName(QStringLiteral("btnViewPlan"));
    btnViewPlan->setToolTip(tr("View Sequence"));
    btnViewPlan->setCheckable(true);
    // The view button's own toggle runs before the group switches pages.
    connect(btnView, &QPushButton::clicked, this, &LiveForm::on_btnView_clicked);
    oViewPlan->SetLiveId(m_lLiveId);
}

// A single view goes through the page, which can then track it, while sequences go straight from
// the panel to the grid. The grid reports the view it is playing back to the panel through
// setCurPlayView. The grid and both panels must exist before this runs.
void LiveForm::ConnectViewPanels()
{
    connect(oView, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
    connect(oView, &ViewPanel::seq_display_custom_views, oVideoPlay, &LiveVideoManager::OnPlayCustomViewSeq);
    connect(oView, &ViewPanel::seq_display_default_view, oVideoPlay, &LiveVideoManager::OnPlayDefaultViewSeq);
    connect(oVideoPlay, &LiveVideoManager::setCurPlayView, oView, &ViewPanel::setCurView);
    connect(oView, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    connect(oViewPlan, &ViewPlanPanel::signal_PlayViewPlan, this, &LiveForm::OnViewPlanStart);
    connect(oViewPlan, &ViewPlanPanel::signal_StopViewPlan, this, &LiveForm::OnViewPlanStop);
}

void LiveForm::InitViewPanels()
{
    // Editing and showing are separate rights: a user may see the views and play them without
    // getting the edit controls.
    const bool bViewEdit = UserRights::MayCall("ViewModifyElement");
    const bool bViewShow = UserRights::Holds(SvcOps::kShowView);
    if (bViewShow)
        view_patrol->AddCtrlBtn(btnView);
    else
        view_patrol->RemoveCtrlBtn(btnView);
    oView->SetEditVisible(bViewEdit);
}

void LiveForm::on_btnView_clicked()
{
    // The view panel is hidden only while the channel panel is visible, so this click cannot leave
    // both closed. With the channel panel hidden and the views showing, a click changes nothing.
    if (!oView->isVisible())
        oView->show();
    else if (oGroup->isVisible())
        oView->hide();
}
