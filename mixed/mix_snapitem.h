#pragma once
// One live snapshot of a person, a face or a non-motor vehicle as the live
// tab keeps it, with its key "<id>$<kind>" (the 64-bit id in decimal).

#include "svc/mixed/beans_mixed.h"

#include <QMetaType>
#include <QString>

enum MIXDETECTION_TYPE_E
{
    MIXDETECTION_TYPE_PERSON = 0,
    MIXDETECTION_TYPE_FACE = 1,
    MIXDETECTION_TYPE_NONMOTOR = 2,
    MIXDETECTION_TYPE_VEHICLE = 3,
};
Q_DECLARE_METATYPE(MIXDETECTION_TYPE_E)

class CMixSnapItem
{
public:
    explicit CMixSnapItem(const CStructFaceInfo& face);
    explicit CMixSnapItem(const CStructPersonInfo& person);
    explicit CMixSnapItem(const CStructNonMotorVehicleInfo& nonMotor);

    // The id of the record of its kind.
    qint64 Id() const;

    // "<id>$<kind>".
    static QString MakeKey(qint64 lId, int nType);
    // Splits a key at "$" into id (first part) and kind (last part); false,
    // with both left alone, for an empty key or parts that do not parse.
    static bool SplitKey(const QString& strKey, qint64& lId, int& nType);

    int nType = MIXDETECTION_TYPE_PERSON;
    QString strKey;
    CStructPersonInfo oPersonInfo;
    CStructFaceInfo oFaceInfo;
    CStructNonMotorVehicleInfo oNonMotorInfo;
};
