#include "mixdetection_person.h"

#include "mixdetection_novehdetail.h"
#include "mixdetection_personwig.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_texts.h"
#include "svc/servicemanager.h"

MixDetectionPerson::MixDetectionPerson(QWidget* parent) : MixDetectionRecordFrame(5, QSize(852, 551), parent)
{
    setObjectName(QStringLiteral("MixDetectionPerson"));
    InitForm({{"oAgeGroupBox", tr("Age"), "label_5", 1, 0, 34, 5, &MixDetectionTexts::AgeGroupText},
              {"oGenderbox", tr("Gender"), "label_4", 1, 2, 16, 2, &FaceLibTexts::GenderText},
              {"oJacketStyleBox", tr("Upper Garment Style"), "label_6", 1, 4, 36, 2, &MixDetectionTexts::SleeveText},
              {"oJacketColorbox", tr("Upper Garment Color"), "label_2", 1, 6, 37, 20, &MixDetectionTexts::ColorText},
              {"oSpeedbox", tr("Speed"), "label_7", 2, 0, 44, 4, &MixDetectionTexts::SpeedText},
              {"oDirectionBox", tr("Direction"), "label", 2, 2, 33, 9, &MixDetectionTexts::DirectionText},
              {"oDrivingTypebox", tr("Vehicle Type"), "label_3", 2, 4, 45, 5, &MixDetectionTexts::NonMotorTypeText},
              {"oPantsStylebox", tr("Lower Garment Style"), "label_11", 2, 6, 38, 2, &MixDetectionTexts::TrousersText},
              {"oPantsColorbox", tr("Lower Garment Color"), "label_12", 3, 0, 39, 20, &MixDetectionTexts::ColorText},
              {"oShoesbox", tr("Shoe Style"), "label_13", 3, 2, 41, 2, &MixDetectionTexts::ShoesText},
              {"oHairstylebox", tr("Hairstyle"), "label_14", 3, 4, 42, 2, &MixDetectionTexts::HairText},
              {"oCarryBagbox", tr("Bag Style"), "label_15", 3, 6, 43, 2, &MixDetectionTexts::BagText}},
             {16, 34, 36, 37, 38, 39, 41, 42, 43, 44, 45, 33});
    LayOut(4);
    ResetCondition();
    InitConnect();
}

MixDetectionPerson::~MixDetectionPerson() = default;

int MixDetectionPerson::QueryRecords(const CAlarmQueryCond& cond, int& nTotal)
{
    QList<CStructNoMotorVheicleRecordLogInfo> lst;
    const int nRet = CServiceManager::GetInstance()->GetNonVehicleRecordByDetail(cond, nTotal, lst);
    if (nRet == 0)
        m_lstRecord = lst;
    return nRet;
}

QWidget* MixDetectionPerson::NewCard(int nIndex, QWidget* parent) const
{
    auto* pCard = new MixDetectionPersonWig(parent);
    pCard->SetRecord(m_lstRecord.at(nIndex));
    return pCard;
}

void MixDetectionPerson::FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious)
{
    pDetail->SetNonMotorRecord(m_lstRecord.at(nIndex), bHasNext, bHasPrevious);
}
