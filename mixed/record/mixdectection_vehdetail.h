#pragma once
// The narrow detail panel of one stored vehicle record beside the vehicle
// search's cards: the vehicle photo (or the plate number in its place), the
// scene and the captured values.

#include "svc/mixed/beans_mixed.h"

#include <QPixmap>
#include <QWidget>

class PictureEnlarge;
class QFrame;
class QLabel;

class MixDectectionVehDetail : public QWidget
{
    Q_OBJECT
public:
    explicit MixDectectionVehDetail(QWidget* parent = nullptr);
    ~MixDectectionVehDetail() override;

    void SetVehicleRecord(const CStructVehicleRecordLogInfo& record);
    // Empties both pictures and the values a fill writes.
    void ClearRecord();

    // "60.5km/h": the speed as QString::arg(double) gives it and the unit.
    static QString SpeedText(float fSpeed, int nUnit);

    PictureEnlarge* Scene() const { return m_pScene; }
    PictureEnlarge* Photo() const { return m_pPhoto; }
    QFrame* PhotoFrame() const { return m_pPhotoFrame; }
    QLabel* PhotoCaption() const { return m_pPhotoCaption; }
    QLabel* Value(const char* pszName) const;

private:
    QFrame* m_pPhotoFrame = nullptr;
    QLabel* m_pPhotoCaption = nullptr;
    PictureEnlarge* m_pPhoto = nullptr;
    PictureEnlarge* m_pScene = nullptr;
    QPixmap m_oPhoto;
};
