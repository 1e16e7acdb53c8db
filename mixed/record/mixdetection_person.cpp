#include "mixdetection_person.h"

#include "mixdetection_novehdetail.h"
#include "mixdetection_personwig.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_texts.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"

MixDetectionPerson::MixDetectionPerson(QWidget* parent) : MixDetectionRecordFrame(5, QSize(852, 551), parent)
{
    setObjectName(QStringLiteral("MixDetectionPerson"));
    InitForm({{"oAgeGroupBox", tr("Age"), "label_5", 1, 0, MixedKey::kAgeGroup, 5, &MixDetectionTexts::AgeGroupText},
              {"oGenderbox", tr("Gender"), "label_4", 1, 2, MixedKey::kGender, 2, &FaceLibTexts::GenderText},
              {"oJacketStyleBox", tr("Upper Garment Style"), "label_6", 1, 4, MixedKey::kSleeve, 2, &MixDetectionTexts::SleeveText},
              {"oJacketColorbox", tr("Upper Garment Color"), "label_2", 1, 6, MixedKey::kUpperColor, 20, &MixDetectionTexts::ColorText},
              {"oSpeedbox", tr("Speed"), "label_7", 2, 0, MixedKey::kSpeedLevel, 4, &MixDetectionTexts::SpeedText},
              {"oDirectionBox", tr("Direction"), "label", 2, 2, MixedKey::kDirection, 9, &MixDetectionTexts::DirectionText},
              {"oDrivingTypebox", tr("Vehicle Type"), "label_3", 2, 4, MixedKey::kNonMotorType, 5, &MixDetectionTexts::NonMotorTypeText},
              {"oPantsStylebox", tr("Lower Garment Style"), "label_11", 2, 6, MixedKey::kTrousers, 2, &MixDetectionTexts::TrousersText},
              {"oPantsColorbox", tr("Lower Garment Color"), "label_12", 3, 0, MixedKey::kLowerColor, 20, &MixDetectionTexts::ColorText},
              {"oShoesbox", tr("Shoe Style"), "label_13", 3, 2, MixedKey::kShoes, 2, &MixDetectionTexts::ShoesText},
              {"oHairstylebox", tr("Hairstyle"), "label_14", 3, 4, MixedKey::kHair, 2, &MixDetectionTexts::HairText},
              {"oCarryBagbox", tr("Bag Style"), "label_15", 3, 6, MixedKey::kBag, 2, &MixDetectionTexts::BagText}},
             {MixedKey::kGender, MixedKey::kAgeGroup, MixedKey::kSleeve, MixedKey::kUpperColor, MixedKey::kTrousers,
              MixedKey::kLowerColor, MixedKey::kShoes, MixedKey::kHair, MixedKey::kBag, MixedKey::kSpeedLevel,
              MixedKey::kNonMotorType, MixedKey::kDirection});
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
