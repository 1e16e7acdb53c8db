#pragma once
// What the two live detail dialogs share: the scene in an enlargeable view,
// the plate close-up, the rows of the record's texts, and Previous / Next /
// Cancel. Previous and Next ask the page to refill the open dialog; Enter
// acts as Next.

#include "framework/dialogex.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QPixmap>

class PictureEnlarge;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class VehicleLiveDetail : public DialogEx
{
    Q_OBJECT
public:
    COMMON_ID AlarmId() const { return m_lAlarmId; }
    int EventType() const { return m_lEventType; }
    PictureEnlarge* ScenePicture() const { return m_pScene; }
    QLabel* PlateLabel() const { return label_littlePic; }
    QLabel* Value(const char* pszName) const;
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }

    // The scene as shown (400 wide) and at full size; the placeholder and
    // false when the bytes do not decode.
    static bool ScenePixmaps(const QByteArray& baData, QPixmap& shown, QPixmap& full);
    // The plate close-up 200 wide, framed; the placeholder when the bytes
    // do not decode.
    static QPixmap PlatePixmap(const QByteArray& baData);

signals:
    void show_pre(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void show_next(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);

public slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

protected:
    VehicleLiveDetail(bool bAlarm, QWidget* parent);
    // Ids, scene, plate and the common rows; the derived dialog adds its own.
    void ShowRecord(const CVehicleRecordLogInfo& record);
    virtual bool FromStrip() const { return false; }

    QVBoxLayout* m_pRightColumn = nullptr;
    COMMON_ID m_lAlarmId = -1;
    int m_lEventType = -1;

private:
    QLabel* AddRow(QFormLayout* pForm, const char* pszCaptionName, const QString& strCaption,
                   const char* pszValueName);

    PictureEnlarge* m_pScene = nullptr;
    QLabel* label_littlePic = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
};
