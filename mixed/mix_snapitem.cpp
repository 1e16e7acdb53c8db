#include "mixed/mix_snapitem.h"

#include <QStringList>

CMixSnapItem::CMixSnapItem(const CStructFaceInfo& face)
    : nType(MIXDETECTION_TYPE_FACE), strKey(MakeKey(face.id, MIXDETECTION_TYPE_FACE)), oFaceInfo(face)
{
}

CMixSnapItem::CMixSnapItem(const CStructPersonInfo& person)
    : nType(MIXDETECTION_TYPE_PERSON), strKey(MakeKey(person.id, MIXDETECTION_TYPE_PERSON)), oPersonInfo(person)
{
}

CMixSnapItem::CMixSnapItem(const CStructNonMotorVehicleInfo& nonMotor)
    : nType(MIXDETECTION_TYPE_NONMOTOR), strKey(MakeKey(nonMotor.id, MIXDETECTION_TYPE_NONMOTOR)),
      oNonMotorInfo(nonMotor)
{
}

qint64 CMixSnapItem::Id() const
{
    switch (nType) {
    case MIXDETECTION_TYPE_FACE:
        return oFaceInfo.id;
    case MIXDETECTION_TYPE_NONMOTOR:
        return oNonMotorInfo.id;
    default:
        return oPersonInfo.id;
    }
}

QString CMixSnapItem::MakeKey(qint64 lId, int nType)
{
    return QString::number(lId) + QLatin1Char('$') + QString::number(nType);
}

bool CMixSnapItem::SplitKey(const QString& strKey, qint64& lId, int& nType)
{
    const QStringList parts = strKey.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    bool bIdOk = false;
    bool bTypeOk = false;
    const qint64 lParsed = parts.first().toLongLong(&bIdOk);
    const int nParsed = parts.last().toInt(&bTypeOk);
    if (!bIdOk || !bTypeOk)
        return false;
    lId = lParsed;
    nType = nParsed;
    return true;
}
