/*
 * Builds the plan status page in code and fills it from a plan record. The left half is a centred
 * form of caption and value labels, the right half a plan table locked for display. The page holds
 * no plan data except the name, so each SetPlanInfo call overwrites what the previous plan left,
 * including which rows are visible. The current scene and the wall id come in through their own
 * setters and are not touched by a new plan.
 */
#include "wall_ctrlsceneplan.h"

#include "sequence/patrol_planlist.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

WallCtrlScenePlan::WallCtrlScenePlan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlScenePlan"));
    resize(816, 161);
    auto* pTop = new QHBoxLayout(this);
    pTop->setObjectName(QStringLiteral("horizontalLayout"));
    pTop->setSpacing(0);
    pTop->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* pFrameLayout = new QHBoxLayout(frame);
    pFrameLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    pFrameLayout->setSpacing(1);
    pFrameLayout->setContentsMargins(1, 1, 1, 1);

    widget = new QWidget(frame);
    widget->setObjectName(QStringLiteral("widget"));
    auto* pV2 = new QVBoxLayout(widget);
    pV2->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* pH2 = new QHBoxLayout();
    pH2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Expanding spacers on both sides, and above and below the form, keep it centred when the page
    // grows.
    pH2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pV = new QVBoxLayout();
    pV->setObjectName(QStringLiteral("verticalLayout"));
    pV->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pForm = new QFormLayout();
    pForm->setObjectName(QStringLiteral("formLayout"));
    // Makes one form row and stores the two labels through the reference parameters, so the member
    // pointers are valid only after their addRow call. The value label starts empty.
    auto addRow = [this, pForm](int nRow, const char* pszCaption, const QString& strCaption, const char* pszValue,
                                QLabel*& pCaption, QLabel*& pValue) {
        pCaption = new QLabel(strCaption, widget);
        pCaption->setObjectName(QLatin1String(pszCaption));
        pCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pValue = new QLabel(widget);
        pValue->setObjectName(QLatin1String(pszValue));
        pValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pForm->setWidget(nRow, QFormLayout::LabelRole, pCaption);
        pForm->setWidget(nRow, QFormLayout::FieldRole, pValue);
    };
    addRow(0, "label_3", tr("Current Plan:"), "oPlanName", label_3, oPlanName);
    addRow(1, "label_2", tr("Sequence By:"), "oModel", label_2, oModel);
    addRow(2, "label", tr("Interval:"), "oInterval", label, oInterval);
    addRow(3, "label_4", tr("Current Scene:"), "osceneName", label_4, osceneName);
    pV->addLayout(pForm);
    pV->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pH2->addLayout(pV);
    pH2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pV2->addLayout(pH2);
    pFrameLayout->addWidget(widget);

    widget_2 = new QWidget(frame);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto* pH3 = new QHBoxLayout(widget_2);
    pH3->setObjectName(QStringLiteral("horizontalLayout_3"));
    pH3->setSpacing(7);
    pH3->setContentsMargins(0, 0, 0, 0);
    oScenePlan = new PatrolPlanList(widget_2);
    oScenePlan->setObjectName(QStringLiteral("oScenePlan"));
    pH3->addWidget(oScenePlan);
    pFrameLayout->addWidget(widget_2);
    pTop->addWidget(frame);

    // Display only: dark read-only table, no check boxes, times as text.
    oScenePlan->SetEditMode(false);
    oScenePlan->SetCheckVisible(false);
    oScenePlan->SetTimeEditable(false);
    // A starting state only: SetPlanInfo switches the sequence mode to match each plan.
    oScenePlan->SetPlanType(0);
    oScenePlan->SetSequenceMode(0);
    oScenePlan->SetTableObjectName(QStringLiteral("WallScenePlanTableWidget"));

    // Replaces the object names given above. The eight labels now share one name, so a style sheet
    // id selector matches them all, and findChild can no longer pick one out by its earlier name.
    frame->setObjectName(QStringLiteral("FrameCtrlScenePlan"));
    widget->setObjectName(QStringLiteral("WidgitCtrlScenePlan"));
    for (QLabel* pLabel : {label_3, oPlanName, label_2, oModel, label, oInterval, label_4, osceneName})
        pLabel->setObjectName(QStringLiteral("ScenePlanlabel"));
}

WallCtrlScenePlan::~WallCtrlScenePlan() = default;

void WallCtrlScenePlan::SetWallId(qint64 nWallId)
{
    oScenePlan->SetWallId(nWallId);
}

void WallCtrlScenePlan::SetCurSceneName(QString strName)
{
    osceneName->setText(strName);
}

// Any mode other than PLAN_MODE_INTERVAL is shown as a 24-hour plan. In both branches the table's
// sequence mode is set before its rows.
void WallCtrlScenePlan::SetPlanInfo(const CPatrolPlanInfo& plan)
{
    // Kept apart from the label so that PlanName() returns the plain name of the last plan set.
    m_strPlanName = QString::fromStdString(plan.strPlanName);
    oPlanName->setText(m_strPlanName);
    if (plan.nPlanMode == PLAN_MODE_INTERVAL) {
        oScenePlan->SetSequenceMode(0);
        oScenePlan->SetItems(plan.intervalInfo);
        oModel->setText(tr("Interval"));
        // Needed when the page showed a 24-hour plan before, since that branch hides both labels.
        label->show();
        oInterval->show();
        // An nInterval of 30 reads "30s".
        oInterval->setText(QString::number(plan.intervalInfo.nInterval) + tr("s"));
    } else {
        oScenePlan->SetSequenceMode(1);
        oScenePlan->SetTimeTable(plan.timeTableInfo);
        oModel->setText(tr("24H Plan"));
        // A timetable has start times instead of one interval, so the caption goes together with
        // its value.
        label->hide();
        oInterval->hide();
    }
}
