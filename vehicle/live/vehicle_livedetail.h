#pragma once
// What the two live detail dialogs share: the scene in an enlargeable view,
// the plate close-up, the rows of the record's texts, and Previous / Next /
// Cancel. Previous and Next ask the page to refill the open dialog; Enter
// acts as Next.

#include "recognition/live/recognition_livedetail.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QPixmap>

class PictureEnlarge;
class QFormLayout;
class QLabel;
class QVBoxLayout;

class VehicleLiveDetail : public RecognitionLiveDetail
{
    Q_OBJECT
public:
    PictureEnlarge* ScenePicture() const { return m_pScene; }
    QLabel* PlateLabel() const { return label_littlePic; }
    QLabel* Value(const char* pszName) const;

    // The scene as shown (400 wide) and at full size; the placeholder and
    // false when the bytes do not decode.
    static bool ScenePixmaps(const QByteArray& baData, QPixmap& shown, QPixmap& full);
    // The plate close-up 200 wide, framed; the placeholder when the bytes
    // do not decode.
    static QPixmap PlatePixmap(const QByteArray& baData);

protected:
    VehicleLiveDetail(bool bAlarm, QWidget* parent);
    // Ids, scene, plate and the common rows; the derived dialog adds its own.
    void ShowRecord(const CVehicleRecordLogInfo& record);

    QVBoxLayout* m_pRightColumn = nullptr;

private:
    QLabel* AddRow(QFormLayout* pForm, const char* pszCaptionName, const QString& strCaption,
                   const char* pszValueName);

    PictureEnlarge* m_pScene = nullptr;
    QLabel* label_littlePic = nullptr;
};
