/*
 * Searches the stored vehicle records and shows them as cards, with a folding panel beside the
 * table for the card last clicked and the detail dialog on a double click. The constructor makes
 * the tab's own widgets first and then hands over to InitForm, LayOut and InitConnect. A search
 * comes back through the overridden hooks, which supply the extra items, the records and the
 * cards. The panel belongs to the page on show, so replacing or clearing the records hides it.
 */
#include "mixdetection_vehicle.h"

#include "mixdectection_vehdetail.h"
#include "mixdetection_novehdetail.h"
#include "mixdetection_vehiclewig.h"

#include "mixed/mix_texts.h"
#include "svc/servicemanager.h"
#include "svc/vehicle/beans_vehicle.h"
#include "recognition/common/vehicle_carlogo.h"
#include "recognition/common/vehicle_texts.h"
#include "recognition/common/vehicle_plate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

MixDetectionVehicle::MixDetectionVehicle(QWidget* parent) : MixDetectionRecordFrame(5, QSize(978, 551), parent)
{
    setObjectName(QStringLiteral("MixDetectionVehicle"));
    m_pPlate = new VehiclePlate(this);
    m_pPlate->setObjectName(QStringLiteral("widplateid"));
    m_pPlate->setMinimumSize(130, 27);
    m_pPlate->setMaximumSize(200, 27);
    m_pBrand = new VehicleCarLogo(this);
    m_pBrand->setObjectName(QStringLiteral("brandwip"));
    m_pBrand->setMinimumSize(130, 27);
    m_pBrand->setMaximumSize(200, 27);

    // The detail panel at the right of the cards and its fold toggle.
    m_pSide = new QWidget(this);
    auto* pSideRow = new QHBoxLayout(m_pSide);
    pSideRow->setContentsMargins(0, 0, 0, 0);
    pSideRow->setSpacing(0);
    // The toggle lies outside m_pPanelFrame, so it stays within reach when the panel is folded
    // away.
    auto* pToggleFrame = new QFrame(m_pSide);
    pToggleFrame->setObjectName(QStringLiteral("PanelFrame5_1"));
    auto* pToggleCol = new QVBoxLayout(pToggleFrame);
    pToggleCol->setContentsMargins(0, 0, 0, 0);
    m_pToggle = new QPushButton(pToggleFrame);
    m_pToggle->setObjectName(QStringLiteral("btnShow"));
    m_pToggle->setCheckable(true);
    m_pToggle->setToolTip(tr("Show or hide the details"));
    pToggleCol->addStretch();
    pToggleCol->addWidget(m_pToggle);
    pToggleCol->addStretch();
    pSideRow->addWidget(pToggleFrame);
    m_pPanelFrame = new QFrame(m_pSide);
    m_pPanelFrame->setObjectName(QStringLiteral("PanelFrame5_1"));
    m_pPanelFrame->setFixedWidth(330);
    auto* pPanelCol = new QVBoxLayout(m_pPanelFrame);
    pPanelCol->setContentsMargins(0, 0, 0, 0);
    m_pPanel = new MixDectectionVehDetail(m_pPanelFrame);
    pPanelCol->addWidget(m_pPanel);
    pSideRow->addWidget(m_pPanelFrame);

    // Captions take even columns and the boxes the odd ones beside them. Rows 1 and 2 leave column
    // 0 free for the plate and logo fields added below. The toggle must already be named btnShow
    // here, since InitForm connects slots by object name.
    InitForm({{"VehicleTypeBox", tr("Vehicle Type"), "label_16", 1, 2, VehicleKey::kVehicleType, 28, &VehicleTexts::VehicleTypeText},
              {"PlateCorBox", tr("Plate Color"), "label_21", 1, 4, VehicleKey::kPlateColor, 19, &VehicleTexts::PlateColorText},
              {"PlateBox", tr("Plate Type"), "label_17", 1, 6, VehicleKey::kPlateType, 22, &VehicleTexts::PlateTypeText},
              {"DriDirectBox", tr("Direction"), "label_15", 2, 2, MixedKey::kDirection, 9, &MixDetectionTexts::DirectionText},
              {"SpeedBox", tr("Speed"), "label_20", 2, 4, MixedKey::kSpeedLevel, 4, &MixDetectionTexts::SpeedText},
              {"VehicleCorBox", tr("Vehicle Color"), "label_18", 3, 0, VehicleKey::kVehicleColor, 19, &VehicleTexts::VehicleColorText}},
             {VehicleKey::kVehicleType, VehicleKey::kPlateColor, VehicleKey::kPlateType, MixedKey::kDirection,
              MixedKey::kSpeedLevel, VehicleKey::kVehicleColor});
    m_pPlate->InitPlate(true);
    LayOut(3, m_pSide);
    AddField(tr("Plate No."), "label_19", m_pPlate, 1, 0);
    AddField(tr("Vehicle Logo"), "label_22", m_pBrand, 2, 0);
    InitConnect();
    // The first click of a double click also arrives here, so the panel is filled before the
    // dialog opens.
    connect(m_pTable, &QTableWidget::cellClicked, this, &MixDetectionVehicle::OnCellClicked);
    ResetCondition();
    m_pToggle->setObjectName(QStringLiteral("btnHideVertical"));
    HidePanel();
}

MixDetectionVehicle::~MixDetectionVehicle() = default;

void MixDetectionVehicle::LeadItems(std::list<CAlarmQueryCondItem>& lst) const
{
    // Added to each condition whatever the form holds, ahead of the items from the fields.
    AppendItem(lst, VehicleKey::kAnyPicture, CondOp::kContains, "1");
}

// Plate and logo come after the items of the boxes and before the time; an empty field adds no
// item.
void MixDetectionVehicle::TrailItems(std::list<CAlarmQueryCondItem>& lst) const
{
    std::string strPlate;
    m_pPlate->GetPlateNo(strPlate);
    if (!strPlate.empty())
        AppendItem(lst, VehicleKey::kPlate, CondOp::kContains, strPlate);
    const QString strBrand = m_pBrand->GetBrand();
    if (!strBrand.isEmpty())
        AppendItem(lst, VehicleKey::kMake, CondOp::kInList, strBrand.toStdString());
}

void MixDetectionVehicle::ResetFilters()
{
    m_pPlate->Clear();
    m_pBrand->Clear();
}

int MixDetectionVehicle::QueryRecords(const CAlarmQueryCond& cond, int& nTotal)
{
    // The answer goes into a list of its own, so a failed call leaves m_lstRecord matching the
    // cards on show.
    QList<CStructVehicleRecordLogInfo> lst;
    const int nRet = CServiceManager::GetInstance()->GetVehicleRecordByDetail(cond, nTotal, lst);
    if (nRet == 0)
        m_lstRecord = lst;
    return nRet;
}

void MixDetectionVehicle::ClearRecords()
{
    m_lstRecord.clear();
    HidePanel();
}

QWidget* MixDetectionVehicle::NewCard(int nIndex, QWidget* parent) const
{
    auto* pCard = new MixDetectionVehicleWig(parent);
    pCard->SetRecord(m_lstRecord.at(nIndex));
    return pCard;
}

void MixDetectionVehicle::FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext,
                                     bool bHasPrevious)
{
    pDetail->SetVehicleRecord(m_lstRecord.at(nIndex), bHasNext, bHasPrevious);
}

void MixDetectionVehicle::PageReplaced()
{
    // The panel showed a record of the page before.
    HidePanel();
}

// setChecked does not emit clicked, so on_btnShow_clicked does not run and the frame has to be
// hidden explicitly. The toggle goes as well, since the emptied panel has nothing to unfold.
void MixDetectionVehicle::HidePanel()
{
    m_pPanel->ClearRecord();
    m_pPanelFrame->hide();
    m_pToggle->setChecked(false);
    m_pToggle->hide();
}

// Turns the cell back into the index FillTable placed there: row 1, column 2 of 5 is record 7.
// m_nRecordIndex is left alone, so an open dialog keeps its place.
void MixDetectionVehicle::OnCellClicked(int row, int column)
{
    if (row < 0 || column < 0 || column >= m_nColumns || !m_pTable->item(row, column))
        return;
    const int nIndex = row * m_nColumns + column;
    if (nIndex >= m_lstRecord.size())
        return;
    m_pPanel->SetVehicleRecord(m_lstRecord.at(nIndex));
    m_pToggle->show();
    m_pToggle->setChecked(true);
    m_pPanelFrame->show();
}

void MixDetectionVehicle::on_btnShow_clicked()
{
    // clicked is emitted after the check state has changed, so isChecked already gives the new
    // state. Folding keeps the record in the panel.
    m_pPanelFrame->setVisible(m_pToggle->isChecked());
}
