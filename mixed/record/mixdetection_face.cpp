#include "mixdetection_face.h"

#include "mixdetection_facewig.h"
#include "mixdetection_novehdetail.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_texts.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"

MixDetectionFace::MixDetectionFace(QWidget* parent) : MixDetectionRecordFrame(4, QSize(900, 551), parent)
{
    setObjectName(QStringLiteral("MixDetectionFace"));
    InitForm({{"oGenderbox", tr("Gender"), "label_4", 1, 0, MixedKey::kGender, 2, &FaceLibTexts::GenderText},
              {"oAgeGroupBox", tr("Age"), "label_5", 1, 2, MixedKey::kAgeGroup, 5, &MixDetectionTexts::AgeGroupText},
              {"oNationbox", tr("Ethnicity"), "label_6", 1, 4, -1, -1, nullptr},
              {"oGlassesBox", tr("Glasses Type"), "label", 1, 6, MixedKey::kGlasses, 3, &MixDetectionTexts::GlassesText},
              {"oJacketSytlebox", tr("Upper Garment Style"), "label_3", 2, 0, MixedKey::kSleeve, 2, &MixDetectionTexts::SleeveText},
              {"oJacketColorbox", tr("Upper Garment Color"), "label_2", 2, 2, MixedKey::kUpperColor, 20, &MixDetectionTexts::ColorText},
              {"oPantsStylebox", tr("Lower Garment Style"), "label_8", 2, 4, MixedKey::kTrousers, 2, &MixDetectionTexts::TrousersText},
              {"oPantsColorbox", tr("Lower Garment Color"), "label_9", 2, 6, MixedKey::kLowerColor, 20, &MixDetectionTexts::ColorText},
              {"oShoesbox", tr("Shoe Style"), "label_7", 3, 0, MixedKey::kShoes, 2, &MixDetectionTexts::ShoesText},
              {"oHairstylebox", tr("Hairstyle"), "label_11", 3, 2, MixedKey::kHair, 2, &MixDetectionTexts::HairText},
              {"oCarryBagbox", tr("Bag Style"), "label_12", 3, 4, MixedKey::kBag, 2, &MixDetectionTexts::BagText}},
             {MixedKey::kGender, MixedKey::kAgeGroup, MixedKey::kGlasses, MixedKey::kSleeve, MixedKey::kUpperColor,
              MixedKey::kTrousers, MixedKey::kLowerColor, MixedKey::kShoes, MixedKey::kHair, MixedKey::kBag});
    LayOut(3);
    InitConnect();
    ResetCondition();
}

MixDetectionFace::~MixDetectionFace() = default;

int MixDetectionFace::QueryRecords(const CAlarmQueryCond& cond, int& nTotal)
{
    QList<CStructFaceRecordLogInfo> lst;
    const int nRet = CServiceManager::GetInstance()->GetFaceRecordByDetail(cond, nTotal, lst);
    if (nRet == 0)
        m_lstRecord = lst;
    return nRet;
}

QWidget* MixDetectionFace::NewCard(int nIndex, QWidget* parent) const
{
    auto* pCard = new MixDetectionFaceWig(parent);
    pCard->SetRecord(m_lstRecord.at(nIndex));
    return pCard;
}

void MixDetectionFace::FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious)
{
    pDetail->SetFaceRecord(m_lstRecord.at(nIndex), bHasNext, bHasPrevious);
}
