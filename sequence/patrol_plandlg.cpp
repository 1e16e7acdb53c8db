#include "patrol_plandlg.h"

#include "patrol_plancheckpanel.h"
#include "patrol_planlist.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PatrolPlanDlg::PatrolPlanDlg(const CPatrolPlanInfo* pPlan, qint64 lWallId, const std::map<int, CPatrolPlanInfo>* pPlans,
                             QWidget* parent, int nPlanType, bool bHideOk)
    : DialogEx(parent), m_lWallId(lWallId), m_nPlanType(nPlanType)
{
    if (pPlans)
        m_mapPlans = *pPlans;
    // The form.
    setFixedSize(920, 700);
    setWindowTitle(tr("Scene Sequence Plan"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(20);
    pMain->setContentsMargins(9, 40, 9, 9);
    auto* pRow1 = new QHBoxLayout;
    auto* frame_3 = new QFrame(this);
    frame_3->setMaximumWidth(280);
    frame_3->setFrameShape(QFrame::NoFrame);
    auto* pNameRow = new QHBoxLayout(frame_3);
    pNameRow->addWidget(new QLabel(tr("Plan Name"), frame_3));
    oNameEdit = new CustomEdit(frame_3);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    pNameRow->addWidget(oNameEdit);
    pRow1->addWidget(frame_3);
    auto* frame_5 = new QFrame(this);
    frame_5->setFixedWidth(60);
    pRow1->addWidget(frame_5);
    auto* widget = new QWidget(this);
    auto* pModeRow = new QHBoxLayout(widget);
    pModeRow->addWidget(new QLabel(tr("Sequence By"), widget));
    pModeRow->addSpacing(10);
    radioButton = new QRadioButton(tr("Interval(s)"), widget);
    pModeRow->addWidget(radioButton);
    lineEdit_2 = new CustomEdit(widget);
    lineEdit_2->setObjectName(QStringLiteral("lineEdit_2"));
    pModeRow->addWidget(lineEdit_2);
    pModeRow->addSpacing(50);
    radioButton_2 = new QRadioButton(tr("24H Plan"), widget);
    pModeRow->addWidget(radioButton_2);
    pModeRow->addStretch();
    pRow1->addWidget(widget, 1);
    pMain->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout;
    pRow2->setSpacing(10);
    auto* frame = new QFrame(this);
    frame->setMaximumWidth(280);
    auto* pPick = new QVBoxLayout(frame);
    pPick->setSpacing(0);
    pPick->setContentsMargins(1, 1, 1, 1);
    btnVideoChannel = new QPushButton(tr("Scene"), frame);
    pPick->addWidget(btnVideoChannel);
    oChn = new PatrolPlanCheckPanel(frame, 0);
    oChn->setObjectName(QStringLiteral("oChn"));
    pPick->addWidget(oChn);
    pRow2->addWidget(frame);
    auto* pAddCol = new QVBoxLayout;
    pAddCol->addStretch();
    btnAdd = new QPushButton(this);
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    btnAdd->setIconSize(QSize(60, 24));
    pAddCol->addWidget(btnAdd);
    pAddCol->addStretch();
    pRow2->addLayout(pAddCol);
    oList = new PatrolPlanList(this);
    oList->setObjectName(QStringLiteral("oList"));
    pRow2->addWidget(oList, 1);
    pMain->addLayout(pRow2, 1);

    auto* frame_2 = new QFrame(this);
    auto* pRemarks = new QHBoxLayout(frame_2);
    pRemarks->addWidget(new QLabel(tr("Remarks"), frame_2));
    oDescEdit = new MulitLineEdit(frame_2);
    oDescEdit->setFixedHeight(60);
    pRemarks->addWidget(oDescEdit);
    pMain->addWidget(frame_2);

    auto* pRow4 = new QHBoxLayout;
    pRow4->addStretch();
    btnOK = new QPushButton(tr("OK"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    pRow4->addWidget(btnOK);
    pRow4->addWidget(btnCancel);
    pMain->addLayout(pRow4);
    connect(btnOK, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnCancel_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnAdd_clicked);

    // 2.
    oDescEdit->SetLimit(128, 0);
    radioButton->setChecked(true);
    for (QFrame* pFrame : {frame, frame_2, frame_3, frame_5})
        pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    widget->setObjectName(QStringLiteral("FarmBackGround"));
    btnVideoChannel->setObjectName(QStringLiteral("PanelCtrl"));
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // 3.
    oChn->SetWallId(m_lWallId);
    lineEdit_2->SetNumRange(86400, 30, nullptr);
    oChn->SetPlanType(m_nPlanType);
    oChn->ReloadTree();
    oList->SetPlanType(m_nPlanType);
    oNameEdit->SetInputLimit(1, 64, 1);
    TxtRc::SetDefaultButton(btnOK);
    // 4.
    connect(oChn, &PatrolPlanCheckPanel::dbclick_item, this, &PatrolPlanDlg::on_DbClick_Item);
    connect(radioButton, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    connect(radioButton_2, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    // 5.
    if (m_nPlanType == 1) {
        setWindowTitle(tr("View Sequence Plan"));
        btnVideoChannel->setText(tr("View"));
    }
    SetTitle(windowTitle());
    // 6., 7., 8.
    if (pPlan) {
        m_bAdd = false;
        m_planInfo = *pPlan;
    }
    if (bHideOk)
        btnOK->hide();
    ShowPlanInfo();
}

PatrolPlanDlg::~PatrolPlanDlg() = default;

int PatrolPlanDlg::CurrentMode() const
{
    return radioButton->isChecked() ? 0 : 1;
}

void PatrolPlanDlg::ShowPlanInfo()
{
    oNameEdit->setText(QString::fromStdString(m_planInfo.strPlanName));
    oDescEdit->setPlainText(QString::fromStdString(m_planInfo.strRemark));
    if (m_planInfo.nPlanMode == 0) {
        radioButton->setChecked(true);
        radioButton_2->setChecked(false);
        lineEdit_2->setText(QString::number(m_planInfo.intervalInfo.nInterval));
        lineEdit_2->setEnabled(true);
        oList->SetSequenceMode(0);
        oList->SetWallId(m_lWallId);
        oList->SetItems(m_planInfo.intervalInfo);
    } else {
        radioButton->setChecked(false);
        radioButton_2->setChecked(true);
        lineEdit_2->setEnabled(false);
        oList->SetSequenceMode(1);
        oList->SetWallId(m_lWallId);
        oList->SetTimeTable(m_planInfo.timeTableInfo);
    }
    m_nShownMode = m_planInfo.nPlanMode == 0 ? 0 : 1;
}

void PatrolPlanDlg::SavePlanInfo()
{
    m_planInfo.Clear();
    m_planInfo.strPlanName = oNameEdit->text().trimmed().toStdString();
    m_planInfo.strRemark = oDescEdit->toPlainText().toStdString();
    m_planInfo.nPlanMode = CurrentMode();
    if (lineEdit_2->text().toInt() <= 0)
        lineEdit_2->setText(QString::number(30));
    m_planInfo.intervalInfo.nInterval = lineEdit_2->text().toInt();
    // The rows as the table shows them, in both shapes.
    const int nShown = m_nShownMode;
    if (nShown == 1) {
        oList->GetTimeTable(m_planInfo.timeTableInfo);
        for (const CPatrolTimeTableInfo& e : m_planInfo.timeTableInfo.lstTimeTable)
            m_planInfo.intervalInfo.lstResId.push_back(e.lResId);
    } else {
        oList->GetItemIds(m_planInfo.intervalInfo);
        for (qint64 lId : m_planInfo.intervalInfo.lstResId) {
            CPatrolTimeTableInfo e;
            e.lResId = lId;
            m_planInfo.timeTableInfo.lstTimeTable.push_back(e);
        }
    }
}

void PatrolPlanDlg::SelectModeChanged()
{
    const int nMode = CurrentMode();
    if (nMode == m_nShownMode)
        return;     // the checked radio again: keep the typed times
    SavePlanInfo();
    ShowPlanInfo();
    if (nMode == 1) {
        lineEdit_2->setEnabled(false);
        oList->SpreadStartTimes();
    } else {
        lineEdit_2->setEnabled(true);
    }
}

void PatrolPlanDlg::AddItems(const std::list<std::pair<int, QString>>& lstItems, bool bReportLimit)
{
    const bool bWithTime = CurrentMode() == 1;
    const int nFirstNew = oList->RowCount();
    int nRows = nFirstNew;
    for (const auto& item : lstItems) {
        ++nRows;
        if (nRows > PatrolPlanList::kMaxRows) {
            if (bReportLimit)
                PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 Scene Num are allowed.").arg(int(PatrolPlanList::kMaxRows)));
            break;
        }
        oList->AddItem(item.first, item.second, QString(), bWithTime);
    }
    // New rows get spread times; the rows before them keep theirs.
    if (bWithTime)
        oList->SpreadStartTimesFrom(nFirstNew);
}

void PatrolPlanDlg::on_btnAdd_clicked()
{
    std::list<CPlanCheckItem> lstChecked;
    oChn->GetCheckedItems(lstChecked);
    if (lstChecked.empty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one or more items."));
        return;
    }
    std::list<std::pair<int, QString>> lstItems;
    for (const CPlanCheckItem& item : lstChecked)
        lstItems.emplace_back(item.nId, item.strName);
    AddItems(lstItems, true);
    oChn->ReloadTree();
}

void PatrolPlanDlg::on_DbClick_Item(int nId, QString& strName)
{
    AddItems({{nId, strName}}, false);
    oChn->ReloadTree();
}

bool PatrolPlanDlg::CheckStartTimes()
{
    if (m_planInfo.nPlanMode != 1)
        return true;
    return CCommonUtil::IsCyclicTimeTable(m_planInfo.timeTableInfo.lstTimeTable);
}

bool PatrolPlanDlg::IsNameExist()
{
    const std::string strName = oNameEdit->text().trimmed().toStdString();
    for (const auto& entry : m_mapPlans) {
        if (entry.second.strPlanName == strName && entry.second.lPlanId != m_planInfo.lPlanId)
            return true;
    }
    return false;
}

void PatrolPlanDlg::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    if (oNameEdit->text().trimmed().isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter the plan name."));
        oNameEdit->setFocus();
        return;
    }
    SavePlanInfo();
    if (!CheckStartTimes()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter a valid start time."));
        return;
    }
    if (IsNameExist()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("The name already exists."));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (m_nPlanType == 0)
        nRet = m_bAdd ? pSvc->ScenePlanAddElement(m_lWallId, m_planInfo) : pSvc->ScenePlanModifyElement(m_lWallId, m_planInfo);
    else
        nRet = m_bAdd ? pSvc->ViewPlanAddElement(m_planInfo) : pSvc->ViewPlanModifyElement(m_planInfo);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void PatrolPlanDlg::on_btnCancel_clicked()
{
    reject();
}
